/*
 * Builds picture-only windows, each showing one resource drawing pinned at the top-left corner.
 * PictureWindow does all the work: it sizes the client area to the larger of the requested twips
 * size and the picture's pixel size, chooses a fixed tool window or a resizable one, paints white,
 * and places one vb::Picture control at the origin. Form37 through Form57 only pass fixed
 * arguments: caption, fixed flag, size in twips, resource path and picture size. showPictureWindow
 * maps a window number to the matching form and shows it through app.forms. Numbers outside 37 to
 * 57 are ignored.
 */
#include "study/picture_windows.h"

#include "common/app_context.h"
#include "runtime/units.h"

#include <algorithm>

PictureWindow::PictureWindow(AppContext &app, const QString &caption, bool fixed, int widthTwips, int heightTwips,
                             const QString &picture, QSize pictureSize)
    : Form(app), m_picture(picture), m_pictureSize(pictureSize), m_fixed(fixed)
{
    // Placed where the window system puts a new window.
    setWindowTitle(caption);
    // Each dimension is compared on its own: a picture wider than the converted width widens the
    // window without changing its height, and the reverse holds too.
    const QSize client(std::max(vb::px(widthTwips), pictureSize.width()), std::max(vb::px(heightTwips), pictureSize.height()));
    resize(client);
    if (fixed) {
        // A tool window with only a title and close button; the fixed-size hint keeps the frame
        // from offering resizing.
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                       | Qt::MSWindowsFixedSizeDialogHint);
        // Fixing both minimum and maximum to the client size blocks resizing completely.
        setFixedSize(client);
    } else {
        // Resizable windows may shrink well below their picture, in which case the drawing is cut
        // off at the right and bottom.
        setMinimumSize(64, 48);
    }
    // White is what surrounds the drawing when the window is larger than the picture.
    setBackColor(0x00FFFFFF);
    // The drawing at its own size in the top-left corner, rendered once and
    // held like every other picture; a larger window shows white around it.
    Image1 = new vb::Picture(this, picture, 0, 0, pictureSize.width() * vb::TwipsPerPixel,
                             pictureSize.height() * vb::TwipsPerPixel);
}

// Fixed sample window; windows 39, 49 and 53 are the only other fixed ones.
Form37::Form37(AppContext &app)
    : PictureWindow(app, QStringLiteral("样张"), true, 8955, 6210, QStringLiteral(":/study/form37_flag.svg"), {593, 413})
{
}

Form38::Form38(AppContext &app)
    : PictureWindow(app, QStringLiteral("样张"), true, 10020, 7050, QStringLiteral(":/study/form38_org_chart.svg"), {667, 471})
{
}

Form39::Form39(AppContext &app)
    : PictureWindow(app, QStringLiteral("样张"), true, 10065, 5700, QStringLiteral(":/study/form39_text_box.svg"), {667, 392})
{
}

// Source windows are captioned with the source title and are all resizable; sample windows use the
// sample title.
Form40::Form40(AppContext &app)
    : PictureWindow(app, QStringLiteral("原文"), false, 8340, 5160, QStringLiteral(":/study/form40_wage_table.svg"), {557, 345})
{
}

Form41::Form41(AppContext &app)
    : PictureWindow(app, QStringLiteral("样张"), false, 8865, 5205, QStringLiteral(":/study/form41_wage_sheets.svg"), {589, 345})
{
}

Form42::Form42(AppContext &app)
    : PictureWindow(app, QStringLiteral("原文"), false, 7575, 5265, QStringLiteral(":/study/form42_appliance_table.svg"), {589, 417})
{
}

Form43::Form43(AppContext &app)
    : PictureWindow(app, QStringLiteral("样张"), false, 8325, 6060, QStringLiteral(":/study/form43_appliance_report.svg"), {668, 463})
{
}

Form44::Form44(AppContext &app)
    : PictureWindow(app, QStringLiteral("原文"), false, 6975, 8340, QStringLiteral(":/study/form44_basic_pay.svg"), {464, 554})
{
}

Form45::Form45(AppContext &app)
    : PictureWindow(app, QStringLiteral("样张"), false, 6135, 8205, QStringLiteral(":/study/form45_basic_pay_done.svg"), {464, 570})
{
}

Form46::Form46(AppContext &app)
    : PictureWindow(app, QStringLiteral("原文"), false, 8850, 5535, QStringLiteral(":/study/form46_quarter_sales.svg"), {590, 427})
{
}

Form47::Form47(AppContext &app)
    : PictureWindow(app, QStringLiteral("样张"), false, 9645, 7065, QStringLiteral(":/study/form47_quarter_charts.svg"), {642, 469})
{
}

Form48::Form48(AppContext &app)
    : PictureWindow(app, QStringLiteral("原文"), false, 8445, 5730, QStringLiteral(":/study/form48_book_sales.svg"), {564, 380})
{
}

Form49::Form49(AppContext &app)
    : PictureWindow(app, QStringLiteral("样张"), true, 8385, 6405, QStringLiteral(":/study/form49_book_chart.svg"), {564, 487})
{
}

Form50::Form50(AppContext &app)
    : PictureWindow(app, QStringLiteral("原文"), false, 10710, 5025, QStringLiteral(":/study/form50_marks.svg"), {724, 392})
{
}

Form51::Form51(AppContext &app)
    : PictureWindow(app, QStringLiteral("样张"), false, 10500, 4455, QStringLiteral(":/study/form51_marks_done.svg"), {724, 392})
{
}

Form52::Form52(AppContext &app)
    : PictureWindow(app, QStringLiteral("原文"), false, 7905, 5235, QStringLiteral(":/study/form52_staff.svg"), {647, 392})
{
}

Form53::Form53(AppContext &app)
    : PictureWindow(app, QStringLiteral("样张"), true, 10875, 8385, QStringLiteral(":/study/form53_staff_sorted.svg"), {726, 557})
{
}

// The four slide windows number their captions first to fourth, and each draws a 480 by 360
// picture.
Form54::Form54(AppContext &app)
    : PictureWindow(app, QStringLiteral("第一张"), false, 5385, 3930, QStringLiteral(":/study/form54_slide_title.svg"), {480, 360})
{
}

Form55::Form55(AppContext &app)
    : PictureWindow(app, QStringLiteral("第二张"), false, 5505, 3825, QStringLiteral(":/study/form55_slide_bullets.svg"), {480, 360})
{
}

Form56::Form56(AppContext &app)
    : PictureWindow(app, QStringLiteral("第三张"), false, 5775, 3945, QStringLiteral(":/study/form56_slide_chart.svg"), {480, 360})
{
}

Form57::Form57(AppContext &app)
    : PictureWindow(app, QStringLiteral("第四张"), false, 6015, 3990, QStringLiteral(":/study/form57_slide_org.svg"), {480, 360})
{
}

void showPictureWindow(AppContext &app, int number)
{
    // Each show call loads its form on first use; the default branch makes any other number a
    // silent no-op.
    switch (number) {
    case 37: app.forms.show<Form37>(); break;
    case 38: app.forms.show<Form38>(); break;
    case 39: app.forms.show<Form39>(); break;
    case 40: app.forms.show<Form40>(); break;
    case 41: app.forms.show<Form41>(); break;
    case 42: app.forms.show<Form42>(); break;
    case 43: app.forms.show<Form43>(); break;
    case 44: app.forms.show<Form44>(); break;
    case 45: app.forms.show<Form45>(); break;
    case 46: app.forms.show<Form46>(); break;
    case 47: app.forms.show<Form47>(); break;
    case 48: app.forms.show<Form48>(); break;
    case 49: app.forms.show<Form49>(); break;
    case 50: app.forms.show<Form50>(); break;
    case 51: app.forms.show<Form51>(); break;
    case 52: app.forms.show<Form52>(); break;
    case 53: app.forms.show<Form53>(); break;
    case 54: app.forms.show<Form54>(); break;
    case 55: app.forms.show<Form55>(); break;
    case 56: app.forms.show<Form56>(); break;
    case 57: app.forms.show<Form57>(); break;
    default: break;
    }
}
