#pragma once
// The multiple-choice section window of the mock examination: the question on
// display, its four options, the answer card of twenty numbered cells, the
// position field and the hot spots over the drawn previous, next and
// end-of-section buttons. A click on an option records the answer in the
// answer card, the answer-progress window and the grading window, and in
// training judges it at once.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

class QMenu;

class Form11 : public Form {
    Q_OBJECT
public:
    explicit Form11(AppContext &app);
    void load() override;

    QWidget *Frame1;  // holds every control
    vb::Picture *Image1;  // the drawn client screen
    vb::Label *Label1;    // white panel over the drawn sample question
    vb::Circle *Shape1;   // green disc behind the number
    vb::Label *Label8;    // examinee's name
    vb::Label *Label7;    // ticket number
    vb::Label *Label6;    // subject
    vb::Label *Label2;    // number of the question on display
    std::array<vb::ClickArea *, 2> Image2{};  // 上一题, 下一题
    vb::Label *Label4;    // position "1/20" to "20/20"
    vb::ClickArea *Image3;  // 结束选择题
    vb::Label *Label5;    // feedback
    vb::TextBox *Text1;   // the stem
    std::array<vb::OptionButton *, 4> Option1{};
    vb::Frame *Frame2;    // the answer card
    std::array<vb::Label *, 21> Label3{};   // answer-card numbers 1 to 20 (index 0 unused)
    std::array<vb::Circle *, 21> Shape2{};  // answer-card circles 1 to 20 (index 0 unused)
    vb::CommandButton *Command1;  // 试题评析
    QMenu *popmenu;

    void Label3_Click(int k);
    void Image2_Click(int index);
    void Image3_Click();
    void Command1_Click();
    void Option1_Click(int index);

    // Shows question k (1 to 20) without clearing first.
    void showQuestion(int k);
    // The examination has ended: the questions stay readable, the options
    // show disabled and take no answer.
    void takeNoMoreAnswers();

private:
    void clearQuestion();
    // The letter of the first ticked option, or "" when none is ticked.
    QString tickedLetter() const;
};
