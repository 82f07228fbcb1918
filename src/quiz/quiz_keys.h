#pragma once
// Answer keys and chapter groups of the six quiz items, three per quiz window.
// The grading compares a window's item text exactly with its three names, in
// the order they are held here.

#include <QString>

#include <array>
#include <span>

struct ChapterGroup {
    const char *name;  // written into the analysis window and into the verdict
    int first;         // first question number of the chapter
    int last;          // last question number, inclusive
    constexpr int size() const { return last - first + 1; }
};

struct QuizAnswerKey {
    const char *item;        // exact item name
    int count;               // graded questions 1 .. count
    const char *letters;     // one capital "A" to "D" per question, question 1 first
    int groupCount;          // 3 or 4
    std::array<ChapterGroup, 4> groups;  // consecutive, covering 1 .. count
};

enum class QuizSide { First, Second };  // Form4, Form29

// The three items of a quiz window, in the order the grading tries them.
std::span<const QuizAnswerKey> quizAnswerKeys(QuizSide side);

// Exact comparison of the whole text; null when no item of that window has the name.
const QuizAnswerKey *findQuizAnswerKey(QuizSide side, const QString &item);
