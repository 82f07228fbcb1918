#pragma once
// Layout units and look of the windows: twips, &H00BBGGRR& colours and the
// Windows font names the layouts use.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

namespace vb {

constexpr int TwipsPerPixel = 15;  // at 96 dpi

constexpr int px(int twips)
{
    // Round half away from zero, as the layouts are given in whole twips.
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

inline QRect rect(int x, int y, int w, int h)
{
    return QRect(px(x), px(y), px(w), px(h));
}

// A colour in the &H00BBGGRR& notation.
inline QColor color(unsigned int bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

// A font by its Windows name; installFontSubstitutions() maps the names to the
// fonts this machine has.
QFont font(const QString &family, double points, bool bold = false, bool underline = false);

void installFontSubstitutions();

} // namespace vb
