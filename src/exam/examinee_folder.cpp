/*
 * Tries each step in turn (a drive, the folder's state, the desktop opening it) and keeps the
 * message of the first that fails; an empty message means the folder opened.
 */
#include "exam/examinee_folder.h"

#include "common/app_context.h"
#include "platform/desktop.h"
#include "platform/drive.h"
#include "platform/message_boxes.h"
#include "runtime/form.h"

bool openExamineeFolder(Form &owner)
{
    AppContext &app = owner.app;
    // Asked only while a paper is running, whose start made the folder.
    const QString folder = QString::fromLatin1(ExamineeFolderCommandPath);
    QString problem;
    if (!app.drive) {
        problem = QStringLiteral("没有可用的主文件夹，考生文件夹“%1”无法建立（见本程序启动时的提示）。").arg(folder);
    } else {
        // The host path is found before the fault check so each message can name the place on this
        // machine.
        const QString host = app.drive->hostPath(folder);
        const FolderFault fault = app.drive->folderFault(folder);
        if (fault == FolderFault::Missing)
            problem = QStringLiteral("考生文件夹“%1”（本机上的位置：%2）已不存在，可能在考试过程中被删除或改名了。"
                                     "请在这个位置重新建立该文件夹后再试。")
                          .arg(folder, host);
        else if (fault != FolderFault::None)
            problem = QStringLiteral("考生文件夹“%1”（本机上的位置：%2）无法打开：%3。").arg(folder, host, folderFaultText(fault));
        else if (!app.desktop.openFolder(host))
            problem = QStringLiteral("无法在文件管理器中打开考生文件夹“%1”（%2）。").arg(folder, host);
    }
    if (problem.isEmpty())
        return true;
    // Any button answers true; only the window's unloading under its box gives no value.
    return owner.ask({AppContext::appTitle(), problem, MsgButtons::Ok, MsgIcon::Warning}).has_value();
}
