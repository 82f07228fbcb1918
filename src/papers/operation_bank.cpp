/*
 * Looks up operation papers by label and joins buffer-line texts.
 */
#include "papers/operation_bank.h"

#include "common/text_join.h"
#include "papers/bank_lookup.h"

// The first paper whose label matches wins; nullptr when none matches.
const OperationPaper *findOperationPaper(std::span<const OperationPaper> papers, std::string_view label)
{
    return findByLabel(papers, label);
}

// Three texts give two CR LF pairs; one text is returned unchanged.
std::string joinBufferLine(const BufferLine &line)
{
    return joinCrLf(line.texts);
}
