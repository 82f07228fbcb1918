/*
 * Finds a drawing rendered ahead by scanning the table in order for an exact match of width,
 * height and resource.
 */
#include "runtime/prerendered.h"

namespace vb {

QImage prerenderedDrawing(const QString &resource, QSize size)
{
    for (int i = 0; i < prerenderedDrawingCount; ++i) {
        const PrerenderedDrawing &d = prerenderedDrawings[i];
        // A match wraps the table's own pixels, each row width × 4 bytes long.
        if (d.width == size.width() && d.height == size.height() && resource == QStringView(d.resource))
            return QImage(d.pixels, d.width, d.height, d.width * 4,
                          d.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    }
    return {};
}

} // namespace vb
