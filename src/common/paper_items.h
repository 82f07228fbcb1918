#pragma once
// The item table of the current mock paper: seven parallel tables indexed by
// item number 0 to 70. Slots 1 to 20 hold the multiple-choice questions,
// slots 21 to 25 the five operation sections. Alive for the whole run.

#include <QString>

#include <array>

struct PaperItems {
    static constexpr int Slots = 71;
    using Table = std::array<QString, Slots>;

    Table ItemStem;
    Table ItemOptionA;
    Table ItemOptionB;
    Table ItemOptionC;
    Table ItemOptionD;
    Table ItemAnswer;
    Table ItemExplanation;
};
