#pragma once
// The learner's own mouse and keys on a real display: each press, move and
// release goes to the X server, which hands it back through the window system
// as it hands a learner's, so that grabs, drags and the program's event loop
// all take part; it arrives once the program's loop runs. Only on the X
// platform (tests run by on_screen.sh); elsewhere available() is false.
#include <QPoint>

namespace real_input {

bool available();

// Moves the pointer to a place on the screen.
void moveTo(const QPoint &global);
// Presses or releases a mouse button (1 left, 2 middle, 3 right).
void press(int button = 1);
void release(int button = 1);
// Presses or releases a key, by its X key symbol (XK_Escape and so on).
void keyDown(unsigned int keysym);
void keyUp(unsigned int keysym);
void key(unsigned int keysym);

} // namespace real_input
