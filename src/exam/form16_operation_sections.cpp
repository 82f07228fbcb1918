/*
 * Builds six stacked full-size pages, each with its own background picture, tab strip and
 * keep-on-top box. Page 1 adds the start button; pages 2 to 6 add a task text, a material note, an
 * analysis button and an examinee-folder launcher, and pages 3 to 6 add the office and browser
 * launchers as well. Tab_Click leaves a single page visible. load fills the task texts from items
 * 21 to 25 and hides the analysis buttons while an examination runs. Image3_Click loads the
 * multiple-choice items of the chosen paper, fills the choice window with item 1 and swaps to it.
 * The launchers report a failure in a warning box.
 */
#include "exam/form16_operation_sections.h"

#include "common/app_context.h"
#include "common/paper_label.h"
#include "exam/exam_state.h"
#include "exam/examinee_folder.h"
#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/mock_examinee.h"
#include "papers/paper_loader.h"
#include "platform/desktop.h"
#include "platform/message_boxes.h"
#include "platform/office_suite.h"
#include "runtime/block_edit_menu.h"
#include "runtime/spaced_text.h"
#include "runtime/units.h"
#include "small_windows/form31_prompt.h"
#include "small_windows/form9_review.h"

namespace {
// Indexed by page number; index 0 is never read, because the page loop runs from 6 down to 1.
const char *const PagePictures[] = {nullptr,
                                    ":/exam/sections_1_choice.svg",
                                    ":/exam/sections_2_basic.svg",
                                    ":/exam/sections_3_word.svg",
                                    ":/exam/sections_4_sheet.svg",
                                    ":/exam/sections_5_slides.svg",
                                    ":/exam/sections_6_internet.svg"};
} // namespace

Form16::Form16(AppContext &app) : Form(app)
{
    design(QStringLiteral("全国计算机等级考试_计算机基础及MS Office应用--姓名：模拟者，准考证号：")
               + QString::fromUtf8(MockTicketNumber),
           2055, 1350, 11985, 8115);
    // One popup menu is shared by all five task texts.
    popmenu = vb::makeBlockEditPopup(this);

    // Pages from the back to the front: the multiple-choice page lies in front.
    for (int page = 6; page >= 1; --page) {
        // A sibling created later is stacked above the ones before it, so page 1, created last,
        // ends up in front.
        QWidget *frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(page));
        frame->setGeometry(vb::rect(0, 0, 12135, 8295));
        frame->setAutoFillBackground(true);  // opaque: the pages behind the front one need no painting
        Frame[page] = frame;
        // The picture starts 840 above the page, so its top part stays out of view.
        Background[page] = new vb::Picture(frame, QString::fromLatin1(PagePictures[page]), 0, -840, 12030, 8985);

        // The tab strip, repeated on every page.
        const int i = page - 1;
        // target is captured by value, so each tab switches to its own page.
        auto tab = [&](const char *name, int x, int width, int target) {
            auto *area = new vb::ClickArea(frame, QString::fromUtf8(name), x, 0, width, 1215);
            area->onClick = [this, target] { Tab_Click(target); };
            return area;
        };
        // The tab members are indexed by page − 1, so page 6 uses index 5.
        Image16[i] = tab("选择题", 240, 1335, 1);
        Image13[i] = tab("基本操作", 1680, 1455, 2);
        Image14[i] = tab("字处理", 3240, 1455, 3);
        Image15[i] = tab("电子表格", 4800, 1455, 4);
        Image6[i] = tab("演示文稿", 6360, 1455, 5);
        Image9[i] = tab("上网", 7920, 1455, 6);

        Check1[i] = new vb::CheckBox(frame, QString(), 10200, 120, 255, 255);
        Check1[i]->setAccessibleName(QStringLiteral("保持在最前"));
        Check1[i]->onClick = [this] { Check1_Click(); };

        // The multiple-choice page takes only the start button; none of the section arrays has an
        // entry for it.
        if (page == 1) {
            Image3 = new vb::ClickArea(frame, QStringLiteral("开始作答"), 10080, 480, 1575, 495);
            Image3->onClick = [this] { Image3_Click(); };
            continue;
        }

        const int s = page - 2;  // section 0 to 4, items 21 to 25
        // The folder launcher is 615 high on pages 3 and 4 and 495 high elsewhere.
        Image5[s] = new vb::ClickArea(frame, QStringLiteral("考生文件夹"), 10080, 480, 1575,
                                      page == 3 || page == 4 ? 615 : 495);
        Image5[s]->onClick = [this, s] { Image5_Click(s); };

        // Page 2 has no launch row at 1320, so its text starts higher. Every text ends at the same
        // height: 1200 + 6135 = 1680 + 5655 = 1800 + 5535 = 7335.
        const int textTop = page == 2 ? 1200 : page == 4 ? 1800 : 1680;
        const int textHeight = page == 2 ? 6135 : page == 4 ? 5535 : 5655;
        vb::TextBox *text = new vb::TextBox(frame, QStringLiteral("Text%1").arg(s + 1), 120, textTop, 11775, textHeight);
        vb::spaceLines(text);  // full-width quotation marks clear of the line above
        text->setLocked(true);
        text->setFont(vb::font(QStringLiteral("宋体"), 12));
        vb::applyBlockEditMenu(text, popmenu);
        Text[s + 1] = text;

        Label5[s] = new vb::Label(
            frame, QStringLiteral("上机题用到的“素材”在下载的压缩包中，解压后将其拷贝到考生文件夹下，然后打开做题即可。"), 840,
            7560, 9135, 255);
        Label5[s]->setFont(vb::font(QStringLiteral("宋体"), 10.5));
        vb::setBackColor(Label5[s], 0x00FFFF80);
        vb::setForeColor(Label5[s], 0x00008000);

        // Text and Command4 use index 1 to 5, which load and Command4_Click map to item 20 +
        // index.
        const int c = s + 1;
        Command4[c] = new vb::CommandButton(frame, QStringLiteral("试题分析"), 10320, page == 4 ? 7440 : 7560, 1095, 375);
        Command4[c]->setColoured(0x0080C0FF);
        Command4[c]->onClick = [this, c] { Command4_Click(c); };

        // l runs from 0 to 3 for pages 3 to 6.
        if (page >= 3) {
            const int l = page - 3;
            Image10[l] = new vb::ClickArea(frame, QStringLiteral("Word"), 240, 1320, 975, 375);
            Image10[l]->onClick = [this] { Image10_Click(); };
            Image11[l] = new vb::ClickArea(frame, QStringLiteral("Excel"), 1440, 1320, 1095, 375);
            Image11[l]->onClick = [this] { Image11_Click(); };
            Image12[l] = new vb::ClickArea(frame, QStringLiteral("PowerPoint"), 2640, 1320, 1455, 375);
            Image12[l]->onClick = [this] { Image12_Click(); };
            Image4[l] = new vb::ClickArea(frame, QStringLiteral("浏览器"), 4200, 1320, 1095, 375);
            Image4[l]->onClick = [this] { Image4_Click(); };
        }
    }
}

void Form16::load()
{
    // The section texts 1 to 5 take the stems of items 21 to 25.
    for (int i = 1; i <= 5; ++i)
        Text[i]->setText(app.items.ItemStem[20 + i]);
    // No reference answer is at hand during an examination, also when the
    // window is loaded again.
    if (examinationRunning(app)) {
        for (int i = 1; i <= 5; ++i)
            Command4[i]->setVisible(false);
    }
}

int Form16::pageShown() const
{
    // isVisibleTo(this) lets the answer stand even while the window itself is hidden. Pages are
    // checked from front to back, and 0 comes back when none is visible.
    for (int page = 1; page <= 6; ++page) {
        if (Frame[page]->isVisibleTo(this))
            return page;
    }
    return 0;
}

void Form16::Tab_Click(int page)
{
    // Afterwards only the requested page is visible; a number outside 1 to 6 hides them all.
    for (int i = 1; i <= 6; ++i)
        Frame[i]->setVisible(i == page);
}

void Form16::Check1_Click()
{
    // Each click keeps the window on top; nothing takes that back.
    setTopmost(true);
}

void Form16::Image3_Click()
{
    // After a submission this window may stay in view, but the examination is over.
    if (examinationOver(app))
        return;
    Forms &forms = app.forms;
    // The paper number is read from the chooser window's combo text, just as the grading window's
    // load reads it.
    const int paper = paperNumber(forms.get<Form10>().Combo1->text());
    runChoiceLoaderOf(forms, paper);

    Form11 &choice = forms.get<Form11>();
    choice.Command1->setVisible(false);
    // The current question number is set to 1, in step with item 1 being written into the choice
    // window.
    app.CurrentQuestionNo = 1;
    const PaperItems &items = app.items;
    choice.Text1->setText(items.ItemStem[1]);
    choice.Option1[0]->setText(items.ItemOptionA[1]);
    choice.Option1[1]->setText(items.ItemOptionB[1]);
    choice.Option1[2]->setText(items.ItemOptionC[1]);
    choice.Option1[3]->setText(items.ItemOptionD[1]);
    // The review text is written only when no examination is running.
    if (!examinationRunning(app))
        forms.get<Form9>().Text1->setText(reviewText(app, 1));
    // The choice window is shown before this one is hidden.
    forms.show(choice);
    forms.hide(*this);
}

void Form16::Image5_Click(int index)
{
    if (!openExamineeFolder(*this))
        return;  // unloaded while its box was open
    // Index 0 to 4 marks item 21 to 25; for example, the 电子表格 page (page 4, index 2) marks item
    // 23.
    markProgressCell(app, 21 + index);
}

void Form16::Command4_Click(int index)
{
    Form31 &prompt = app.forms.get<Form31>();
    // The prompt shows the answer of item 20 + index, e.g. index 1 gives item 21.
    prompt.Text1->setText(app.items.ItemAnswer[20 + index]);
    app.forms.show(prompt);
}

namespace {
void reportOfficeFailure(Form &owner, OfficeProgram program)
{
    // The box offers only OK, so its result is dropped.
    static_cast<void>(owner.ask({AppContext::appTitle(), officeFailureMessage(program), MsgButtons::Ok, MsgIcon::Warning}));
}
} // namespace

void Form16::Image10_Click()
{
    // A missing office object and a failed call both lead to the same warning.
    if (!app.office || !app.office->newDocument())
        reportOfficeFailure(*this, OfficeProgram::Word);
}

void Form16::Image11_Click()
{
    // New workbooks of the examination come with five sheets.
    if (!app.office || !app.office->newWorkbook(5))
        reportOfficeFailure(*this, OfficeProgram::Excel);
}

void Form16::Image12_Click()
{
    if (!app.office || !app.office->newPresentation())
        reportOfficeFailure(*this, OfficeProgram::PowerPoint);
}

void Form16::Image4_Click()
{
    const QString page = QString::fromLatin1(InternetStartPage);
    // The page opens maximised; if that fails, the warning names the page that could not be
    // opened.
    if (!app.desktop.open(page, nullptr, SwShowMaximized))
        static_cast<void>(ask({AppContext::appTitle(),
                               QStringLiteral("无法打开网页 %1：本机没有可以打开网页的浏览器。").arg(page),
                               MsgButtons::Ok, MsgIcon::Warning}));
}
