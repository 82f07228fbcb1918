#include "study/form2_chapter_study.h"

#include "common/app_context.h"
#include "runtime/units.h"
#include "shell/form59_main_menu.h"

Form2::Form2(AppContext &app) : Form(app)
{
    design(QStringLiteral("学习科目"), 2040, 2325, 10605, 4650, Border::FixedSingle);
    const QFont song12 = vb::font(QStringLiteral("宋体"), 12);

    Frame2 = new vb::Frame(this, QStringLiteral("选择学习章节"), 120, 120, 5175, 3615);
    Frame2->setCaptionLook(song12, 0x00C00000);
    Frame3 = new vb::Frame(Frame2, QString(), 120, 360, 2535, 3135);
    const char *modules[] = {"计算机基础知识", nullptr, "计算机系统", "Word 2010的使用", "Excel 2010的使用",
                             "PowerPoint 2010的使用", "因特网基础与简单应用"};
    int y = 240;
    for (int i = 0; i < 7; ++i) {
        if (!modules[i])
            continue;
        Optton[i] = new vb::OptionButton(Frame3, QString::fromUtf8(modules[i]), 120, y, 2295, 375);
        Optton[i]->setFont(vb::font(QStringLiteral("宋体"), 9, true));
        y += 465;
    }
    Frame5 = new vb::Frame(Frame2, QString(), 2760, 360, 2295, 3135);
    List1 = new vb::ListBox(Frame5, 120, 240, 2055, 2775);

    Frame1 = new vb::Frame(this, QStringLiteral("章节内容概述"), 5400, 120, 5085, 3615);
    Frame1->setCaptionLook(song12, 0x00C00000);
    Text1 = new vb::TextBox(Frame1, QString(), 120, 360, 4845, 3135);
    Text1->setFont(vb::font(QStringLiteral("楷体_GB2312"), 14.25));

    Command1 = new vb::CommandButton(this, QStringLiteral("本章节同步习题训练"), 3480, 3840, 3615, 495);
    Command1->setFont(vb::font(QStringLiteral("宋体"), 15, true));
    Command1->setColoured(0x00C0FFFF);
    Command3 = new vb::CommandButton(this, QStringLiteral("返回"), 9720, 4080, 735, 375);
    Command3->setFont(vb::font(QStringLiteral("楷体_GB2312"), 12));
    Command3->setColoured(0x000080FF);
    Command3->onClick = [this] { Command3_Click(); };
}

void Form2::load()
{
    Optton[0]->setValue(true);
}

void Form2::Command3_Click()
{
    app.forms.hide(*this);
    app.forms.unload(*this);
    app.forms.show<Form59>();
}
