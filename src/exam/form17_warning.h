#pragma once
// The five-minute warning of the examination clock.
#include "runtime/controls.h"
#include "runtime/form.h"

class Form17 : public Form {
    Q_OBJECT
public:
    explicit Form17(AppContext &app);

    vb::Label *Label1;
    vb::CommandButton *Command1;  // 关闭窗口

    void Command1_Click();
};
