#pragma once
// Chapter study names its modules and sections by the current curriculum,
// while several drill banks are keyed by the older one. This is the one place
// that brings the two together.

#include <QStringList>

#include <optional>
#include <string_view>

struct DrillKeyPair {
    std::string_view module;
    std::string_view section;
};

// The older bank keys of a chapter study section, or nullopt when the section
// has no counterpart there.
std::optional<DrillKeyPair> olderDrillKey(std::string_view module, std::string_view section);

// The key a drill bank is searched with: the older keys where the section has
// them, else the captions as they are.
DrillKeyPair bankDrillKey(std::string_view module, std::string_view section);

// The entries of a multiple-choice drill's set list for a section: "共一套",
// or one entry per set where the section's bank has several.
QStringList drillSetEntries(std::string_view module, std::string_view section);
