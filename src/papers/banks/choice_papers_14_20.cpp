#include "papers/choice_bank.h"

// Filled in by the bank author.
std::span<const ChoicePaper> choicePapers14to20()
{
    return {};
}
