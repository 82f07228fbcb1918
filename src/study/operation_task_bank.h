#pragma once
// Built-in task sets of the operation drill window. A set is keyed by the
// chapter study captions of its module and section and by the position of its
// entry in the set list; each holds its task list and one hint (or filler) per
// hint button.

#include <QList>
#include <QString>

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

struct OperationTaskSet {
    const char *module;
    const char *section;
    int setIndex;  // -1: any set index
    std::initializer_list<const char *> entries;  // the lines of the task list
    std::array<const char *, 5> hints;  // one per hint button: a task's hint or a filler
};

// The task sets in lookup order.
std::span<const OperationTaskSet> operationTaskSets();

// The first set whose captions equal the keys exactly and whose set index
// matches; nullptr when none does.
const OperationTaskSet *findOperationTaskSet(std::string_view module, std::string_view section, int setIndex);

// The task list as shown: a line feed, the first entry, then two line feeds
// before each further entry.
QString taskListText(const OperationTaskSet &set);
// Which entry holds which task, task 1 first. Tasks are the numbered entries;
// an instruction line before them, a closing line after them and the blank
// entries are no tasks. A set without numbers has its one entry with text as
// its task.
QList<int> taskEntries(const OperationTaskSet &set);
// Where each task starts in the task list text, task 1 first.
QList<int> taskStarts(const OperationTaskSet &set);
