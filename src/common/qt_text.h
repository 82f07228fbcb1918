#pragma once
#include <QString>

#include <span>

// UTF-8 lines joined with CR LF between consecutive lines.
inline QString joinLinesCrLf(std::span<const char *const> lines)
{
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += QStringLiteral("\r\n");
        text += QString::fromUtf8(lines[i]);
    }
    return text;
}
