#pragma once
// The fill-in drill window: one group of fill-in questions for the section
// that the drill-type switch hands over, walked one question at a time above
// an answer box. "评析" puts the typed answer beside the correct one; nothing
// is judged or kept.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

struct FillInGroup;

class Form5 : public Form {
    Q_OBJECT
public:
    explicit Form5(AppContext &app);
    void load() override;

    vb::Frame *Frame1;
    vb::Label *Label6;  // module caption of the drill
    vb::Line *Line1;
    vb::Label *Label3;  // section caption of the drill
    vb::Label *Label1;  // 习题类型
    vb::ComboBox *Combo3;  // drill type
    vb::ListBox *List1;  // sets (no Click handler)
    vb::Frame *Frame2;
    vb::Label *Label4;  // instruction line
    vb::Label *Label2;  // prompt or question
    vb::Label *Label5;  // 填写答案：
    vb::TextBox *Text1;  // the learner's answer
    vb::CommandButton *Command2;  // 评析
    vb::Frame *Frame3;
    std::array<vb::CommandButton *, 2> Command1{};  // 上一题, 下一题
    vb::CommandButton *Command3;  // 返回

    void Command1_Click(int index);
    void Command2_Click();
    void Combo3_Click();
    void Command3_Click();

    // The group that the two key captions select, or null.
    const FillInGroup *currentGroup() const;

    // Shown in place of the start prompt for a section without a group of its own.
    static QString noGroupNotice();

protected:
    // The title-bar close goes back to chapter study, as "返回" does.
    void titleBarClose() override;

private:
    void notify(const QString &text);
};
