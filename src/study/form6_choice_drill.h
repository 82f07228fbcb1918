#pragma once
// The first multiple-choice drill window: the questions of one section of the
// modules 计算机基础知识, 计算机系统 and Word 2010的使用, walked with
// "上一题" and "下一题", each answer judged at once, the analysis shown in the
// review window; its type box switches to the operation drill.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

struct ChoiceDrillSet;
struct DrillQuestion;

class Form6 : public Form {
    Q_OBJECT
public:
    explicit Form6(AppContext &app);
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
    void cmd_Click(int index);
    void Optbutton_Click(int index);
    void Command1_Click();
    void Combo3_Click();
    void Command5_Click();

protected:
    // The title-bar close goes back to chapter study, as "返回" does.
    void closeEvent(QCloseEvent *event) override;

private:
    // The set of this drill's module, section and set index, or null.
    const ChoiceDrillSet *currentSet() const;
    // The question on screen, or null.
    const DrillQuestion *currentQuestion() const;
    void tell(const QString &text);
};
