#include "exam/exam_state.h"

#include "common/app_context.h"
#include "exam/form15_answer_progress.h"
#include "exam/form20_toolbar.h"
#include "platform/desktop.h"
#include "platform/drive.h"
#include "platform/message_boxes.h"

bool examinationRunning(AppContext &app)
{
    return app.forms.isLoaded<Form20>() && app.forms.get<Form20>().Label8->caption() == QStringLiteral("交卷");
}

QString reviewText(const AppContext &app, int k)
{
    return QStringLiteral("答案：") + app.items.ItemAnswer[k] + QStringLiteral("\r\n分析：") + app.items.ItemExplanation[k];
}

void openExamineeFolder(AppContext &app, QWidget *parent)
{
    // The folder as the task texts write it: c:\Wexam\15010001.
    const QString folder = QStringLiteral("c:\\Wexam\\15010001");
    const QString host = app.drive ? app.drive->hostPath(folder) : QString();
    QString problem;
    if (host.isEmpty() || !app.drive->folderExists(folder))
        problem = QStringLiteral("考生文件夹（%1）不存在，请重新开始考试或训练，让系统重新建立考生文件夹。").arg(folder);
    else if (!app.desktop.openFolder(host))
        problem = QStringLiteral("无法打开考生文件夹（%1）：本机没有可以显示文件夹的文件管理器。\n考生文件夹在：%2")
                      .arg(folder, host);
    if (!problem.isEmpty())
        app.messages.ask(parent, {AppContext::appTitle(), problem, MsgButtons::Ok, MsgIcon::Warning});
}

void markProgressCell(AppContext &app, int k)
{
    app.forms.get<Form15>().markAnswered(k);
}
