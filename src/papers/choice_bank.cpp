#include "papers/choice_bank.h"

#include "common/text_join.h"


const ChoicePaper *findChoicePaper(std::span<const ChoicePaper> papers, std::string_view label)
{
    for (const ChoicePaper &paper : papers) {
        if (label == paper.label)
            return &paper;
    }
    return nullptr;
}

std::string joinExplanation(const ChoiceRecord &record)
{
    return joinCrLf(record.explanation);
}
