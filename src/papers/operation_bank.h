#pragma once
// Built-in operation sections of the mock papers and the folders each paper
// starts from.
//
// A section text is assembled from numbered buffer lines: the lines are staged
// at their indexes, then the inclusive index range is appended, each line
// preceded by CR LF. A buffer line made of several texts holds them joined by
// CR LF.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

enum class FolderVerb {
    Reset,   // delete the folder with its contents if it exists, then create it
    Delete,  // delete it with its contents if it exists
    Create,  // create it (its parent was reset or created just before)
};

struct FolderStep {
    FolderVerb verb;
    const char *path;  // relative to the examinee folder, '\\' between levels, case as given
};

struct BufferLine {
    int index;
    std::initializer_list<const char *> texts;  // one text, or several joined by CR LF
};

struct OperationSectionData {
    std::initializer_list<BufferLine> taskLines;    // ascending indexes
    int taskFrom;
    int taskTo;
    std::initializer_list<BufferLine> answerLines;  // ascending indexes
    int answerFrom;
    int answerTo;
};

struct OperationPaper {
    const char *label;  // "第1套" …
    std::initializer_list<FolderStep> folders;  // in call order
    OperationSectionData sections[5];  // 基本操作, 字处理, 电子表格, 演示文稿, 上网
};

std::span<const OperationPaper> operationPapers01to06();
std::span<const OperationPaper> operationPapers07to13();
std::span<const OperationPaper> operationPapers14to19();
std::span<const OperationPaper> operationPapers20to25();
std::span<const OperationPaper> operationPapers26to33();
std::span<const OperationPaper> operationPapers34to40();

// Papers 1 to 25 in ascending order.
std::span<const OperationPaper> operationPapers1to25();

// Papers 26 to 40 in ascending order.
std::span<const OperationPaper> operationPapers26to40();

const OperationPaper *findOperationPaper(std::span<const OperationPaper> papers, std::string_view label);

// The texts of one buffer line joined by CR LF.
std::string joinBufferLine(const BufferLine &line);
