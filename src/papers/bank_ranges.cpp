/*
 * Builds the four combined bank ranges by concatenating the smaller ranges in ascending paper
 * order.
 */
#include "papers/choice_bank.h"
#include "papers/operation_bank.h"

#include <vector>

namespace {
template <typename Paper>
std::vector<Paper> concat(std::initializer_list<std::span<const Paper>> ranges)
{
    // Empty ranges add nothing, so the result can hold fewer papers than its name suggests.
    std::vector<Paper> papers;
    for (auto range : ranges)
        papers.insert(papers.end(), range.begin(), range.end());
    return papers;
}
} // namespace

std::span<const ChoicePaper> choicePapers1to20()
{
    // Function-local statics are built once, on the first call. The spans they return point into
    // vectors that live until the program ends.
    static const std::vector<ChoicePaper> all =
        concat<ChoicePaper>({choicePapers01to07(), choicePapers08to13(), choicePapers14to20()});
    return all;
}

std::span<const ChoicePaper> choicePapers21to40()
{
    static const std::vector<ChoicePaper> all = concat<ChoicePaper>({
        choicePapers21to25(),
        choicePapers26to30(),
        choicePapers31to35(),
        choicePapers36to40(),
    });
    return all;
}

std::span<const OperationPaper> operationPapers1to25()
{
    static const std::vector<OperationPaper> all = concat<OperationPaper>(
        {operationPapers01to06(), operationPapers07to13(), operationPapers14to19(), operationPapers20to25()});
    return all;
}

std::span<const OperationPaper> operationPapers26to40()
{
    static const std::vector<OperationPaper> all =
        concat<OperationPaper>({operationPapers26to33(), operationPapers34to40()});
    return all;
}
