#include "common/typed_text.h"

namespace {
constexpr qsizetype MaxQuoted = 40;

bool isBidiControl(char16_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
} // namespace

QString quoteTyped(const QString &typed)
{
    QString clean;
    clean.reserve(std::min(typed.size(), MaxQuoted + 1));
    qsizetype characters = 0;
    bool cut = false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (isBidiControl(c.unicode()))
            continue;
        if (c.isLowSurrogate() && !clean.isEmpty() && clean.back().isHighSurrogate()) {
            clean += c;  // the second half of a character already counted
            continue;
        }
        if (characters == MaxQuoted) {
            cut = true;
            break;
        }
        clean += c;
        ++characters;
    }
    if (cut)
        clean += QChar(0x2026);
    // FIRST STRONG ISOLATE … POP DIRECTIONAL ISOLATE
    return QChar(0x2068) + clean + QChar(0x2069);
}
