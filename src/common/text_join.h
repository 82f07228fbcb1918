#pragma once
#include <initializer_list>
#include <string>

// The parts joined with CR LF between consecutive parts (none before the first or after the last).
inline std::string joinCrLf(std::initializer_list<const char *> parts)
{
    std::string text;
    bool first = true;
    for (const char *part : parts) {
        if (!first)
            text += "\r\n";
        text += part;
        first = false;
    }
    return text;
}
