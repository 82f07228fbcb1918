#pragma once
// The operation-task drill window: the controls the other drill windows use,
// its load, its set choice, its type switch and "返回". The task texts,
// hints, source documents and sample pictures are not built in yet.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

class Form7 : public Form {
    Q_OBJECT
public:
    explicit Form7(AppContext &app);
    void load() override;

    vb::Frame *Frame2;
    vb::Label *Label5;  // module caption of the drill
    vb::Line *Line1;
    vb::Label *Label4;  // section caption of the drill
    vb::Label *Label1;  // 习题类型
    vb::ComboBox *Combo3;  // drill type
    vb::ListBox *List1;  // sets
    vb::Frame *Frame1;
    vb::Label *Label3;  // task text
    std::array<vb::CommandButton *, 5> Command1{};  // "?" hints
    vb::CommandButton *Command2;  // 原文
    vb::CommandButton *Command3;  // 样张
    vb::CommandButton *Command8;  // 返回

    void List1_Click();
    void Combo3_Click();
    void Command8_Click();

protected:
    // The title-bar close goes back to chapter study, as "返回" does.
    void closeEvent(QCloseEvent *event) override;
};
