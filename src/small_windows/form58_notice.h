#pragma once
// The notice window 提示 with its 关闭 button.
#include "runtime/controls.h"
#include "runtime/form.h"

class Form58 : public Form {
    Q_OBJECT
public:
    explicit Form58(AppContext &app);
    vb::Label *Label1;
    vb::CommandButton *Command1;
    void Command1_Click();
};
