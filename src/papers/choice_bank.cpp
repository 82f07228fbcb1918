/*
 * Looks up choice papers by label and joins explanation lines.
 */
#include "papers/choice_bank.h"

#include "common/text_join.h"
#include "papers/bank_lookup.h"

// The first paper whose label matches wins; nullptr when none matches.
const ChoicePaper *findChoicePaper(std::span<const ChoicePaper> papers, std::string_view label)
{
    return findByLabel(papers, label);
}

std::string joinExplanation(const ChoiceRecord &record)
{
    return joinCrLf(record.explanation);
}
