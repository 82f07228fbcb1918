#include "platform/environment.h"

#include "platform/drive.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool usableFolder(const QString &path, bool writable)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QString clean = QDir::cleanPath(path);
    if (clean == QLatin1String("/"))
        return false;
    struct stat st {};
    const QByteArray native = QFile::encodeName(clean);
    if (::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return !writable || ::access(native.constData(), W_OK | X_OK) == 0;
}

bool processGone(qint64 pid)
{
    if (pid <= 0 || pid > 0x3fffffff)
        return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

QString usableHomeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    return usableFolder(home, false) ? QDir::cleanPath(home) : QString();
}

QString usableTempFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("TMPDIR");
    if (usableFolder(fromEnvironment, true))
        return QDir::cleanPath(fromEnvironment);
    const QString fallback = QStringLiteral("/tmp");
    return usableFolder(fallback, true) ? fallback : QString();
}

QString environmentProblems(const QString &homeFolder, const QString &tempFolder)
{
    QStringList problems;
    if (homeFolder.isEmpty())
        problems << QStringLiteral("找不到你的主文件夹（环境变量 HOME 未设置、为空或不是可用的文件夹），"
                                   "模拟考试无法建立考生文件夹。");
    if (tempFolder.isEmpty())
        problems << QStringLiteral("找不到可用的临时文件夹（环境变量 TMPDIR 与 /tmp 都不可用），"
                                   "操作题无法在办公软件中打开素材。");
    if (problems.isEmpty())
        return {};
    return problems.join(QLatin1Char('\n')) + QStringLiteral("\n其余功能可以照常使用。请设置好后重新启动本程序。");
}

QString privateFolderTemplate(const QString &tempFolder)
{
    return tempFolder + QStringLiteral("/officeexam-%1-XXXXXX").arg(qint64(::getpid()));
}

int removeStalePrivateFolders(const QString &tempFolder)
{
    if (tempFolder.isEmpty())
        return 0;
    const int dirFd = ::open(QFile::encodeName(tempFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return 0;
    static const QRegularExpression name(QStringLiteral("^officeexam-([0-9]+)-[A-Za-z0-9]{6}$"));
    int removed = 0;
    for (const QByteArray &entry : folderEntries(dirFd)) {
        const QRegularExpressionMatch m = name.match(QString::fromLatin1(entry));
        if (!m.hasMatch() || !processGone(m.captured(1).toLongLong()))
            continue;
        struct stat st {};
        if (::fstatat(dirFd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)
            || st.st_uid != ::getuid())
            continue;
        FolderFault fault = FolderFault::None;
        if (removeTreeAt(dirFd, entry, fault))
            ++removed;
    }
    ::close(dirFd);
    return removed;
}
