#include "papers/operation_bank.h"

// Operation sections of mock papers 34 to 40. Each section lists its buffer
// lines with the index they are staged at, then the inclusive range that is
// joined into the section text.

std::span<const OperationPaper> operationPapers34to40()
{
    return {};
}
