#pragma once
// Paper labels "第1套" to "第40套": a label names a paper only when it is
// exactly one of these texts (no blanks, no leading zero, ASCII digits).
#include <QString>

constexpr int PaperCount = 40;

inline QString paperLabel(int number)
{
    return QStringLiteral("第%1套").arg(number);
}

// The number of the paper the text names exactly, or 0.
inline int paperNumber(const QString &text)
{
    for (int n = 1; n <= PaperCount; ++n) {
        if (text == paperLabel(n))
            return n;
    }
    return 0;
}
