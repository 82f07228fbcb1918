#include "quiz/form4_quiz.h"

#include "common/app_context.h"
#include "runtime/units.h"
#include "shell/form59_main_menu.h"

Form4::Form4(AppContext &app) : Form(app)
{
    design(QStringLiteral("测验"), 2040, 2325, 11595, 6795, Border::FixedSingle);
    Combo1 = new vb::ComboBox(this, QStringLiteral("Combo1"), 240, 240, 3615, 360);
    Command5 = new vb::CommandButton(this, QStringLiteral("返回"), 10680, 6240, 735, 375);
    Command5->setFont(vb::font(QStringLiteral("楷体_GB2312"), 12));
    Command5->setColoured(0x000080FF);
    Command5->onClick = [this] { Command5_Click(); };
}

void Form4::load()
{
    for (const char *item : {"计算机基础知识", "计算机系统", "Word 2010的使用", "Excel 2010的使用",
                             "PowerPoint 2010的使用", "因特网基础与简单应用"})
        Combo1->addItem(QString::fromUtf8(item));
    Combo1->setText(QStringLiteral("计算机基础知识"));
}

void Form4::Command5_Click()
{
    app.forms.show<Form59>();
    app.forms.hide(*this);
    app.forms.unload(*this);
}
