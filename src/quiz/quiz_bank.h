#pragma once
// Built-in questions of the six quiz items, three served by each quiz window.
//
// A question is its stem and its four options, stored exactly as shown: the
// stem begins with its own number and a point ("1.…"), each option with
// "(A)" to "(D)", in most questions followed by one blank; trailing blanks
// belong to the texts. The answer letters live with the grading, not here.

#include <QString>

#include <span>

struct QuizQuestion {
    const char *stem;
    const char *optionA;
    const char *optionB;
    const char *optionC;
    const char *optionD;
};

struct QuizItem {
    const char *name;  // compared exactly
    std::span<const QuizQuestion> questions;  // question 1 first
    int count() const { return int(questions.size()); }
    // Question `number` (1 to count), or null.
    const QuizQuestion *question(int number) const;
};

// The questions of each item, in question order.
std::span<const QuizQuestion> quizBasicsQuestions();      // 计算机基础知识
std::span<const QuizQuestion> quizSystemQuestions();      // 计算机系统
std::span<const QuizQuestion> quizWordQuestions();        // Word 2010的使用
std::span<const QuizQuestion> quizExcelQuestions();       // Excel2003的使用
std::span<const QuizQuestion> quizPowerPointQuestions();  // PowerPoint2003的使用
std::span<const QuizQuestion> quizInternetQuestions();    // 因特网的初步知识和简单应用

// The items of the first quiz window ("计算机基础知识", "计算机系统",
// "Word 2010的使用") and of the second ("Excel2003的使用",
// "PowerPoint2003的使用", "因特网的初步知识和简单应用"), in the order the
// windows compare them.
std::span<const QuizItem> firstWindowQuizItems();
std::span<const QuizItem> secondWindowQuizItems();

// The item of `items` that the text names: compared exactly, after a current
// module name has been taken as its older one (olderCurriculumName). Null when
// none matches.
const QuizItem *findQuizItem(std::span<const QuizItem> items, const QString &text);

// Question `number` of the item named `itemName`, looked up among all six items
// in the same way; null for an unknown name or a number outside 1 to the count.
const QuizQuestion *findQuizQuestion(const QString &itemName, int number);
