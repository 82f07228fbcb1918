#pragma once
// The second multiple-choice drill window: the Excel, PowerPoint and internet
// modules. Chapter study hands it a module and a section; the learner walks the
// section's set, has each choice judged at once and reads its explanation.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

struct ChoiceDrillSet;
struct DrillQuestion;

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
    vb::Frame *Frame1;
    vb::Label *Label1;  // prompt or stem
    vb::TextBox *Text1;  // verdict
    vb::CommandButton *Command1;  // 分析
    std::array<vb::OptionButton *, 4> Optbutton{};
    vb::Frame *Frame3;
    std::array<vb::CommandButton *, 2> cmd{};  // 上一题, 下一题
    vb::CommandButton *Command5;  // 返回

    void List1_Click();
    void Combo3_Click();
    void cmd_Click(int index);
    void Optbutton_Click(int index);
    void Command1_Click();
    void Command5_Click();

    // The set that the captions and the set list name, or null.
    const ChoiceDrillSet *currentSet() const;
    // The question on display, or null.
    const DrillQuestion *currentQuestion() const;

    // Shown in place of the start prompt for a section without a set of its own.
    static QString noSetNotice();

protected:
    // The title-bar close goes back to chapter study, as "返回" does.
    void closeEvent(QCloseEvent *event) override;

private:
    void notify(const QString &text);
};
