#pragma once
// The second quiz window: items Excel2003的使用, PowerPoint2003的使用 and
// 因特网的初步知识和简单应用; the other three names of its list go to the
// first quiz window. Its question number is the shared current question number.
#include "quiz/quiz_window.h"

class Form29 : public QuizWindow {
    Q_OBJECT
public:
    explicit Form29(AppContext &app);
    // The items of the drop-down list, in order.
    static const std::initializer_list<const char *> ListEntries;
    void load() override;

    int questionNo() const override;
    void setQuestionNo(int n) override;
    std::span<const QuizItem> items() const override;

    void Combo1_Click() override;
    void Command2_Click() override;
};
