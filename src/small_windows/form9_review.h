#pragma once
// The review window 习题评析: one read-only text box that other windows fill.
#include "runtime/controls.h"
#include "runtime/form.h"

class QMenu;

class Form9 : public Form {
    Q_OBJECT
public:
    explicit Form9(AppContext &app);
    vb::TextBox *Text1;
    QMenu *popmenu;
};
