#pragma once
// The hint window 提示: one label that the operation drills fill.
#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/spaced_text.h"

class Form30 : public Form {
    Q_OBJECT
public:
    explicit Form30(AppContext &app);
    vb::SpacedLabel *Label1;  // the hint, its lines clear of each other
};
