/*
 * Renders an SVG drawing with Qt's SVG renderer, stretched to fill a transparent image of the
 * requested size.
 */
#include "runtime/drawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vb {

QImage renderDrawing(const QString &file, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(file);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

} // namespace vb
