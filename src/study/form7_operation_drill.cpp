#include "study/form7_operation_drill.h"

#include "common/app_context.h"
#include "runtime/units.h"
#include "study/drill_handover.h"
#include "study/form2_chapter_study.h"
#include "study/form5_fill_drill.h"
#include "study/form6_choice_drill.h"
#include "study/form8_choice_drill.h"

#include <QCloseEvent>

Form7::Form7(AppContext &app) : Form(app)
{
    design(QStringLiteral("操作题"), 2040, 2325, 10215, 6480, Border::FixedSingle);
    const QFont kai15 = vb::font(QStringLiteral("楷体_GB2312"), 15);

    Frame2 = new vb::Frame(this, QString(), 120, 60, 6975, 1215);
    Label5 = new vb::Label(Frame2, QStringLiteral("Label5"), 120, 180, 6735, 375);
    Label5->setFont(kai15);
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Line1 = new vb::Line(Frame2, 2640, 600, 4320, 600);
    Label4 = new vb::Label(Frame2, QStringLiteral("Label4"), 120, 720, 6735, 375);
    Label4->setFont(kai15);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label1 = new vb::Label(this, QStringLiteral("习题类型"), 7320, 60, 2775, 300);
    Label1->setFont(vb::font(QStringLiteral("宋体"), 12, true));
    Combo3 = new vb::ComboBox(this, QString(), 7320, 390, 2775, 330);
    Combo3->onClick = [this] { Combo3_Click(); };
    List1 = new vb::ListBox(this, 7320, 780, 2775, 495);
    List1->onClick = [this] { List1_Click(); };

    Frame1 = new vb::Frame(this, QString(), 120, 1320, 9975, 4155);
    Label3 = new vb::Label(Frame1, QString(), 120, 180, 9135, 3855);
    Label3->setFont(vb::font(QStringLiteral("宋体"), 12));
    Label3->setBorder(true);
    for (int i = 0; i < 5; ++i)
        Command1[std::size_t(i)] = new vb::CommandButton(Frame1, QStringLiteral("?"), 9375, 180 + i * 735, 495, 495);

    Command2 = new vb::CommandButton(this, QStringLiteral("原文"), 3000, 5760, 1575, 495);
    Command3 = new vb::CommandButton(this, QStringLiteral("样张"), 5160, 5760, 1575, 495);
    Command8 = new vb::CommandButton(this, QStringLiteral("返回"), 9000, 5880, 975, 375);
    Command8->setFont(vb::font(QStringLiteral("楷体_GB2312"), 9));
    Command8->setColoured(0x000080FF);
    Command8->onClick = [this] { Command8_Click(); };
}

void Form7::load()
{
    Combo3->clear();
    List1->clear();
    for (const QString &type : drill::form7Types(app))
        Combo3->addItem(type);
    for (const QString &set : drill::operationSets(app))
        List1->addItem(set);
}

void Form7::List1_Click()
{
    // The task text of the chosen set comes with the task bank.
}

void Form7::Combo3_Click()
{
    const QString type = Combo3->text();
    if (type == drill::choiceType()) {
        drill::backToChoiceDrill(app);
        drill::hideIfLoaded<Form5>(app.forms);
        app.forms.hide(*this);
        app.forms.unload<Form5>();
    } else if (type == drill::operationType()) {
        app.forms.show(*this);
    }
}

void Form7::Command8_Click()
{
    app.forms.hide(*this);
    app.forms.unload(*this);
    app.forms.show<Form2>();
}

void Form7::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Command8_Click();
}
