#include "study/form5_fill_drill.h"

#include "common/app_context.h"
#include "runtime/units.h"
#include "study/drill_handover.h"
#include "study/form2_chapter_study.h"
#include "study/form6_choice_drill.h"
#include "study/form7_operation_drill.h"
#include "study/form8_choice_drill.h"

#include <QCloseEvent>

Form5::Form5(AppContext &app) : Form(app)
{
    // One pixel right of and below the other drill windows.
    design(QStringLiteral("填空题"), 2055, 2340, 10215, 6480, Border::FixedSingle);
    const QFont kai15 = vb::font(QStringLiteral("楷体_GB2312"), 15);

    Frame2 = new vb::Frame(this, QString(), 120, 60, 6975, 1215);
    Label6 = new vb::Label(Frame2, QStringLiteral("Label6"), 120, 180, 6735, 375);
    Label6->setFont(kai15);
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Line1 = new vb::Line(Frame2, 2640, 600, 4320, 600);
    Label3 = new vb::Label(Frame2, QStringLiteral("Label3"), 120, 720, 6735, 375);
    Label3->setFont(kai15);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label1 = new vb::Label(this, QStringLiteral("习题类型"), 7320, 60, 2775, 300);
    Label1->setFont(vb::font(QStringLiteral("宋体"), 12, true));
    Combo3 = new vb::ComboBox(this, QString(), 7320, 390, 2775, 330);
    Combo3->onClick = [this] { Combo3_Click(); };
    List1 = new vb::ListBox(this, 7320, 780, 2775, 495);

    Frame1 = new vb::Frame(this, QString(), 120, 1320, 9975, 4155);
    Label2 = new vb::Label(Frame1, QStringLiteral("请单击“下一题”按钮开始做填空题"), 120, 180, 9735, 2175);
    Label2->setFont(vb::font(QStringLiteral("宋体"), 14, true));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setBorder(true);
    Label4 = new vb::Label(Frame1, QStringLiteral("你的答案："), 120, 2640, 1455, 375);
    Label4->setFont(vb::font(QStringLiteral("宋体"), 12, true));
    Text1 = new vb::TextBox(Frame1, QString(), 1680, 2520, 5775, 1335);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 12));
    Command2 = new vb::CommandButton(Frame1, QStringLiteral("评析"), 7935, 2880, 1575, 495);
    Command2->setFont(vb::font(QStringLiteral("黑体"), 10.5, true));
    Command2->setColoured(0x0000FFFF);

    Frame3 = new vb::Frame(this, QString(), 3000, 5520, 3975, 855);
    Command1[0] = new vb::CommandButton(Frame3, QStringLiteral("上一题"), 240, 240, 1575, 495);
    Command1[1] = new vb::CommandButton(Frame3, QStringLiteral("下一题"), 2160, 240, 1575, 495);
    Command3 = new vb::CommandButton(this, QStringLiteral("返回"), 9000, 5880, 975, 375);
    Command3->setFont(vb::font(QStringLiteral("楷体_GB2312"), 9));
    Command3->setColoured(0x000080FF);
    Command3->onClick = [this] { Command3_Click(); };
}

void Form5::load()
{
    Combo3->clear();
    List1->clear();
    for (const QString &type : drill::form8Types(app))
        Combo3->addItem(type);
}

void Form5::Combo3_Click()
{
    const QString type = Combo3->text();
    if (type == drill::choiceType()) {
        drill::backToChoiceDrill(app);
        app.forms.hide(*this);
        app.forms.unload<Form7>();
    } else if (type == drill::fillType()) {
        app.forms.show(*this);
    } else if (type == drill::operationType()) {
        drill::openOperationDrill(app, Label6->caption(), Label3->caption());
        app.forms.hide(*this);
        drill::hideIfLoaded<Form6>(app.forms);
        drill::hideIfLoaded<Form8>(app.forms);
    }
}

void Form5::Command3_Click()
{
    app.forms.hide(*this);
    app.forms.unload(*this);
    app.forms.show<Form2>();
}

void Form5::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Command3_Click();
}
