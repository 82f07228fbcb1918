#pragma once
// The text prompt window 提示: one read-only text box with the reference answers.
#include "runtime/controls.h"
#include "runtime/form.h"

class QMenu;

class Form31 : public Form {
    Q_OBJECT
public:
    explicit Form31(AppContext &app);
    vb::TextBox *Text1;
    QMenu *popmenu;
};
