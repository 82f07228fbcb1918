#include "study/choice_drill_bank.h"

// Multiple-choice drill sets of the module 计算机系统.

std::span<const ChoiceDrillSet> choiceDrillSetsSystem()
{
    return {};
}
