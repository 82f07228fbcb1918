#pragma once
// The first quiz window: items 计算机基础知识, 计算机系统 and Word 2010的使用;
// the other three names of its list go to the second quiz window.
#include "quiz/quiz_window.h"

class Form4 : public QuizWindow {
    Q_OBJECT
public:
    explicit Form4(AppContext &app);
    // The items of the drop-down list, in order.
    static const std::initializer_list<const char *> ListEntries;
    void load() override;

    // The window's own question number.
    qint16 QuestionNo = 0;

    int questionNo() const override { return QuestionNo; }
    void setQuestionNo(int n) override { QuestionNo = qint16(n); }
    std::span<const QuizItem> items() const override;

    void Combo1_Click() override;
    void Command2_Click() override;
};
