#include "exam/examinee_folder.h"

#include "common/app_context.h"
#include "platform/desktop.h"
#include "platform/drive.h"
#include "platform/message_boxes.h"
#include "runtime/form.h"

#include <QFileInfo>

bool openExamineeFolder(Form &owner)
{
    AppContext &app = owner.app;
    const QString folder = QString::fromLatin1(ExamineeFolderCommandPath);
    const QString host = app.drive ? app.drive->hostPath(folder) : QString();
    QString problem;
    if (host.isEmpty() || !QFileInfo(host).isDir())
        problem = QStringLiteral("考生文件夹“%1”不存在，请先开始一套试题，系统会自动建立考生文件夹。").arg(folder);
    else if (!app.desktop.openFolder(host))
        problem = QStringLiteral("无法在文件管理器中打开考生文件夹“%1”（%2）。").arg(folder, host);
    if (problem.isEmpty())
        return true;
    return owner.ask({AppContext::appTitle(), problem, MsgButtons::Ok, MsgIcon::Warning}).has_value();
}
