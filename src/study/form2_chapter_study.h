#pragma once
// The chapter study window: modules, their sections and the section overviews.
// The drill hand-over and the module and section contents are still to come.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

class Form2 : public Form {
    Q_OBJECT
public:
    explicit Form2(AppContext &app);
    void load() override;

    vb::Frame *Frame2;
    vb::Frame *Frame3;
    std::array<vb::OptionButton *, 7> Optton{};  // indexes 0, 2 to 6; no 1
    vb::Frame *Frame5;
    vb::ListBox *List1;
    vb::Frame *Frame1;
    vb::TextBox *Text1;
    vb::CommandButton *Command1;
    vb::CommandButton *Command3;  // 返回

    void Command3_Click();
};
