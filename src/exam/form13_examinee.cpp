/*
 * Shows the examinee details that the login window writes into its labels, with three hot spots:
 * on to the instructions, back to the login, or out to the mode chooser.
 */
#include "exam/form13_examinee.h"

#include "common/app_context.h"
#include "exam/form12_login.h"
#include "exam/form14_instructions.h"
#include "exam/form21_mode_chooser.h"
#include "exam/mock_examinee.h"
#include "runtime/units.h"

Form13::Form13(AppContext &app) : Form(app)
{
    design(QStringLiteral("选择题考试结果"), 195, 1005, 15360, 9630, Border::None);
    Frame1 = new vb::Frame(this, QString(), 0, 0, 15375, 9615);
    Frame1->setFlat(true);
    Image1 = new vb::Picture(Frame1, QStringLiteral(":/exam/confirm.svg"), 0, 0, 15360, 9600);
    const QFont font = vb::font(QStringLiteral("宋体"), 10.5);
    auto field = [&](const QString &caption, int y, int width) {
        auto *label = new vb::Label(Frame1, caption, 7800, y, width, 255);
        label->setWordWrap(false);
        label->setFont(font);
        // Filled with the default colours so the drawn field behind does not show through.
        label->setAutoFillBackground(true);  // the default label colours
        return label;
    };
    // Left empty: the login window writes the accepted ticket number here before showing it.
    Label2 = field(QString(), 3240, 1575);
    Label1 = field(QString::fromUtf8(MockExamineeName), 3720, 1575);
    Label3 = field(QString::fromUtf8(MockIdentityMasked), 4200, 2175);
    Image3 = new vb::ClickArea(Frame1, QStringLiteral("重输考号"), 6720, 5880, 1335, 495);
    Image3->onClick = [this] { Image3_Click(); };
    Image4 = new vb::ClickArea(Frame1, QStringLiteral("下一步"), 8040, 5880, 1335, 495);
    Image4->onClick = [this] { Image4_Click(); };
    Image2 = new vb::ClickArea(Frame1, QStringLiteral("退出"), 14040, 0, 1335, 495);
    Image2->onClick = [this] { Image2_Click(); };
}

// 下一步: on to the instructions, whose timer draws the paper.
void Form13::Image4_Click()
{
    Forms &forms = app.forms;
    forms.hide(*this);
    forms.unload(*this);
    // The timer is armed before the instructions show; its tick draws the paper and then stops
    // itself.
    forms.get<Form14>().Timer1->setEnabled(true);
    forms.show<Form14>();
}

// 重输考号: back to the login window as it was left.
void Form13::Image3_Click()
{
    app.forms.show<Form12>();
    // Hidden, not unloaded: Form12 only hid itself, so it comes back with the typed number still
    // in its box.
    app.forms.hide(*this);
}

// 退出: back to the mode chooser.
void Form13::Image2_Click()
{
    app.forms.hide(*this);
    app.forms.unload(*this);
    app.forms.show<Form21>();
}
