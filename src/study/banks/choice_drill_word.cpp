#include "study/choice_drill_bank.h"

// Multiple-choice drill sets of the module Word 2010的使用.

std::span<const ChoiceDrillSet> choiceDrillSetsWord()
{
    return {};
}
