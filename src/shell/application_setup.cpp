#include "shell/application_setup.h"

#include "runtime/prerendered.h"
#include "runtime/units.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The icon as rendered ahead at the sizes a window manager is given; the
// drawing itself if a size was not rendered.
QIcon applicationIcon()
{
    const QString drawing = QStringLiteral(":/shell/icon.svg");
    QIcon icon;
    for (const int side : {16, 32, 64, 128}) {
        const QImage image = vb::prerenderedDrawing(drawing, QSize(side, side));
        if (image.isNull())
            return QIcon(drawing);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

void setUpApplication(QApplication &)
{
#ifdef __GLIBC__
    // The windows' pictures and backing stores are large buffers (a megabyte
    // and more), allocated and freed as windows come and go. Kept at a fixed
    // threshold, such buffers are always mapped on their own and given back
    // when freed, instead of staying in the heap round after round. The
    // threshold lies above the icon data built for every new window (under
    // 256 kB), which would otherwise be mapped and cleared afresh each time.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    QApplication::setApplicationName(QStringLiteral("officeexam"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(applicationIcon());
    vb::installFontSubstitutions();
}
