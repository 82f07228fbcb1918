/*
 * Builds the main menu and routes its buttons. The syllabus opens beside the menu, which stays.
 * The study, quiz and examination buttons each show their window and then hide and unload the
 * menu, and exit unloads the menu and brings back the welcome window. The two labels open the
 * maker's web site and mail. showMainMenu shows the menu, loading it first if needed.
 */
#include "shell/form59_main_menu.h"

#include "common/app_context.h"
#include "common/main_menu.h"
#include "common/maker_links.h"
#include "exam/form21_mode_chooser.h"
#include "quiz/form4_quiz.h"
#include "runtime/units.h"
#include "shell/form26_syllabus.h"
#include "shell/form70_welcome.h"
#include "study/form2_chapter_study.h"

Form59::Form59(AppContext &app) : Form(app)
{
    design(QStringLiteral("全国计算机等级考试__计算机基础及MS Office应用（一级）"), 3555, 2340, 7215, 7035);
    Image1 = new vb::Picture(this, QStringLiteral(":/shell/menu.svg"), 0, 0, 7230, 7230);

    // The four menu buttons share one row, size, font and colour, and differ only in caption and
    // in x, 1200 twips apart.
    auto menuButton = [this](const QString &caption, int x) {
        auto *b = new vb::CommandButton(this, caption, x, 4680, 1095, 495);
        b->setFont(vb::font(QStringLiteral("华文中宋"), 12));
        b->setColoured(0x00C0FFFF);
        return b;
    };
    Command1 = menuButton(QStringLiteral("考试大纲"), 1200);
    Command2 = menuButton(QStringLiteral("同步训练"), 2400);
    Command3 = menuButton(QStringLiteral("测验评析"), 3600);
    Command4 = menuButton(QStringLiteral("模拟考试"), 4800);
    Command7 = new vb::CommandButton(this, QStringLiteral("退出"), 6480, 6360, 615, 375);
    Command7->setFont(vb::font(QStringLiteral("楷体_GB2312"), 9));
    Command7->setColoured(0x000080FF);

    Line[1] = new vb::Line(this, 0, 0, 7920, 0);
    const auto buttonBox = vb::lineBox(this, 1080, 4440, 6000, 5400);
    // The box's lines go to Line[2] on, after Line[1]; the array leaves room for four.
    std::copy(buttonBox.begin(), buttonBox.end(), Line.begin() + 2);

    Label2 = makeWebLink(this, app.maker, 1200, 6120, 2535, 255, 0x00800000);
    Label5 = makeMailLink(this, app.maker, 3840, 6120, 2415, 255, 0x00800000);

    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
    Command3->onClick = [this] { Command3_Click(); };
    Command4->onClick = [this] { Command4_Click(); };
    Command7->onClick = [this] { Command7_Click(); };
    Label2->onClick = [this] { Label2_Click(); };
    Label5->onClick = [this] { Label5_Click(); };
}

void Form59::Command1_Click()
{
    // A second click finds the syllabus window already loaded and only shows it again.
    app.forms.show<Form26>();
}

void Form59::Command2_Click()
{
    // The new window is on screen before the menu hides, so the hide never leaves the screen
    // empty.
    app.forms.show<Form2>();
    app.forms.hide(*this);
    // Unloading from its own handler is allowed: the menu is destroyed only after the handler
    // returns.
    app.forms.unload(*this);
}

void Form59::Command3_Click()
{
    app.forms.show<Form4>();
    app.forms.hide(*this);
    app.forms.unload(*this);
}

void Form59::Command4_Click()
{
    app.forms.show<Form21>();
    app.forms.hide(*this);
    app.forms.unload(*this);
}

void Form59::Command7_Click()
{
    // The screen is empty for a moment here; an end check that comes while a handler runs waits
    // for it to return, and by then the welcome window is shown.
    app.forms.hide(*this);
    app.forms.unload(*this);
    app.forms.show<Form70>();
}

void Form59::Label2_Click()
{
    openMakerWebSite(app);
}

void Form59::Label5_Click()
{
    openMakerMail(app, this);
}

void showMainMenu(AppContext &app)
{
    // Loads the menu first when it is not loaded.
    app.forms.show<Form59>();
}
