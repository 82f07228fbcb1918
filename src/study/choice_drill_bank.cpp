/*
 * Joins the per-module multiple-choice sets into one bank and answers lookups on it: a set by its
 * exact three-part key, a question by its 1-based number, and an analysis as one CR LF text.
 */
#include "study/choice_drill_bank.h"

#include "common/text_join.h"

#include <vector>

const char *const ChoiceOnlyEnd =
    "本套选择题已做完！如果想重做，请单击“上一题”按钮。单击“返回”按钮可选择其它章节进行训练。";
const char *const WithOperationEnd =
    "本套选择题已做完！，如果想重做，请单击“上一题”按钮。单击“习题类型”下的三角按钮可选择“操作题”习题类型进行训练。";

std::span<const ChoiceDrillSet> form6DrillBank()
{
    // Built once, on the first call, and kept for the program's life, so the returned span stays
    // valid. Sets go in the order Basics, System, Word, which is the order findChoiceDrillSet
    // searches.
    static const std::vector<ChoiceDrillSet> all = [] {
        std::vector<ChoiceDrillSet> sets;
        for (auto range : {choiceDrillSetsBasics(), choiceDrillSetsSystem(), choiceDrillSetsWord()})
            sets.insert(sets.end(), range.begin(), range.end());
        return sets;
    }();
    return all;
}

const ChoiceDrillSet *findChoiceDrillSet(std::span<const ChoiceDrillSet> bank, std::string_view module,
                                         std::string_view section, int setIndex)
{
    for (const ChoiceDrillSet &set : bank) {
        if (module == set.module && section == set.section && setIndex == set.setIndex)
            return &set;
    }
    return nullptr;
}

int questionCount(const ChoiceDrillSet &set)
{
    return int(set.questions.size());
}

const DrillQuestion *questionOf(const ChoiceDrillSet &set, int number)
{
    // Number n sits at offset n − 1: in a set of 5, number 5 gives begin()+4, and 0 or 6 gives
    // null.
    if (number < 1 || number > questionCount(set))
        return nullptr;
    return set.questions.begin() + (number - 1);
}

std::string joinAnalysis(const DrillQuestion &question)
{
    return joinCrLf(question.analysis);
}
