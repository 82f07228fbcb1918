#pragma once
// Built-in multiple-choice drill sets. A set is keyed by module, section and,
// where a section has several sets, the set index; its questions are numbered
// 1 to n by position. Texts are stored exactly as shown (blanks included).

#include <array>
#include <span>
#include <string_view>

struct ChoiceDrillQuestion {
    const char *stem;                    // "1.…（）…"
    std::array<const char *, 4> options; // "(A)…" to "(D)…"
    int answer;                          // index of the right option button, 0 = (A)
    const char *explanation;             // one line
};

struct ChoiceDrillSet {
    const char *module;
    const char *section;
    int setIndex;  // -1: any set index
    std::span<const ChoiceDrillQuestion> questions;
    const char *endText;
};

// The sets of the second multiple-choice drill window, in lookup order.
std::span<const ChoiceDrillSet> secondDrillSets();

// The first set whose keys equal the captions exactly and whose set index
// matches; nullptr when none does.
const ChoiceDrillSet *findDrillSet(std::span<const ChoiceDrillSet> sets, std::string_view module,
                                   std::string_view section, int setIndex);

// Question k (1-based) of a set, or nullptr outside 1..n.
const ChoiceDrillQuestion *drillQuestion(const ChoiceDrillSet *set, int k);
