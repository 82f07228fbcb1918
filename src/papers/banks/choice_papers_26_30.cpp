/*
 * Supplies choice papers 26 to 30, placed after papers 21 to 25.
 */
#include "papers/choice_bank.h"

std::span<const ChoicePaper> choicePapers26to30()
{
    return {};
}
