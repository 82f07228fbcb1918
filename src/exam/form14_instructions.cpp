#include "exam/form14_instructions.h"

#include "common/app_context.h"
#include "common/paper_label.h"
#include "exam/exam_state.h"
#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form16_operation_sections.h"
#include "exam/form20_toolbar.h"
#include "exam/form21_mode_chooser.h"
#include "papers/paper_loader.h"
#include "platform/message_boxes.h"
#include "platform/random.h"
#include "runtime/units.h"
#include "small_windows/form31_prompt.h"
#include "small_windows/form9_review.h"

#include <algorithm>
#include <cmath>

Form14::Form14(AppContext &app) : Form(app)
{
    design(QStringLiteral("全国计算机等级考试"), 195, 1005, 15360, 9585, Border::None);
    Frame1 = new vb::Frame(this, QString(), 0, 0, 15375, 9615);
    Frame1->setFlat(true);
    Image1 = new vb::Picture(Frame1, QStringLiteral(":/exam/instructions.svg"), 0, 0, 15360, 9600);

    Label9 = new vb::Label(Frame1, QStringLiteral("一级计算机基础及MS Office应用"), 6120, 2400, 3495, 255);
    Label9->setWordWrap(false);
    Label9->setFont(vb::font(QStringLiteral("宋体"), 12));
    vb::setBackColor(Label9, 0x00E0E0E0);

    // Fixed-width captions: name and points padded to 18 bytes in the Chinese code page.
    const char *sections[] = {nullptr,
                              "一、选择题    20分",
                              "二、基本操作  10分",
                              "三、字处理    25分",
                              "四、电子表格  20分",
                              "五、演示文稿  15分",
                              "六、上网      10分"};
    const QFont sectionFont = vb::font(QStringLiteral("宋体"), 10.5, true);
    for (int i = 1; i <= 6; ++i) {
        const int x = i % 2 == 1 ? 3960 : 8760;
        const int y = 3240 + 360 * ((i - 1) / 2);
        SectionLabel[i] = new vb::Label(Frame1, QString::fromUtf8(sections[i]), x, y, 2295, 255);
        SectionLabel[i]->setWordWrap(false);
        SectionLabel[i]->setFont(sectionFont);
        vb::setBackColor(SectionLabel[i], 0x00FFFFFF);
    }
    Label1 = SectionLabel[1], Label2 = SectionLabel[2], Label3 = SectionLabel[3];
    Label4 = SectionLabel[4], Label5 = SectionLabel[5], Label6 = SectionLabel[6];

    const QFont timeFont = vb::font(QStringLiteral("宋体"), 18, true);
    Label7 = new vb::Label(Frame1, QStringLiteral("90分钟"), 5760, 6360, 1335, 495);
    Label8 = new vb::Label(Frame1, QStringLiteral("90分钟0秒"), 9480, 6360, 2295, 495);
    for (vb::Label *label : {Label7, Label8}) {
        label->setWordWrap(false);
        label->setFont(timeFont);
        vb::setBackColor(label, 0x00FFFFFF);
        vb::setForeColor(label, 0x00004080);
    }

    Check1 = new vb::CheckBox(Frame1, QStringLiteral("已阅读"), 7440, 7200, 255, 255);
    Check1->setAccessibleName(QStringLiteral("已阅读"));
    Image3 = new vb::ClickArea(Frame1, QStringLiteral("开始考试"), 7200, 7560, 1335, 495);
    Image3->onClick = [this] { Image3_Click(); };
    Image4 = new vb::ClickArea(Frame1, QStringLiteral("退出"), 14040, 0, 1215, 495);
    Image4->onClick = [this] { Image4_Click(); };

    Timer1 = new vb::Timer(this, 100, true);
    Timer1->onTimer = [this] { Timer1_Timer(); };
}

QString drawnPaperLabel(double random)
{
    const int n = std::clamp(int(std::floor(random * PaperCount)) + 1, 1, PaperCount);
    return paperLabel(n);
}

// The draw: once per load of the window.
void Form14::Timer1_Timer()
{
    app.random->seedFromTimeOfDay();
    app.forms.get<Form10>().Combo1->setText(drawnPaperLabel(app.random->next()));
    Timer1->setEnabled(false);
}

// 开始考试.
void Form14::Image3_Click()
{
    Forms &forms = app.forms;
    if (Check1->value() == 0) {
        static_cast<void>(ask({QStringLiteral("全国计算机等级考试_信息提示"),
                               QStringLiteral("只有勾选了已阅读才能进行考试！"), MsgButtons::OkCancel,
                               MsgIcon::Question, 0}));
        return;
    }
    discardEarlierRun(app);

    forms.show<Form20>();
    const int paper = paperNumber(forms.get<Form10>().Combo1->text());
    // The examinee folder's report is a box of this window: when the
    // examination ends while it is up (time-up unloads this window), the
    // start stops here and nothing of it comes back.
    if (!runOperationLoaderOf(*this, paper))
        return;
    runChoiceLoaderOf(forms, paper);
    Form16 &sections = forms.show<Form16>();
    for (int i = 1; i <= 5; ++i) {
        if (sections.Command4[i])
            sections.Command4[i]->setVisible(false);
    }
    // The multiple-choice window, unloaded above, hides its review button when
    // it loads during the examination: no window is built just for that.
    // No reference answer stays in view from an earlier training run.
    forms.unload<Form9>();
    forms.unload<Form31>();
    forms.hide(*this);
    forms.unload(*this);
}

// 退出: back to the mode chooser.
void Form14::Image4_Click()
{
    app.forms.hide(*this);
    app.forms.unload(*this);
    app.forms.show<Form21>();
}
