#pragma once
// Text the learner typed, quoted inside one of the program's own messages.
#include <QString>

// At most 40 characters of the typed text (then "…"), without bidirectional
// controls of its own and isolated, so that nothing typed can reorder the
// message's own words or stretch its box.
QString quoteTyped(const QString &typed);
