#pragma once
// Keeps a strip of the screen for a window that stays at a screen edge, the
// way a panel does: maximised windows of other programs (the office suite)
// then sit beside it instead of under it. On X11 this is the window's
// _NET_WM_STRUT_PARTIAL (and _NET_WM_STRUT) property; on other platforms, and
// when the program was built without the X libraries, it does nothing.
class QWidget;

// Reserves the band from the top of the screen down to the window's bottom
// edge, as wide as the window. Call it again when the window moves.
void reserveTopStrip(QWidget *window);
// Gives the band back.
void releaseStrip(QWidget *window);
// What reserveTopStrip() asks of the window system for this window: left,
// right, top, bottom, then the start and end of each edge's band, in pixels.
// Exposed for the tests; all zero when nothing is reserved.
struct StripReservation {
    unsigned int values[12];
};
StripReservation topStripOf(const QWidget *window);
