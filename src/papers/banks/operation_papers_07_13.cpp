#include "papers/operation_bank.h"

// Filled in by the bank author.
std::span<const OperationPaper> operationPapers07to13()
{
    return {};
}
