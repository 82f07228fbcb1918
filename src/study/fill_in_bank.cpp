/*
 * Joins the six per-module fill-in lists into one bank and looks groups up in it by exact key.
 * fillInGroupFor first turns chapter study captions into the older keys. Questions and answers are
 * fetched by 1-based number, with null outside the range.
 */
#include "study/fill_in_bank.h"

#include "common/curriculum_names.h"

#include <vector>

std::span<const FillInGroup> fillInDrillBank()
{
    // Built once, on the first call, and then kept, so the returned span stays valid. The module
    // order here is the order findFillInGroup searches.
    static const std::vector<FillInGroup> all = [] {
        std::vector<FillInGroup> groups;
        for (auto range : {fillInGroupsBasics(), fillInGroupsWindows(), fillInGroupsWord(), fillInGroupsExcel(),
                           fillInGroupsPowerPoint(), fillInGroupsInternet()})
            groups.insert(groups.end(), range.begin(), range.end());
        return groups;
    }();
    return all;
}

const FillInGroup *findFillInGroup(std::string_view module, std::string_view section)
{
    for (const FillInGroup &group : fillInDrillBank()) {
        if (module == group.module && section == group.section)
            return &group;
    }
    return nullptr;
}

const FillInGroup *fillInGroupFor(std::string_view module, std::string_view section)
{
    const DrillKeyPair key = bankDrillKey(module, section);
    return findFillInGroup(key.module, key.section);
}

int questionCount(const FillInGroup &group)
{
    return int(group.questions.size());
}

namespace {
const char *at(std::initializer_list<const char *> texts, int k)
{
    // For example, with three texts, k = 3 returns the third, and k = 0 or k = 4 returns null.
    if (k < 1 || k > int(texts.size()))
        return nullptr;
    return texts.begin()[k - 1];
}
} // namespace

const char *fillInQuestion(const FillInGroup &group, int k)
{
    return at(group.questions, k);
}

const char *fillInAnswer(const FillInGroup &group, int k)
{
    return at(group.answers, k);
}
