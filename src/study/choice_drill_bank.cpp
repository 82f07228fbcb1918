#include "study/choice_drill_bank.h"

const ChoiceDrillSet *findDrillSet(std::span<const ChoiceDrillSet> sets, std::string_view module,
                                   std::string_view section, int setIndex)
{
    for (const ChoiceDrillSet &set : sets) {
        if (module == set.module && section == set.section && (set.setIndex < 0 || set.setIndex == setIndex))
            return &set;
    }
    return nullptr;
}

const ChoiceDrillQuestion *drillQuestion(const ChoiceDrillSet *set, int k)
{
    if (!set || k < 1 || k > static_cast<int>(set->questions.size()))
        return nullptr;
    return &set->questions[k - 1];
}
