#pragma once
// The quiz analysis window: the graded item, the learner's and the correct
// letter of every question with its number cell coloured by the result, the
// correct rate of each chapter and the verdict. A click on a question number
// shows the review of that question below the result.

#include "quiz/quiz_keys.h"
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QPlainTextEdit>

#include <array>

// A read-only text area for the review of one question, tall enough for the
// longest review.
class ReviewDisplay : public vb::PlainBox {
    Q_OBJECT
public:
    ReviewDisplay(QWidget *parent, int x, int y, int width, int height);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);  // 0 left, 1 right, 2 centred
    void setFontSize(double points);
    void setFontName(const QString &name);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

private:
    void applyAlignment();
    int m_alignment = 0;
    QString m_caption;
};

class Form3 : public Form {
    Q_OBJECT
public:
    explicit Form3(AppContext &app);

    vb::Frame *Frame1;
    vb::Label *Label1;  // 本次测验评析章节：
    vb::Label *Label2;  // title cell: the graded item

    vb::Frame *Frame3;
    vb::Label *Label8;    // 题号
    vb::Label *Label10;   // 你选择的答案
    vb::Label *Label104;  // 本题正确答案
    // Cells of question q at index q - 1.
    std::array<vb::Label *, 40> numberCell{};
    std::array<vb::Label *, 40> learnerCell{};
    std::array<vb::Label *, 40> correctCell{};

    vb::Label *Label105;  // legend
    QWidget *Line1;
    QWidget *Line2;

    vb::Label *Label150;  // 测验结果
    vb::Label *Label151;
    vb::Label *Label152;
    vb::Label *Label181;
    vb::Label *Label182;
    std::array<vb::Label *, 4> chapterName{};  // Label153 .. Label156
    std::array<vb::Label *, 4> chapterRate{};  // Label157 .. Label160

    vb::Label *Label139;  // 结论
    vb::TextBox *Text1;   // the verdict

    ReviewDisplay *Review;
    vb::CommandButton *Command5;  // 返回

    void Command5_Click();
    // Click of the number cell of question q.
    void NumberCell_Click(int q);

    // The number cell's background, as &H00BBGGRR&.
    unsigned int numberColour(int q) const;
    void setNumberColour(int q, unsigned int bbggrr);
};

// "评析" of a quiz window: grades the item named by itemText against the
// window's keys and shows the result in the analysis window. An empty name or
// one that names no item of the window brings a message and changes nothing;
// otherwise the quiz window is hidden, the analysis window shown and filled,
// and the quiz window unloaded.
void showQuizAnalysis(Form &quizWindow, QuizSide side, const QString &itemText, const std::array<QString, 40> &answers);
