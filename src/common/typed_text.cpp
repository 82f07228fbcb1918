#include "common/typed_text.h"

#include "runtime/line_breaks.h"

namespace {
constexpr qsizetype MaxQuoted = 40;

// What a character of typed text becomes in a quote.
enum class Quoted { Kept, Blank, Dropped };

Quoted quotedAs(char32_t c)
{
    if (c == U'\t' || isLineBreak(c))
        return Quoted::Blank;
    switch (QChar::category(c)) {
    case QChar::Other_Control:  // C0 and C1 controls, DEL
    case QChar::Other_Surrogate:  // half of a character without its other half
        return Quoted::Dropped;
    case QChar::Other_Format:
        // Bidirectional controls and marks, invisible spaces and joiners, the
        // byte order mark, the interlinear annotation marks … Kept: the
        // joiners that build one emoji or shape a script's letters, and the
        // tags of a flag's emoji.
        if (c == 0x200C || c == 0x200D || (c >= 0xE0020 && c <= 0xE007F))
            return Quoted::Kept;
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
        char32_t c = typed.at(i).unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < typed.size() && typed.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(typed.at(i), typed.at(i + 1));
            units = 2;
        }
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
