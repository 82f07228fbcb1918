#pragma once
// The way back to the main menu. The menu is the shell's, above every
// subsystem; the windows below it return there through this call alone.
class AppContext;

void showMainMenu(AppContext &app);
