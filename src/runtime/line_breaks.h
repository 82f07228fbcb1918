#pragma once
// The line breaks a one-line box stops at, and the rule by which every
// one-line box (a text box set to one line, a drop-down's typing field) keeps
// the first line of whatever arrives in it.
#include <QString>

// CR, LF, next line, vertical tab, form feed, line or paragraph separator.
bool isLineBreak(char32_t c);

// The text up to its first line break (all of it when it has none).
QString firstLineOf(const QString &text);

// A stretch of a text, [from, to); empty when from == to.
struct TextStretch {
    qsizetype from = 0;
    qsizetype to = 0;
    bool isEmpty() const { return from >= to; }
};

// What a one-line box takes out of its text after an edit put `arrived`
// there: of what arrived, its first line stays and the rest goes, so the text
// beside it (after the cursor) stays too. When what arrived holds no line
// break, or where it stands is unknown (a negative `arrived.from`), a line
// break elsewhere (brought back by an undo) cuts the text there to its end.
// Empty when the text holds no line break.
TextStretch beyondFirstLine(const QString &text, TextStretch arrived);
