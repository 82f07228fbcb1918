#include "shell/application_setup.h"

#include "runtime/units.h"

#include <QApplication>
#include <QIcon>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void setUpApplication(QApplication &)
{
#ifdef __GLIBC__
    // The windows' pictures and backing stores are large buffers, allocated
    // and freed as windows come and go. Kept at a fixed threshold, such
    // buffers are always mapped on their own and given back when freed,
    // instead of staying in the heap round after round.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QApplication::setApplicationName(QStringLiteral("officeexam"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/icon.svg")));
    vb::installFontSubstitutions();
}
