#pragma once
// The main menu.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

class Form59 : public Form {
    Q_OBJECT
public:
    explicit Form59(AppContext &app);

    vb::Picture *Image1;  // background
    vb::CommandButton *Command1;  // 考试大纲
    vb::CommandButton *Command2;  // 同步训练
    vb::CommandButton *Command3;  // 测验评析
    vb::CommandButton *Command4;  // 模拟考试
    vb::CommandButton *Command7;  // 退出
    std::array<vb::Line *, 6> Line{};  // Line1 to Line5; index 0 unused
    vb::Label *Label2;
    vb::Label *Label5;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command7_Click();
    void Label2_Click();
    void Label5_Click();
};
