#pragma once
// What the two multiple-choice drill windows share: the same controls at each
// window's own places, the type list built on load, the answer check, the
// drill-type switch and the title-bar close that goes back to chapter study.
// Each window adds its own bank, set choice, walker, analysis and "返回".
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QLine>
#include <QRect>

#include <array>

struct ChoiceDrillSet;
struct DrillQuestion;

// Places and looks of a multiple-choice drill window, in twips and points.
struct ChoiceDrillLayout {
    QRect window;
    QRect frame2, label3, label4;
    QLine line1;
    double keyPoints;
    QRect label2, combo3, list1;
    QRect frame1, label1;
    double stemPoints;
    QRect text1, command1;
    unsigned int command1Colour;
    QRect firstOption;
    int optionStep;
    QRect frame3, previous, next, command5;
};

class ChoiceDrillWindow : public Form {
    Q_OBJECT
public:
    ChoiceDrillWindow(AppContext &app, const ChoiceDrillLayout &layout);
    void load() override;

    vb::Frame *Frame2;
    vb::Label *Label3;  // module caption of the drill
    vb::Line *Line1;
    vb::Label *Label4;  // section caption of the drill
    vb::Label *Label2;  // 习题类型
    vb::ComboBox *Combo3;  // drill type
    vb::ListBox *List1;  // sets
    vb::Frame *Frame1;
    vb::Label *Label1;  // prompt or stem
    vb::TextBox *Text1;  // verdict
    vb::CommandButton *Command1;  // 分析
    std::array<vb::OptionButton *, 4> Optbutton{};
    vb::Frame *Frame3;
    std::array<vb::CommandButton *, 2> cmd{};  // 上一题, 下一题
    vb::CommandButton *Command5;  // 返回

    virtual void List1_Click() = 0;
    virtual void cmd_Click(int index) = 0;
    virtual void Command1_Click() = 0;
    virtual void Command5_Click() = 0;
    // The answer check: "正确" when the right option is ticked, else "错误";
    // without a question on screen the verdict box keeps its text.
    void Optbutton_Click(int index);
    // The drill-type switch.
    void Combo3_Click();

    // The set that the captions and the set list name, or null.
    virtual const ChoiceDrillSet *currentSet() const = 0;
    // The question on display, or null.
    const DrillQuestion *currentQuestion() const;

protected:
    // The drill types this window offers for chapter study's selection.
    virtual QStringList drillTypes() = 0;
    // The title-bar close goes back to chapter study, as "返回" does.
    void titleBarClose() override;
};
