/*
 * Builds the exit window: its banner picture opens the maker's banner page, and its end picture
 * ends the program at once, destroying every window, hidden ones too.
 */
#include "shell/form25_exit.h"

#include "common/app_context.h"
#include "platform/desktop.h"
#include "runtime/units.h"

Form25::Form25(AppContext &app) : Form(app)
{
    design(app.maker.bannerSlogan, 3045, 2325, 11655, 2550, Border::FixedSingle);
    setBackColor(0x00C0FFFF);
    vb::setForeColor(this, 0x0000FF00);
    Image1 = new vb::Picture(this, QStringLiteral(":/shell/banner.svg"), -360, 0, 12000, 1800, QStringLiteral("广告"));
    Image1->setCursor(Qt::PointingHandCursor);
    Image4 = new vb::Picture(this, QStringLiteral(":/shell/exit.svg"), 5520, 1920, 555, 555, QStringLiteral("退出"));
    Image4->setCursor(Qt::PointingHandCursor);

    Image1->onClick = [this] { Image1_Click(); };
    Image4->onClick = [this] { Image4_Click(); };
}

void Form25::Image1_Click()
{
    // The page opens in the default browser; nothing is checked or reported.
    app.desktop.open(app.maker.bannerPage, nullptr, SwShowNormal);
}

void Form25::Image4_Click()
{
    // Ends the program even while other windows are still loaded, such as a welcome window that
    // only hid itself.
    app.forms.endProgram();
}
