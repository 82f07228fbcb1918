/*
 * Supplies choice papers 36 to 40, the last part of papers 21 to 40.
 */
#include "papers/choice_bank.h"

std::span<const ChoicePaper> choicePapers36to40()
{
    return {};
}
