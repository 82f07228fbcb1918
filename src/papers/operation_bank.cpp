#include "papers/operation_bank.h"

#include "common/text_join.h"


const OperationPaper *findOperationPaper(std::span<const OperationPaper> papers, std::string_view label)
{
    for (const OperationPaper &paper : papers) {
        if (label == paper.label)
            return &paper;
    }
    return nullptr;
}

std::string joinBufferLine(const BufferLine &line)
{
    return joinCrLf(line.texts);
}
