#pragma once
// The chapter study window: the six modules, their sections, the overview of
// the selected section, and the hand-over to the multiple-choice drill of
// that section. The drill windows read Optton and List1 live, so this window
// stays loaded, hidden, while a drill is open.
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
    vb::ListBox *List1;  // sections of the ticked module
    vb::Frame *Frame1;
    vb::TextBox *Text1;  // overview of the selected section
    vb::CommandButton *Command1;  // 本章节同步习题训练
    vb::CommandButton *Command3;  // 返回

    // The index of the ticked module option, testing 0, 2, 3, 4, 5, 6 in turn; -1 when none is ticked.
    int tickedModule() const;

    void Optton_Click(int index);
    void List1_Click();
    void Command1_Click();
    void Command3_Click();

protected:
    // The title-bar close goes back to the main menu, as "返回" does.
    void titleBarClose() override;
};
