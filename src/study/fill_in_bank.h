#pragma once
// Built-in fill-in drill groups of chapter study.
//
// A group is keyed by a module and a section name of the older curriculum,
// compared exactly (whole string, case-sensitive, no trimming). Question k
// is stored with its own number ("   k.…") and shown as stored; answer k
// belongs to question k and is stored whole ("正确答案是：…").

#include <initializer_list>
#include <span>
#include <string_view>

struct FillInGroup {
    const char *module;
    const char *section;
    std::initializer_list<const char *> questions;  // question 1 first
    std::initializer_list<const char *> answers;    // answer k to question k
};

// The groups of each module, in search order.
std::span<const FillInGroup> fillInGroupsBasics();      // 计算机基础知识
std::span<const FillInGroup> fillInGroupsWindows();     // WindowsXP操作系统
std::span<const FillInGroup> fillInGroupsWord();        // Word2003的使用
std::span<const FillInGroup> fillInGroupsExcel();       // Excel2003的使用
std::span<const FillInGroup> fillInGroupsPowerPoint();  // PowerPoint2003的使用
std::span<const FillInGroup> fillInGroupsInternet();    // 因特网的初步知识和简单应用
// All groups, in search order.
std::span<const FillInGroup> fillInDrillBank();

// The group whose module and section keys equal the two names, or null.
const FillInGroup *findFillInGroup(std::string_view module, std::string_view section);
// The group that serves a chapter study section: its captions are first
// brought to the older names where the section has them.
const FillInGroup *fillInGroupFor(std::string_view module, std::string_view section);

int questionCount(const FillInGroup &group);
// Question or answer k (1 to n) of the group, or null for any other k.
const char *fillInQuestion(const FillInGroup &group, int k);
const char *fillInAnswer(const FillInGroup &group, int k);
