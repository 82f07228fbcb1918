/*
 * Finds line breaks by checking each UTF-16 unit of a text in turn, and from them cuts a text to
 * its first line or picks the stretch a one-line box must remove.
 */
#include "runtime/line_breaks.h"

#include <algorithm>

bool isLineBreak(char32_t c)
{
    return c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

namespace {
// The first line break in [from, to) of the text, or -1.
qsizetype firstBreakIn(const QString &text, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i) {
        if (isLineBreak(text.at(i).unicode()))
            return i;
    }
    return -1;
}
} // namespace

QString firstLineOf(const QString &text)
{
    const qsizetype at = firstBreakIn(text, 0, text.size());
    return at < 0 ? text : text.left(at);
}

TextStretch beyondFirstLine(const QString &text, TextStretch arrived)
{
    const qsizetype end = text.size();
    // Example: "xy" with "a\nb" typed at 1 gives "xa\nby" and arrived {1, 4}; the break at 2 gives
    // {2, 4}, leaving "xay".
    if (arrived.from >= 0) {
        const qsizetype to = std::min(arrived.to, end);
        const qsizetype at = firstBreakIn(text, std::min(arrived.from, to), to);
        if (at >= 0)
            return {at, to};
    }
    const qsizetype at = firstBreakIn(text, 0, end);
    return at < 0 ? TextStretch{end, end} : TextStretch{at, end};
}
