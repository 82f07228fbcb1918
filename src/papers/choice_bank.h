#pragma once
// Built-in multiple-choice sections of the mock papers.
//
// Each paper is 20 records in question order. Texts are UTF-8 literals stored
// exactly as shown to the learner (leading and trailing blanks included).
// An explanation is kept as its lines; joinExplanation() puts CR LF between
// consecutive lines only.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

struct ChoiceRecord {
    const char *stem;     // "1.…（   ）…": own number, a point, the question with its gap
    const char *optionA;  // "(A)…" or "(A) …"
    const char *optionB;
    const char *optionC;
    const char *optionD;
    const char *key;      // exactly one of "A" "B" "C" "D"
    std::initializer_list<const char *> explanation;  // one or more lines
};

struct ChoicePaper {
    const char *label;  // "第1套" …
    std::initializer_list<ChoiceRecord> records;  // 20 records, question 1 first
};

// Bank ranges, each in ascending paper order.
std::span<const ChoicePaper> choicePapers01to07();
std::span<const ChoicePaper> choicePapers08to13();
std::span<const ChoicePaper> choicePapers14to20();
std::span<const ChoicePaper> choicePapers31to35();
std::span<const ChoicePaper> choicePapers36to40();

// Papers 1 to 20 in ascending order (the papers the first loader holds).
std::span<const ChoicePaper> choicePapers1to20();

// Exact label comparison: no trimming, no case folding, no number parsing.
const ChoicePaper *findChoicePaper(std::span<const ChoicePaper> papers, std::string_view label);

std::string joinExplanation(const ChoiceRecord &record);
