#pragma once
// Two editions of the curriculum name the same modules and sections
// differently. Chapter study offers the current names, while several question
// banks are keyed by the older ones. This is the one place that brings the two
// together.
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

// The older name of a current module name: "Excel 2010的使用" → "Excel2003的使用",
// "PowerPoint 2010的使用" → "PowerPoint2003的使用", "因特网基础与简单应用" →
// "因特网的初步知识和简单应用". Any other text comes back unchanged.
QString olderCurriculumName(const QString &name);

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
