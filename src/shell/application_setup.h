#pragma once
// What the program sets on the application object before any window opens:
// its name, icon and fonts, and how it allocates its large buffers. No display name: the window system would append
// it to every title bar, and the title bars show exactly their captions.
class QApplication;

void setUpApplication(QApplication &application);
