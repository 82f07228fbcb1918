#pragma once
// The login window of the mock examination. The ticket check and the drawn
// client screen are still to come.
#include "runtime/controls.h"
#include "runtime/form.h"

class Form12 : public Form {
    Q_OBJECT
public:
    explicit Form12(AppContext &app);
    vb::TextBox *Text1;  // ticket number
};
