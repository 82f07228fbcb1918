#pragma once
// The multiple-choice section window of the mock examination. Question
// navigation, the answer card and the recording of answers are still to come.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

class QMenu;

class Form11 : public Form {
    Q_OBJECT
public:
    explicit Form11(AppContext &app);
    void load() override;

    vb::TextBox *Text1;  // the question
    std::array<vb::OptionButton *, 4> Option1{};
    vb::Label *Label1;  // feedback
    vb::CommandButton *Command1;  // 试题评析
    QMenu *popmenu;

    // Shows question n of the item table.
    void showQuestion(int n);
    void Option1_Click(int index);
};
