#pragma once
// Text the learner typed, quoted inside one of the program's own messages, and
// the line breaks that one-line boxes stop at.
#include <QString>

// The typed text as one line of at most 40 characters (then "…"), isolated.
// Line breaks (CR LF counts once), tabs and the line and paragraph separators
// become a blank; other control characters, the text's own bidirectional
// controls and invisible format characters go. Nothing typed can reorder the
// message's own words or make its box wider or taller than one line of quote.
QString quoteTyped(const QString &typed);

// CR, LF, next line, vertical tab, form feed, line or paragraph separator.
bool isLineBreak(char32_t c);

// The text up to its first line break (all of it when it has none).
QString firstLineOf(const QString &text);
