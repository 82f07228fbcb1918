#pragma once
// Grading of a quiz: the learner's 40 answer cells against an item's key.

#include "quiz/quiz_keys.h"

#include <QString>

#include <array>
#include <vector>

enum class RowMark { Right, Wrong, Unanswered };

// Background colours of the analysis window's number cells (&H00BBGGRR&).
constexpr unsigned int RightColour = 0x000000FF;       // red
constexpr unsigned int WrongColour = 0x0000FFFF;       // yellow
constexpr unsigned int UnansweredColour = 0x00FF80FF;  // pink
constexpr unsigned int UngradedColour = 0x00FF00FF;    // magenta, the design colour

constexpr int WeakBelow = 85;  // a chapter rate below this is weak

struct QuizGrade {
    std::vector<RowMark> marks;          // questions 1 .. count
    std::array<QString, 4> chapterNames; // empty beyond the item's groups
    std::array<QString, 4> rates;        // decimal digits, empty beyond the item's groups
    std::array<int, 4> rateValues{};     // 0 .. 100, 0 beyond the item's groups
    QString verdict;
};

unsigned int markColour(RowMark mark);

// Floor of right × 100 ÷ size.
int chapterRate(int right, int size);

QuizGrade gradeAnswers(const QuizAnswerKey &key, const std::array<QString, 40> &answers);
