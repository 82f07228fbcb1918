#pragma once
// The mock-examination mode chooser. Its option buttons are the examination
// mode for the whole run: Option1[0] ticked means training.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

class Form21 : public Form {
    Q_OBJECT
public:
    explicit Form21(AppContext &app);
    void load() override;

    vb::Frame *Frame3;
    vb::Frame *Frame4;
    vb::Label *Label1;
    vb::Label *Label3;
    vb::Frame *Frame1;
    std::array<vb::OptionButton *, 2> Option1{};
    vb::Label *Label2;
    vb::CommandButton *Command4;  // 确定
    vb::CommandButton *Command1;  // 返回

    void Option1_Click(int index);
    void Command4_Click();
    void Command1_Click();
    void Label2_Click();
};
