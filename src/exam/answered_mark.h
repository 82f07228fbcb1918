#pragma once
// The look of an answered question cell: a red number on a green square in a
// filled green disc. The four writes are always made in the same order; a cell
// counts as answered exactly when its number's back colour is pure green.
#include "runtime/controls.h"

constexpr unsigned int AnsweredNumberColor = 0x000000FF;  // red
constexpr unsigned int AnsweredGreen = 0x0000FF00;

void putAnsweredMark(vb::Label *number, vb::Circle *circle);
bool hasAnsweredMark(const vb::Label *number);
