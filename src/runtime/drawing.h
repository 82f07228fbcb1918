#pragma once
// How the program renders one of its drawings (an SVG file or resource).
#include <QImage>
#include <QSize>
#include <QString>

namespace vb {

// The drawing scaled to fill an image of that size, on transparency (ARGB32
// premultiplied). The build's prerendered drawings are made with it too.
QImage renderDrawing(const QString &file, QSize size);

} // namespace vb
