#include "shell/shell_texts.h"

// Filled in by the text author.
std::span<const char *const> introductionLines()
{
    return {};
}

std::span<const char *const> syllabusLines()
{
    return {};
}
