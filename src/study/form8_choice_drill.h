#pragma once
// The second multiple-choice drill window, for the modules Excel 2010的使用,
// PowerPoint 2010的使用 and 因特网基础与简单应用: the controls the other
// drill windows use, its load, its set choice, its type switch and "返回".
// Its question walker, answer check and analysis have no handlers yet.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

class Form8 : public Form {
    Q_OBJECT
public:
    explicit Form8(AppContext &app);
    void load() override;

    vb::Frame *Frame2;
    vb::Label *Label3;  // module caption of the drill
    vb::Line *Line1;
    vb::Label *Label4;  // section caption of the drill
    vb::Label *Label2;  // 习题类型
    vb::ComboBox *Combo3;  // drill type
    vb::ListBox *List1;  // sets
    vb::CommandButton *Command1;  // 分析
    vb::Frame *Frame1;
    vb::Label *Label1;  // prompt or stem
    std::array<vb::OptionButton *, 4> Optbutton{};
    vb::TextBox *Text1;  // verdict
    vb::Frame *Frame3;
    std::array<vb::CommandButton *, 2> cmd{};  // 上一题, 下一题
    vb::CommandButton *Command5;  // 返回

    void List1_Click();
    void Combo3_Click();
    void Command5_Click();

protected:
    // The title-bar close goes back to chapter study, as "返回" does.
    void closeEvent(QCloseEvent *event) override;
};
