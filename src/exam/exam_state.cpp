/*
 * Reads and changes state shared by the examination windows: the toolbar caption separates an
 * examination from training, and the ExaminationOver flag stops answering until discardEarlierRun
 * clears it.
 */
#include "exam/exam_state.h"

#include "common/app_context.h"
#include "exam/form11_choice_section.h"
#include "exam/form15_answer_progress.h"
#include "exam/form17_warning.h"
#include "exam/form1_grading.h"
#include "exam/form20_toolbar.h"
#include "papers/paper_loader.h"

bool examinationRunning(AppContext &app)
{
    // isLoaded comes first so get, which loads a window it finds absent, is never reached without
    // a toolbar.
    return app.forms.isLoaded<Form20>() && app.forms.get<Form20>().Label8->caption() == QStringLiteral("交卷");
}

bool examinationOver(const AppContext &app)
{
    return app.ExaminationOver;
}

void endExamination(AppContext &app)
{
    app.ExaminationOver = true;
    // A window loaded later disables its options itself from the flag.
    if (app.forms.isLoaded<Form11>())
        app.forms.get<Form11>().takeNoMoreAnswers();
}

QString reviewText(const AppContext &app, int k)
{
    return QStringLiteral("答案：") + app.items.ItemAnswer[k] + QStringLiteral("\r\n分析：") + app.items.ItemExplanation[k];
}

void markProgressCell(AppContext &app, int k)
{
    if (!examinationOver(app))
        app.forms.get<Form15>().markAnswered(k);
}

void discardEarlierRun(AppContext &app)
{
    Forms &forms = app.forms;
    forms.unload<Form1>();
    forms.unload<Form15>();
    forms.unload<Form17>();
    forms.unload<Form11>();
    unloadPaperLoaders(forms);
    app.ExaminationOver = false;
}
