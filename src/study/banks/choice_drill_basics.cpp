#include "study/choice_drill_bank.h"

// Multiple-choice drill sets of the module 计算机基础知识.

std::span<const ChoiceDrillSet> choiceDrillSetsBasics()
{
    return {};
}
