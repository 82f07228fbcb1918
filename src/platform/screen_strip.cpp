/*
 * Publishes an X11 strut for a window so that maximised windows of other programs avoid the band
 * it covers; without the X libraries setStrut is empty and both public calls do nothing.
 * topStripOf turns the window's frame into the twelve values. setStrut writes or deletes both the
 * partial and the plain strut property, and it does nothing on other platforms or for a window
 * whose native window does not exist yet.
 */
#include "platform/screen_strip.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef OFFICEEXAM_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>

StripReservation topStripOf(const QWidget *window)
{
    StripReservation r{};
    const QRect frame = window->frameGeometry();
    // Index 2 is the top band's thickness: the frame's bottom plus one, so a frame on rows 0 to 39
    // reserves 40 pixels; negative values clamp to zero.
    r.values[2] = unsigned(std::max(0, frame.bottom() + 1));   // top
    r.values[8] = unsigned(std::max(0, frame.left()));         // top_start_x
    r.values[9] = unsigned(std::max(0, frame.right()));        // top_end_x
    return r;
}

namespace {
#ifdef OFFICEEXAM_HAVE_XCB
xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return a;
}

void setStrut(QWidget *window, const StripReservation &r, bool remove)
{
    xcb_connection_t *c = x11Connection();
    // Asking winId() of an uncreated window would create it, so such a window is left alone.
    if (!c || !window->testAttribute(Qt::WA_WState_Created))
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t partial = atom(c, "_NET_WM_STRUT_PARTIAL");
    const xcb_atom_t plain = atom(c, "_NET_WM_STRUT");
    if (remove) {
        xcb_delete_property(c, id, partial);
        xcb_delete_property(c, id, plain);
    } else {
        uint32_t values[12];
        for (int i = 0; i < 12; ++i)
            values[i] = r.values[i];
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, partial, XCB_ATOM_CARDINAL, 32, 12, values);
        // The plain property takes only the first four values: left, right, top and bottom.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, plain, XCB_ATOM_CARDINAL, 32, 4, values);
    }
    xcb_flush(c);
}
#else
void setStrut(QWidget *, const StripReservation &, bool) {}
#endif
} // namespace

void reserveTopStrip(QWidget *window)
{
    setStrut(window, topStripOf(window), false);
}

void releaseStrip(QWidget *window)
{
    setStrut(window, StripReservation{}, true);
}
