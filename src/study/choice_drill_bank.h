#pragma once
// Built-in multiple-choice drill sets of chapter study.
//
// A set is keyed by module caption, section caption and set index, compared
// exactly (whole string, case-sensitive, no trimming). Its questions are
// numbered 1 to N in order; every text is stored exactly as shown, leading
// and trailing blanks included. The key is the index 0 to 3 of the right
// option, 0 being the "(A)" option. An analysis is kept as its lines and
// joined by CR LF between consecutive lines only.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

struct DrillQuestion {
    const char *stem;     // "1.…（）…": own number, a point, the question
    const char *optionA;  // "(A) …" or "(A)…"
    const char *optionB;
    const char *optionC;
    const char *optionD;
    int key;              // 0 to 3
    std::initializer_list<const char *> analysis;  // one or more lines
};

struct ChoiceDrillSet {
    const char *module;
    const char *section;
    int setIndex;
    std::initializer_list<DrillQuestion> questions;  // question 1 first
    const char *endText;  // shown after the last question
};

// End of a set whose section offers multiple choice only.
extern const char *const ChoiceOnlyEnd;
// End of a set whose section also offers operation tasks.
extern const char *const WithOperationEnd;

// The sets of the first multiple-choice drill window, in search order.
std::span<const ChoiceDrillSet> choiceDrillSetsBasics();  // 计算机基础知识
std::span<const ChoiceDrillSet> choiceDrillSetsSystem();  // 计算机系统
std::span<const ChoiceDrillSet> choiceDrillSetsWord();    // Word 2010的使用
std::span<const ChoiceDrillSet> form6DrillBank();

// The first set whose key equals all three parts, or null.
const ChoiceDrillSet *findChoiceDrillSet(std::span<const ChoiceDrillSet> bank, std::string_view module,
                                         std::string_view section, int setIndex);

int questionCount(const ChoiceDrillSet &set);
// Question n (1 to N) of the set, or null for any other number.
const DrillQuestion *questionOf(const ChoiceDrillSet &set, int number);

std::string joinAnalysis(const DrillQuestion &question);
