#pragma once
#include <span>
#include <string_view>

// The paper of a bank whose label equals the text exactly: no trimming, no
// case folding, no number parsing.
template <typename Paper> const Paper *findByLabel(std::span<const Paper> papers, std::string_view label)
{
    for (const Paper &paper : papers) {
        if (label == paper.label)
            return &paper;
    }
    return nullptr;
}
