/*
 * Builds the paper chooser and, on load, fills the introduction and the list of papers 1 to
 * PaperCount. 确定 starts a training run: earlier state is discarded, the toolbar shows with both
 * timers stopped and 退出 as its label, the operation loader runs for the paper, then the operation
 * sections replace this window. 返回 unloads the window and returns to the mode chooser.
 */
#include "exam/form10_paper_chooser.h"

#include "common/app_context.h"
#include "common/paper_label.h"
#include "common/reading_texts.h"
#include "common/text_join.h"
#include "common/typed_text.h"
#include "exam/exam_state.h"
#include "exam/form16_operation_sections.h"
#include "exam/form20_toolbar.h"
#include "exam/form21_mode_chooser.h"
#include "papers/paper_loader.h"
#include "platform/message_boxes.h"
#include "runtime/units.h"

Form10::Form10(AppContext &app) : Form(app)
{
    design(QStringLiteral("全国计算机等级考试全真模拟考试软件"), 2055, 2340, 10200, 6600);
    setFont(vb::font(QStringLiteral("楷体_GB2312"), 12));

    Label1 = new vb::Label(this, QStringLiteral("全国计算机等级考试说明"), 3120, 120, 4215, 375);
    Label1->setFont(vb::font(QStringLiteral("楷体_GB2312"), 18, true));
    vb::setForeColor(Label1, 0x000000FF);

    Text1 = new vb::TextBox(this, QStringLiteral("Text1"), 120, 600, 9975, 4215);

    Frame2 = new vb::Frame(this, QString(), 2040, 4800, 6735, 1695);
    Frame1 = new vb::Frame(Frame2, QStringLiteral("考试类型"), 120, 240, 1815, 1335);
    Label5 = new vb::Label(Frame1, QStringLiteral("无纸化考试"), 120, 480, 1455, 375);
    Label6 = new vb::Label(Frame1, QStringLiteral("上机操作"), 120, 720, 1455, 255);
    for (vb::Label *l : {Label5, Label6}) {
        vb::setBackColor(l, 0x00FFFFFF);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    const auto labelBox = vb::lineBox(Frame1, 120, 480, 1560, 960);
    // The label box's lines fill Line from index 5, after the title box's lines from index 1.
    std::copy(labelBox.begin(), labelBox.end(), Line.begin() + 5);

    Frame3 = new vb::Frame(Frame2, QStringLiteral("模拟题套数"), 2040, 240, 3495, 1335);
    Combo1 = new vb::ComboBox(Frame3, QStringLiteral("Combo1"), 240, 480, 3015, 360);

    Command2 = new vb::CommandButton(Frame2, QStringLiteral("确定"), 5760, 720, 855, 375);
    Command2->setFont(vb::font(QStringLiteral("宋体"), 9));
    Command2->onClick = [this] { Command2_Click(); };

    Command1 = new vb::CommandButton(this, QStringLiteral("返回"), 9360, 6000, 615, 375);
    Command1->setFont(vb::font(QStringLiteral("楷体_GB2312"), 9));
    Command1->setColoured(0x000080FF);
    Command1->onClick = [this] { Command1_Click(); };

    const auto titleBox = vb::lineBox(this, 480, 4920, 1680, 6240);
    std::copy(titleBox.begin(), titleBox.end(), Line.begin() + 1);
    Label3 = new vb::Label(this, QStringLiteral("模拟"), 600, 5040, 975, 495);
    Label4 = new vb::Label(this, QStringLiteral("考试"), 600, 5640, 975, 615);
    for (vb::Label *l : {Label3, Label4}) {
        l->setFont(vb::font(QStringLiteral("黑体"), 21.75));
        vb::setForeColor(l, 0x000000FF);
    }
}

void Form10::load()
{
    Text1->setText(QString::fromStdString(joinCrLf(introductionLines())));
    for (int n = 1; n <= PaperCount; ++n)
        Combo1->addItem(paperLabel(n));
    // The combo's text, not a selected index, is read as the current paper, so paper 1 is written
    // as text.
    Combo1->setText(paperLabel(1));
}

// Starts a training run on the current paper.
void Form10::Command2_Click()
{
    Forms &forms = app.forms;
    const int paper = paperNumber(Combo1->text());
    // A paper number of 0 marks text that names no paper, which an editable combo lets the learner
    // type.
    if (paper == 0) {
        static_cast<void>(ask({AppContext::appTitle(),
                               QStringLiteral("“%1”不是模拟题的套数，请选择“第1套”至“第40套”中的一套。")
                                   .arg(quoteTyped(Combo1->text())),
                               MsgButtons::Ok, MsgIcon::Information}));
        return;
    }

    // Cleared before the toolbar shows, so the ExaminationOver flag of an earlier examination no
    // longer blocks answers.
    discardEarlierRun(app);

    Form20 &toolbar = forms.show<Form20>();
    toolbar.Timer1->setEnabled(false);
    toolbar.Timer2->setEnabled(false);
    // 退出 rather than 交卷 is what makes examinationRunning false for this run.
    toolbar.Label8->setCaption(QStringLiteral("退出"));

    // On false the sections are not shown and this window is left as it is.
    if (!runOperationLoaderOf(*this, paper))
        return;
    forms.show<Form16>();
    forms.hide(*this);
}

void Form10::Command1_Click()
{
    app.forms.hide(*this);
    // Unloaded after hiding, so the next visit builds and loads it afresh.
    app.forms.unload(*this);
    app.forms.show<Form21>();
}
