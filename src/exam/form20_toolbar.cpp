#include "exam/form20_toolbar.h"

#include "common/app_context.h"
#include "exam/exam_state.h"
#include "exam/examinee_folder.h"
#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form14_instructions.h"
#include "exam/form15_answer_progress.h"
#include "exam/form16_operation_sections.h"
#include "exam/form17_warning.h"
#include "exam/mock_examinee.h"
#include "papers/paper_loader.h"
#include "platform/message_boxes.h"
#include "platform/screen_strip.h"
#include "runtime/units.h"

#include <QApplication>

namespace {
const QString Submit = QStringLiteral("交卷");
const QString HideSections = QStringLiteral("隐藏试题");
const QString ShowSections = QStringLiteral("显示试题");
} // namespace

Form20::Form20(AppContext &app) : Form(app)
{
    design(QStringLiteral("Form20"), 600, 0, 13530, 630, Border::None);
    setAccessibleName(QStringLiteral("考试工具栏"));
    Frame1 = new vb::Frame(this, QString(), 0, 0, 13575, 615);
    Frame1->setFlat(true);
    Image1 = new vb::Picture(Frame1, QStringLiteral(":/exam/toolbar.svg"), 0, 0, 13500, 660);
    auto label = [this](const QString &caption, int left, int width, unsigned back, unsigned fore, Qt::Alignment a) {
        auto *l = new vb::Label(Frame1, caption, left, 240, width, 255);
        vb::setBackColor(l, back);
        vb::setForeColor(l, fore);
        l->setAlignment(a | Qt::AlignVCenter);
        l->setWordWrap(false);
        return l;
    };
    const unsigned grey = 0x00808080, white = 0x00FFFFFF, blue = 0x00FF0000, lightBlue = 0x00FF8080;
    Label9 = label(QStringLiteral("一级计算机基础及MS Office应用"), 960, 2655, grey, white, Qt::AlignLeft);
    Label10 = label(QString::fromUtf8(MockTicketNumber), 4080, 1095, grey, white, Qt::AlignLeft);
    Label11 = label(QString::fromUtf8(MockExamineeName), 5520, 615, grey, white, Qt::AlignLeft);
    Label5 = label(QStringLiteral("89"), 6960, 375, white, blue, Qt::AlignRight);
    Label4 = label(QStringLiteral(":"), 7320, 255, white, blue, Qt::AlignHCenter);
    Label3 = label(QStringLiteral("60"), 7560, 255, white, blue, Qt::AlignLeft);
    const QFont clock = vb::font(QStringLiteral("宋体"), 10.5, true);
    for (vb::Label *l : {Label5, Label4, Label3}) {
        l->setFont(clock);
        // The clock stands on the system's window-background colour.
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
        l->setPalette(p);
    }
    Label1 = label(QStringLiteral("考生文件夹"), 7920, 975, lightBlue, white, Qt::AlignHCenter);
    Label2 = label(QStringLiteral("作答进度"), 9120, 735, lightBlue, white, Qt::AlignLeft);
    Label6 = label(HideSections, 10200, 735, lightBlue, white, Qt::AlignLeft);
    Label7 = label(QStringLiteral("帮助"), 11400, 735, lightBlue, white, Qt::AlignHCenter);
    Label8 = label(Submit, 12480, 735, lightBlue, white, Qt::AlignHCenter);
    for (vb::Label *l : {Label1, Label2, Label6, Label8})
        l->setLink(true);  // 帮助 has no action
    Label1->onClick = [this] { Label1_Click(); };
    Label2->onClick = [this] { Label2_Click(); };
    Label6->onClick = [this] { Label6_Click(); };
    Label8->onClick = [this] { Label8_Click(); };

    Timer1 = new vb::Timer(this, 63000, true);
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer2 = new vb::Timer(this, 1000, true);
    Timer2->onTimer = [this] { Timer2_Timer(); };
}

void Form20::load()
{
    ClockMinutes = 89;
    ClockSeconds = 60;
    setTopmost(true);
}

// Seconds: 59 down to 0, then from 59 again.
void Form20::Timer2_Timer()
{
    if (ClockSeconds == 0)
        ClockSeconds = 60;
    --ClockSeconds;
    Label3->setCaption(QString::number(ClockSeconds));
}

// Minutes: the warning at 4, time-up at 0, and on below zero.
void Form20::Timer1_Timer()
{
    --ClockMinutes;
    Label5->setCaption(QString::number(ClockMinutes));
    if (ClockMinutes == 4) {
        app.forms.show<Form17>();
    } else if (ClockMinutes == 0) {
        const bool confirmed =
            ask({AppContext::appTitle(), QStringLiteral("时间已到，考试结束！"), MsgButtons::Ok, MsgIcon::None, 0})
                .has_value();
        // The box closes without an answer when the toolbar is unloaded under
        // it: by the submission, which has ended the examination already, or
        // by the end of the program. After a submission the time is up all
        // the same, and the operation sections close as below.
        if (!confirmed && !examinationOver(app))
            return;
        endTimeUp();
        if (!confirmed)
            return;
        m_timeUp = true;
        showProgress();
    }
}

void Form20::endTimeUp()
{
    endExamination(app);
    Forms &forms = app.forms;
    // A start still waiting in a box of the instructions window (the examinee
    // folder's report) ends with the examination: its box closes and nothing
    // of the start follows.
    forms.unload<Form14>();
    if (forms.isLoaded<Form16>()) {
        forms.hide<Form16>();
        forms.unload<Form16>();
    }
}

void Form20::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    reserveTopStrip(this);
}

void Form20::hideEvent(QHideEvent *event)
{
    releaseStrip(this);
    Form::hideEvent(event);
}

void Form20::moveEvent(QMoveEvent *event)
{
    Form::moveEvent(event);
    if (isVisible())
        reserveTopStrip(this);
}

void Form20::titleBarClose()
{
    if (examinationRunning(app))
        return;
    Form::titleBarClose();
}

// 考生文件夹.
void Form20::Label1_Click()
{
    static_cast<void>(openExamineeFolder(*this));
}

// 作答进度: shows the window, which comes up with the counts of its cells.
void Form20::Label2_Click()
{
    showProgress();
}

// 隐藏试题 / 显示试题. Once the examination is over the operation sections
// are closed for good: neither caption brings them back.
void Form20::Label6_Click()
{
    if (examinationOver(app))
        return;
    if (Label6->caption() == HideSections) {
        app.forms.hide<Form16>();
        Label6->setCaption(ShowSections);
    } else if (Label6->caption() == ShowSections) {
        app.forms.show<Form16>();
        Label6->setCaption(HideSections);
    }
}

// 交卷 asks with the counts of the answered items; 退出 ends a training run.
void Form20::Label8_Click()
{
    Forms &forms = app.forms;
    if (Label8->caption() == Submit) {
        showProgress();
        return;
    }
    forms.unload<Form16>();
    forms.unload<Form11>();
    forms.unload(*this);
    unloadPaperLoaders(forms);
    // The answer-progress window keeps its marks for a later run, but not its
    // place on screen: its "取消" would go back to an examination that has ended.
    if (forms.isLoaded<Form15>())
        forms.hide<Form15>();
    forms.show<Form10>();
}

void Form20::showProgress()
{
    Form15 &progress = app.forms.get<Form15>();
    if (m_timeUp)
        progress.Command2->setVisible(false);
    app.forms.show(progress);
}
