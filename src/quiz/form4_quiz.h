#pragma once
// The first quiz window. The question walker, answer strip and grading are
// still to come; it offers the quiz items and leads back to the main menu.
#include "runtime/controls.h"
#include "runtime/form.h"

class Form4 : public Form {
    Q_OBJECT
public:
    explicit Form4(AppContext &app);
    void load() override;

    vb::ComboBox *Combo1;  // quiz item
    vb::CommandButton *Command5;  // 返回

    void Command5_Click();
};
