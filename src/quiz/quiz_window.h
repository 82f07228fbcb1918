#pragma once
// The layout and behaviour that the two quiz windows share: the item box,
// the question label with four option buttons, the question walker
// ("上一题", "下一题"), the answer strip of 40 cells, "评析" and "返回".
// Form4 and Form29 differ in their places and colours, their items, where
// their question number lives and the window they hand other items to.
#include "quiz/quiz_bank.h"
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>
#include <memory>
#include <span>

// The 40 number cells and 40 answer cells at the foot of a quiz window. Cell
// q (1 to 40) of the answers holds "" or one of "A" to "D".
class AnswerStrip {
public:
    static constexpr int Cells = 40;
    explicit AnswerStrip(QWidget *frame);

    vb::Label *Label8;   // 题号
    vb::Label *Label10;  // 答案
    vb::Label *numberCell(int q) const { return m_numbers[std::size_t(q - 1)]; }
    vb::Label *answerCell(int q) const { return m_answers[std::size_t(q - 1)]; }
    QString answer(int q) const { return answerCell(q)->caption(); }
    void setAnswer(int q, const QString &letter) { answerCell(q)->setCaption(letter); }
    void clear();

private:
    std::array<vb::Label *, Cells> m_numbers{};
    std::array<vb::Label *, Cells> m_answers{};
};

class QuizWindow : public Form {
    Q_OBJECT
public:
    // Where the two windows' layouts differ.
    struct Layout {
        int x, y, width, height;
        Border border;
        int frame1X, frame1Width;
        QColor questionBack;  // Label1
        QColor optionBack;    // Optbutton(0) to (3)
        int frame4X, frame4Width;
        int nextX;  // cmd(1)
        int command1X, command1Y, command1Width, command1Height;
        unsigned int command1Colour;
    };

    static QString startPrompt();   // 提示：请单击“下一题”按钮开始测验
    static QString designNotice();  // the question label's design caption
    static QString optionPrompt(int index);  // （A）第一个答案 …
    static QString firstMessage();  // 请单击“下一题”按钮
    static QString endMessage();    // 本部分测试完毕！…

    vb::Frame *Frame1;
    vb::Label *Label2;
    vb::ComboBox *Combo1;  // the quiz item
    vb::Frame *Frame2;
    vb::Label *Label1;  // the question
    std::array<vb::OptionButton *, 4> Optbutton{};
    vb::Frame *Frame4;
    std::array<vb::CommandButton *, 2> cmd{};  // 上一题, 下一题
    vb::Frame *Frame3;
    std::unique_ptr<AnswerStrip> strip;
    vb::CommandButton *Command1;  // 评析
    vb::CommandButton *Command2;  // 返回

    // The window's current question number; 0 before the first question.
    virtual int questionNo() const = 0;
    virtual void setQuestionNo(int n) = 0;
    // The items this window serves, in the order they are compared.
    virtual std::span<const QuizItem> items() const = 0;
    // The item the box names now, or null.
    const QuizItem *currentItem() const;

    // Writes the item box's text (no item choice), showing its beginning.
    void setItemText(const QString &text);
    // Start prompt, option prompts and an empty strip.
    void prepare();

    // The item choice: a pick from the item list.
    virtual void Combo1_Click() = 0;
    void Optbutton_Click(int index);
    void cmd_Click(int index);
    void Command1_Click();
    // 返回
    virtual void Command2_Click() = 0;

protected:
    QuizWindow(AppContext &app, const Layout &layout);
    // Adds the six names to the item box.
    void fillItemList(std::initializer_list<const char *> names);
    // The item is one of this window's own (exact name).
    bool ownsItem(const QString &name) const;

    // Unloads the analysis window and both quiz windows and shows the main menu.
    void backToMenu();

private:
    // A box with the text; false when this window was unloaded while it was up.
    [[nodiscard]] bool tell(const QString &text);
};
