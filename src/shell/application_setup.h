#pragma once
// What the program sets on the application object before any window opens:
// its name, the one icon all windows show, its fonts, and how it allocates its
// large buffers. No display name: the window system would append it to every
// title bar, and the title bars show exactly their captions. Tests set up
// their application the same way.
class QApplication;

void setUpApplication(QApplication &application);
