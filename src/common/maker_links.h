#pragma once
// The maker's web-site and mail links shown on the welcome window and the main menu.
#include "runtime/controls.h"

class AppContext;
struct MakerInfo;

vb::Label *makeWebLink(QWidget *parent, const MakerInfo &maker, int x, int y, int w, int h, unsigned int textColour);
vb::Label *makeMailLink(QWidget *parent, const MakerInfo &maker, int x, int y, int w, int h, unsigned int textColour);

// Opens the web site maximised, with no parent window.
void openMakerWebSite(AppContext &app);
// Opens a new message to the contact address, hidden, with the given window as parent.
void openMakerMail(AppContext &app, QWidget *parent);
