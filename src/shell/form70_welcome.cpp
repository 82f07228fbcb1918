/*
 * Builds the welcome window, the first one the program shows. Its entry picture replaces it with
 * the main menu. Its exit picture brings up the exit window and only hides itself. The two labels
 * open the maker's web site and mail.
 */
#include "shell/form70_welcome.h"

#include "common/app_context.h"
#include "common/maker_links.h"
#include "platform/desktop.h"
#include "shell/form25_exit.h"
#include "shell/form59_main_menu.h"

Form70::Form70(AppContext &app) : Form(app)
{
    design(QStringLiteral("全国计算机等级考试__计算机基础及MS Office应用（一级）"), 3555, 2340, 7245, 7245);
    Image5 = new vb::Picture(this, QStringLiteral(":/shell/splash.svg"), 0, 0, 7230, 7230);
    Shape1 = new vb::Shape(this, 1080, 5520, 5055, 735);
    Image1 = new vb::Picture(this, QStringLiteral(":/shell/entry.svg"), 1320, 5640, 1485, 525, QStringLiteral("进入"));
    Image1->setCursor(Qt::PointingHandCursor);
    Image4 = new vb::Picture(this, QStringLiteral(":/shell/exit.svg"), 6600, 6720, 555, 555, QStringLiteral("退出"));
    Image4->setCursor(Qt::PointingHandCursor);
    Label2 = makeWebLink(this, app.maker, 1320, 6840, 2415, 255, 0x00C00000);
    Label3 = makeMailLink(this, app.maker, 3840, 6840, 2415, 255, 0x00C00000);

    Image1->onClick = [this] { Image1_Click(); };
    Image4->onClick = [this] { Image4_Click(); };
    Label2->onClick = [this] { Label2_Click(); };
    Label3->onClick = [this] { Label3_Click(); };
}

void Form70::Image1_Click()
{
    // After the unload this handler still runs through a living object, so app stays usable for
    // the show that follows.
    app.forms.hide(*this);
    app.forms.unload(*this);
    app.forms.show<Form59>();
}

void Form70::Image4_Click()
{
    // The exit window comes on screen before this one hides, so the hide leaves a window to reach.
    app.forms.show<Form25>();
    // Hidden but still loaded, so it is destroyed only when the program ends.
    app.forms.hide(*this);
}

void Form70::Label2_Click()
{
    openMakerWebSite(app);
}

void Form70::Label3_Click()
{
    openMakerMail(app, this);
}
