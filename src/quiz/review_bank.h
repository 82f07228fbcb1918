#pragma once
// Reviews of the quiz questions: for six items under their older names and
// each question number 1 to 40, the question's stem, its options on two or
// four lines and the correct answer. Numbers at which an item has no question
// hold a text without a visible character instead.
//
// Most options repeat a quiz question's options word for word; such a record
// names that question instead of holding its own option lines.

#include <initializer_list>
#include <span>

// How options taken from a quiz question are touched.
enum class OptionTouch {
    None,
    DropFinalPoint,  // an option's closing "." is left out
    PointAfterAB,    // options A and B end with "."
};

struct ReviewRecord {
    const char *stem;  // own number, a point, the question; for an entry without a question its whole text
    char answer;       // 'A' to 'D'; 0 for an entry without a question
    int optionLines;   // 2 (A and B, C and D) or 4 (one option each)
    std::initializer_list<const char *> lines;  // own option lines, or none: the options of the quiz question below
    const char *quizItem = nullptr;             // item of the quiz question lending its options
    int quizNumber = 0;
    OptionTouch touch = OptionTouch::None;
};

struct ReviewItem {
    const char *name;                      // compared exactly
    std::span<const ReviewRecord> records; // 40 records, question 1 first
};

// "计算机基础知识", "WindowsXP操作系统", "Word2003的使用"
std::span<const ReviewItem> firstReviewItems();
// "Excel2003的使用", "PowerPoint2003的使用", "因特网的初步知识和简单应用"
std::span<const ReviewItem> secondReviewItems();
