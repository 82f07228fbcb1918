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
