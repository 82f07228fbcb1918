#include "papers/operation_bank.h"

// Filled in by the bank author.
std::span<const OperationPaper> operationPapers14to19()
{
    return {};
}
