#pragma once
// The line breaks a one-line box stops at.
#include <QString>

// CR, LF, next line, vertical tab, form feed, line or paragraph separator.
bool isLineBreak(char32_t c);

// The text up to its first line break (all of it when it has none).
QString firstLineOf(const QString &text);
