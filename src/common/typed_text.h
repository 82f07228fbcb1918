#pragma once
// Text the learner typed, quoted inside one of the program's own messages.
#include <QString>

// The typed text as one line of at most 40 characters (then "…"), isolated.
// Line breaks (CR LF counts once), tabs and the line and paragraph separators
// become a blank; other control characters, the text's own bidirectional
// controls and invisible format characters go. Nothing typed can reorder the
// message's own words or make its box wider or taller than one line of quote.
QString quoteTyped(const QString &typed);

// The same, whole: for a review that shows the learner's answer in full.
QString isolateTyped(const QString &typed);

// An invisible format character (zero-width spaces and joiners, direction
// marks, embeddings, overrides and isolates, the byte order mark …): it shows
// nothing of its own, so a quote leaves it out (keeping only the joiners and
// tags inside an emoji or a word, which shape what is shown).
bool isInvisibleFormat(char32_t c);

// The typed text without its invisible format characters, the joiners too:
// what the learner sees of it, as a quote shows it. For comparing it with a
// text of the program's own (a text copied from a web page or a document
// often carries such characters).
QString withoutInvisibleFormat(const QString &typed);
