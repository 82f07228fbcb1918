#include "exam/form20_toolbar.h"

#include "common/app_context.h"
#include "exam/form11_choice_section.h"
#include "exam/form16_operation_sections.h"
#include "exam/mock_examinee.h"
#include "papers/form19_operation_loader.h"
#include "papers/form22_operation_loader.h"
#include "papers/form23_choice_loader.h"
#include "papers/form24_choice_loader.h"
#include "runtime/units.h"
#include "shell/form10_paper_chooser.h"

Form20::Form20(AppContext &app) : Form(app)
{
    design(QStringLiteral("Form20"), 600, 0, 13530, 630, Border::None);
    setBackColor(0x00E0E0E0);
    Frame1 = new vb::Frame(this, QString(), 0, 0, 13575, 615);
    Frame1->setFlat(true);
    auto label = [this](const QString &caption, int left, int width, unsigned back, unsigned fore, Qt::Alignment a) {
        auto *l = new vb::Label(Frame1, caption, left, 240, width, 255);
        vb::setBackColor(l, back);
        vb::setForeColor(l, fore);
        l->setAlignment(a | Qt::AlignVCenter);
        l->setWordWrap(false);
        return l;
    };
    const unsigned grey = 0x00808080, white = 0x00FFFFFF, lightBlue = 0x00FF8080;
    Label9 = label(QStringLiteral("一级计算机基础及MS Office应用"), 960, 2655, grey, white, Qt::AlignLeft);
    Label10 = label(QString::fromUtf8(MockTicketNumber), 4080, 1095, grey, white, Qt::AlignLeft);
    Label11 = label(QString::fromUtf8(MockExamineeName), 5520, 615, grey, white, Qt::AlignLeft);
    const QFont clock = vb::font(QStringLiteral("宋体"), 10.5, true);
    Label5 = label(QStringLiteral("89"), 6960, 375, white, 0x00FF0000, Qt::AlignRight);
    Label4 = label(QStringLiteral(":"), 7320, 255, white, 0x00FF0000, Qt::AlignHCenter);
    Label3 = label(QStringLiteral("60"), 7560, 255, white, 0x00FF0000, Qt::AlignLeft);
    for (vb::Label *l : {Label5, Label4, Label3})
        l->setFont(clock);
    Label1 = label(QStringLiteral("考生文件夹"), 7920, 975, lightBlue, white, Qt::AlignHCenter);
    Label2 = label(QStringLiteral("作答进度"), 9120, 735, lightBlue, white, Qt::AlignLeft);
    Label6 = label(QStringLiteral("隐藏试题"), 10200, 735, lightBlue, white, Qt::AlignLeft);
    Label7 = label(QStringLiteral("帮助"), 11400, 735, lightBlue, white, Qt::AlignHCenter);
    Label8 = label(QStringLiteral("交卷"), 12480, 735, lightBlue, white, Qt::AlignHCenter);
    Label8->setLink(true);
    Label8->onClick = [this] { Label8_Click(); };

    Timer1 = new vb::Timer(this, 63000, true);
    Timer2 = new vb::Timer(this, 1000, true);
}

void Form20::load()
{
    minutes = 89;
    seconds = 60;
    Label5->setCaption(QString::number(minutes));
    Label3->setCaption(QString::number(seconds));
    setTopmost(true);
}

void Form20::Label8_Click()
{
    if (Label8->caption() == QStringLiteral("交卷"))
        return;  // submission arrives with the answer-progress window
    Forms &forms = app.forms;
    forms.unload<Form16>();
    forms.unload<Form11>();
    forms.unload(*this);
    forms.unload<Form19>();
    forms.unload<Form22>();
    forms.unload<Form23>();
    forms.unload<Form24>();
    forms.show<Form10>();
}
