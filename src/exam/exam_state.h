#pragma once
// What the examination windows share beyond the item table: the mode as the
// toolbar shows it, the review text of a question and the answered mark of a
// progress cell.
#include <QString>

class AppContext;

// An examination (not a training run) is under way: the toolbar is loaded and
// its submit label reads "交卷". Never loads the toolbar.
bool examinationRunning(AppContext &app);

// The examination has ended (time-up or submission) and no new run has started.
bool examinationOver(const AppContext &app);

// Ends the examination: the multiple-choice window, if it is open, stays
// readable but its options take no answer any more. Ending it twice is ending it once.
void endExamination(AppContext &app);

// "答案：" key CR LF "分析：" explanation of multiple-choice question k (1 to 20).
QString reviewText(const AppContext &app, int k);

// Marks answer-progress cell k (1 to 25) answered, loading that window hidden
// when it is not loaded. Once the examination is over nothing is marked.
void markProgressCell(AppContext &app, int k);

// Every examination and training run starts clean: unloads the grading,
// answer-progress, five-minute warning and multiple-choice windows and the
// four paper loaders, so that no mark, warning or paper of an earlier run
// carries over, and the new run has not ended.
void discardEarlierRun(AppContext &app);
