#pragma once
// The fill-in drill window: the controls the other drill windows use, its
// load, its type switch and "返回". The question walker and the review of
// the answers have no handlers yet.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

class Form5 : public Form {
    Q_OBJECT
public:
    explicit Form5(AppContext &app);
    void load() override;

    vb::Frame *Frame2;
    vb::Label *Label6;  // module caption of the drill
    vb::Line *Line1;
    vb::Label *Label3;  // section caption of the drill
    vb::Label *Label1;  // 习题类型
    vb::ComboBox *Combo3;  // drill type
    vb::ListBox *List1;  // sets (no Click handler)
    vb::Frame *Frame1;
    vb::Label *Label2;  // prompt or question
    vb::Label *Label4;  // 你的答案
    vb::TextBox *Text1;  // the learner's answer
    vb::CommandButton *Command2;  // 评析
    vb::Frame *Frame3;
    std::array<vb::CommandButton *, 2> Command1{};  // 上一题, 下一题
    vb::CommandButton *Command3;  // 返回

    void Combo3_Click();
    void Command3_Click();

protected:
    // The title-bar close goes back to chapter study, as "返回" does.
    void closeEvent(QCloseEvent *event) override;
};
