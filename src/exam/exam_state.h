#pragma once
// What the examination windows share beyond the item table: the mode as the
// toolbar shows it, the review text of a question, the examinee folder and the
// answered mark of a question cell.
#include <QString>

class AppContext;
class QWidget;

namespace vb {
class Label;
class Circle;
} // namespace vb

// An examination (not a training run) is under way: the toolbar is loaded and
// its submit label reads "交卷". Never loads the toolbar.
bool examinationRunning(AppContext &app);

// "答案：" key CR LF "分析：" explanation of multiple-choice question k (1 to 20).
QString reviewText(const AppContext &app, int k);

// Opens the examinee folder in the file manager; a failure is reported to the
// learner in a message box over parent.
void openExamineeFolder(AppContext &app, QWidget *parent);

// Marks answer-progress cell k (1 to 25) answered, loading that window hidden
// when it is not loaded.
void markProgressCell(AppContext &app, int k);
