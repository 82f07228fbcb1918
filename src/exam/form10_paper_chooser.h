#pragma once
// The examination introduction and paper chooser. The text of Combo1 is the
// current paper for the whole program.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

class Form10 : public Form {
    Q_OBJECT
public:
    explicit Form10(AppContext &app);
    void load() override;

    vb::Label *Label1;
    vb::TextBox *Text1;  // the introduction
    vb::Frame *Frame2;
    vb::Frame *Frame1;
    vb::Label *Label5;
    vb::Label *Label6;
    vb::Frame *Frame3;
    vb::ComboBox *Combo1;  // the current paper
    vb::CommandButton *Command2;  // 确定
    vb::CommandButton *Command1;  // 返回
    std::array<vb::Line *, 9> Line{};  // Line1 to Line8; index 0 unused
    vb::Label *Label3;
    vb::Label *Label4;

    void Command2_Click();
    void Command1_Click();
};
