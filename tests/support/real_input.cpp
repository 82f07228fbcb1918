/*
 * Injects pointer and key events into the X server through its XTEST extension, so the program
 * receives them back as ordinary input. Each call looks up the connection from the running Qt
 * application afresh, and fake() sends a single event aimed at the root window, then waits for a
 * server round trip. Without XTEST at build time, every call does nothing and available() is
 * false.
 */
#include "real_input.h"

#include <QGuiApplication>

#ifdef OFFICEEXAM_HAVE_XTEST
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#include <cstdlib>
#endif

namespace real_input {

#ifdef OFFICEEXAM_HAVE_XTEST
namespace {
xcb_connection_t *connection()
{
    // Null when there is no application or the platform is not X11; the injecting calls then
    // return without sending anything.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

void fake(uint8_t type, uint8_t detail, int x = 0, int y = 0)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, rootWindow(c), int16_t(x), int16_t(y), XCB_NONE);
    // Wait until the server has taken it, so that what follows comes after.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

uint8_t keycodeOf(unsigned int keysym)
{
    xcb_connection_t *c = connection();
    const xcb_setup_t *setup = xcb_get_setup(c);
    // The server reports its keycode range, for example 8 to 255, which gives a count of 248 codes
    // to fetch.
    const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *map =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, uint8_t(first), uint8_t(count)), nullptr);
    uint8_t found = 0;
    if (map) {
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
        const int perCode = map->keysyms_per_keycode;
        // The mapping is flat, with perCode symbols per keycode, so index i belongs to keycode
        // first + i / perCode. With perCode 7 and first 8, i = 15 gives keycode 10. The search
        // stops at the first match.
        for (int i = 0; i < count * perCode && !found; ++i) {
            if (syms[i] == keysym)
                found = uint8_t(first + i / perCode);
        }
        free(map);
    }
    // Zero means no keycode carries the symbol, and keyDown and keyUp then send nothing.
    return found;
}
} // namespace

bool available()
{
    // A connection alone is not enough, because fake() also needs the server to offer XTEST.
    return connection() != nullptr && xcb_get_extension_data(connection(), &xcb_test_id)->present;
}

void moveTo(const QPoint &global)
{
    fake(XCB_MOTION_NOTIFY, 0, global.x(), global.y());
}

void press(int button)
{
    fake(XCB_BUTTON_PRESS, uint8_t(button));
}

void release(int button)
{
    fake(XCB_BUTTON_RELEASE, uint8_t(button));
}

void keyDown(unsigned int keysym)
{
    if (const uint8_t code = keycodeOf(keysym))
        fake(XCB_KEY_PRESS, code);
}

void keyUp(unsigned int keysym)
{
    if (const uint8_t code = keycodeOf(keysym))
        fake(XCB_KEY_RELEASE, code);
}
#else
bool available()
{
    return false;
}
void moveTo(const QPoint &) {}
void press(int) {}
void release(int) {}
void keyDown(unsigned int) {}
void keyUp(unsigned int) {}
#endif

// Because each fake() waits for the server, the release always follows the press.
void key(unsigned int keysym)
{
    keyDown(keysym);
    keyUp(keysym);
}

} // namespace real_input
