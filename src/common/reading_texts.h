#pragma once
// The fixed texts of the introduction and syllabus windows, one entry per line.
#include <span>

std::span<const char *const> introductionLines();  // 257 lines
std::span<const char *const> syllabusLines();      // 67 lines
