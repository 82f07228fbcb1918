/*
 * Mode chooser for the mock examination. Training or examination is picked with two option
 * buttons. 确定 sets the captions of the paper chooser (Form10) and the choice-section window
 * (Form11) for that mode, then shows the next window and hides this one. 返回 goes back to the main
 * menu and unloads this window, and clicking the yellow note calls openMakerWebSite.
 */
#include "exam/form21_mode_chooser.h"

#include "common/app_context.h"
#include "common/main_menu.h"
#include "common/maker_links.h"
#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form12_login.h"
#include "runtime/units.h"

Form21::Form21(AppContext &app) : Form(app)
{
    design(QStringLiteral("全国计算机等级考试_计算机基础及MS Office应用（一级）"), 3060, 3345, 7185, 4395);
    const QFont kai14 = vb::font(QStringLiteral("楷体_GB2312"), 14.25);
    const QFont kai12 = vb::font(QStringLiteral("楷体_GB2312"), 12);

    Frame3 = new vb::Frame(this, QString(), 600, 120, 5775, 3735);
    Frame4 = new vb::Frame(Frame3, QString(), 480, 240, 4695, 1335);
    Frame4->setCaptionLook(kai14);
    Label1 = new vb::Label(Frame4, QStringLiteral("计算机基础及MS Office应用（一级）采取无纸化考试  考试时间：90分钟。"),
                           240, 240, 4335, 375);
    vb::setForeColor(Label1, 0x00C00000);
    Label3 = new vb::Label(Frame4,
                           QStringLiteral("系统环境：操作系统：Windows 7") + QString(27, QLatin1Char(' '))
                               + QStringLiteral("办公软件：Microsoft Office 2010"),
                           240, 720, 4095, 495);
    vb::setForeColor(Label3, 0x00C00000);

    Frame1 = new vb::Frame(Frame3, QStringLiteral("学习模式"), 480, 1680, 4695, 1095);
    Frame1->setCaptionLook(kai14);
    Option1[0] = new vb::OptionButton(Frame1, QStringLiteral("训练模式"), 600, 480, 1335, 375);
    Option1[1] = new vb::OptionButton(Frame1, QStringLiteral("考试模式"), 2400, 480, 1695, 375);
    for (int i = 0; i < 2; ++i) {
        Option1[i]->setFont(kai12);
        // i is captured by value, so each button reports its own index.
        Option1[i]->onClick = [this, i] { Option1_Click(i); };
    }

    Label2 = new vb::Label(Frame3, QStringLiteral("Label4"), 480, 3000, 3975, 615);
    Label2->setFont(vb::font(QStringLiteral("楷体_GB2312"), 10.5));
    vb::setBackColor(Label2, 0x0080FFFF);
    Label2->setBorder(true);
    Label2->onClick = [this] { Label2_Click(); };

    Command4 = new vb::CommandButton(Frame3, QStringLiteral("确定"), 4560, 3120, 735, 375);
    Command4->setFont(kai12);
    Command4->setColoured(0x00C0FFFF);
    Command4->onClick = [this] { Command4_Click(); };

    Command1 = new vb::CommandButton(this, QStringLiteral("返回"), 6480, 3960, 615, 375);
    Command1->setFont(vb::font(QStringLiteral("楷体_GB2312"), 9));
    Command1->setColoured(0x000080FF);
    Command1->onClick = [this] { Command1_Click(); };
}

void Form21::load()
{
    // Training is ticked on every load, so 确定 always finds one mode chosen; with neither ticked it
    // would only hide the window.
    Option1[0]->setValue(true);
}

// The index is ignored: the note follows whichever button is ticked now, so a click on the already
// ticked one changes nothing.
void Form21::Option1_Click(int)
{
    if (Option1[0]->value())
        Label2->setCaption(QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。"));
    else if (Option1[1]->value())
        Label2->setCaption(QStringLiteral("完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。"));
}

void Form21::Command4_Click()
{
    Forms &forms = app.forms;
    // Training goes straight to the paper chooser, told there are 40 training sets.
    if (Option1[0]->value()) {
        forms.get<Form10>().Frame3->setCaption(QStringLiteral("共40套训练题"));
        forms.get<Form10>().Label3->setCaption(QStringLiteral("上机"));
        forms.get<Form10>().Label4->setCaption(QStringLiteral("训练"));
        forms.show<Form10>();
    } else if (Option1[1]->value()) {
        forms.show<Form12>();
        forms.get<Form10>().Label3->setCaption(QStringLiteral("上机"));
        forms.get<Form10>().Label4->setCaption(QStringLiteral("考试"));
        forms.get<Form11>().Command1->setCaption(QStringLiteral("退出选择题考试"));
    }
    // Hidden, not unloaded: the option buttons stay readable as the mode for the rest of the run.
    forms.hide(*this);
}

void Form21::Command1_Click()
{
    showMainMenu(app);
    app.forms.hide(*this);
    // Unloading discards the ticked mode; the next load starts again from training.
    app.forms.unload(*this);
}

void Form21::Label2_Click()
{
    openMakerWebSite(app);
}
