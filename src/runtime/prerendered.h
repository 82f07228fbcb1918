#pragma once
// Drawings rendered at build time (with renderDrawing) at the sizes the
// program shows them: the first window's, the application icon and the
// examination's first screen. They are kept in the program's read-only data
// and shown without a copy.
#include <QImage>
#include <QString>

namespace vb {

struct PrerenderedDrawing {
    const char16_t *resource;
    int width;
    int height;
    bool opaque;                  // every pixel opaque: also a valid RGB32 image
    const unsigned char *pixels;  // ARGB32 premultiplied, 64-byte aligned
};

extern const PrerenderedDrawing prerenderedDrawings[];
extern const int prerenderedDrawingCount;

// The drawing of that resource rendered ahead at that size (RGB32 when it
// covers every pixel, else ARGB32 premultiplied); a null image when there is
// none. The image shares the program's data and is read-only.
QImage prerenderedDrawing(const QString &resource, QSize size);

} // namespace vb
