#include "common/typed_text.h"

#include "runtime/line_breaks.h"

namespace {
constexpr qsizetype MaxQuoted = 40;

// What a character of typed text becomes in a quote.
enum class Quoted { Kept, Blank, Dropped };

// A character outside the basic plane, whole: its two halves as one.
char32_t characterAt(const QString &text, qsizetype i, qsizetype &units)
{
    units = 1;
    const char32_t c = text.at(i).unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    }
    return c;
}

Quoted quotedAs(char32_t c)
{
    if (c == U'\t' || isLineBreak(c))
        return Quoted::Blank;
    if (isInvisibleFormat(c)) {
        // Kept: the joiners that build one emoji or shape a script's letters,
        // and the tags of a flag's emoji.
        if (c == 0x200C || c == 0x200D || (c >= 0xE0020 && c <= 0xE007F))
            return Quoted::Kept;
        return Quoted::Dropped;
    }
    switch (QChar::category(c)) {
    case QChar::Other_Control:  // C0 and C1 controls, DEL
    case QChar::Other_Surrogate:  // half of a character without its other half
        return Quoted::Dropped;
    default: return Quoted::Kept;
    }
}

// The typed text flattened to one line and isolated; cut after `limit` characters (then "…").
QString flatIsolated(const QString &typed, qsizetype limit)
{
    QString clean;
    clean.reserve(std::min(typed.size(), 2 * limit + 1));
    qsizetype characters = 0;
    bool cut = false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        qsizetype units = 1;
        const char32_t c = characterAt(typed, i, units);
        const Quoted as = quotedAs(c);
        if (c == U'\r' && i + 1 < typed.size() && typed.at(i + 1) == QLatin1Char('\n'))
            units = 2;  // CR LF: one line break, one blank
        if (as != Quoted::Dropped) {
            if (characters == limit) {
                cut = true;
                break;
            }
            if (as == Quoted::Blank)
                clean += QLatin1Char(' ');
            else
                clean += typed.mid(i, units);
            ++characters;
        }
        i += units - 1;
    }
    if (cut)
        clean += QChar(0x2026);
    // FIRST STRONG ISOLATE … POP DIRECTIONAL ISOLATE
    return QChar(0x2068) + clean + QChar(0x2069);
}
} // namespace

QString quoteTyped(const QString &typed)
{
    return flatIsolated(typed, MaxQuoted);
}

QString isolateTyped(const QString &typed)
{
    return flatIsolated(typed, typed.size());
}

bool isInvisibleFormat(char32_t c)
{
    // Bidirectional controls and marks, invisible spaces and joiners, the
    // byte order mark, the interlinear annotation marks, tags …
    return QChar::category(c) == QChar::Other_Format;
}

QString withoutInvisibleFormat(const QString &typed)
{
    QString visible;
    visible.reserve(typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        qsizetype units = 1;
        if (!isInvisibleFormat(characterAt(typed, i, units)))
            visible += typed.mid(i, units);
        i += units - 1;
    }
    return visible;
}
