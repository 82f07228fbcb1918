#pragma once
#include <string>

// UTF-8 parts joined with CR LF between consecutive parts (none before the first or after the last).
template <typename Parts> std::string joinCrLf(const Parts &parts)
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
