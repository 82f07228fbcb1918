/*
 * Finds the home and temporary folders the program may write to, builds the start-up message when
 * either is unusable, names this process's private folder in the temporary folder, and clears such
 * folders left behind by processes that are gone. A variable's folder is used only when Qt's
 * decoded name encodes back to the very same bytes, and only when it is an absolute, existing
 * directory other than "/". The stale-folder sweep matches the names privateFolderTemplate makes
 * and deletes through removeTreeAt.
 */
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

// stat follows links, so a link to a folder counts as that folder; writable also demands search
// permission, since files are made inside.
bool usableFolder(const QString &path, bool writable)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    // Cleaning first catches roots spelt otherwise, such as "//" or "/tmp/..".
    const QString clean = QDir::cleanPath(path);
    if (clean == QLatin1String("/"))
        return false;
    struct stat st {};
    const QByteArray native = QFile::encodeName(clean);
    if (::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return !writable || ::access(native.constData(), W_OK | X_OK) == 0;
}

// The folder an environment variable names, when Qt's name for it stands for
// the very same bytes ("" otherwise, or when it is unset).
QString folderFromVariable(const char *variable)
{
    const QByteArray raw = qgetenv(variable);
    const QString name = QFile::decodeName(raw);
    return QFile::encodeName(name) == raw ? name : QString();
}

// The bytes of a name as text: valid UTF-8 as it is, other bytes as \xHH.
QString shownBytes(const QByteArray &raw)
{
    QString shown;
    for (qsizetype i = 0; i < raw.size();) {
        const uchar lead = uchar(raw.at(i));
        // The lead byte gives the sequence length: 0xC3 gives 2, 0xE4 gives 3, a stray
        // continuation byte such as 0x80 gives 0 and is shown alone as \x80.
        const qsizetype length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        const QByteArray sequence = raw.mid(i, length);
        const QString decoded = length > 0 && sequence.size() == length ? QString::fromUtf8(sequence) : QString();
        // The round trip rejects sequences Qt decodes to something else (overlong forms,
        // replacement characters); a sequence cut short at the end fails the size check.
        if (!decoded.isEmpty() && decoded.toUtf8() == sequence && !decoded.contains(QChar::ReplacementCharacter)) {
            shown += decoded;
            i += length;
        } else {
            shown += QStringLiteral("\\x") + QString::number(lead, 16).toUpper().rightJustified(2, QLatin1Char('0'));
            ++i;
        }
    }
    return shown;
}

bool processGone(qint64 pid)
{
    // kill with 0 or a negative pid addresses process groups, so such values never count as gone.
    if (pid <= 0 || pid > 0x3fffffff)
        return false;
    // Only ESRCH means gone; EPERM means a live process of another user.
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

QString usableHomeFolder()
{
    const QString home = folderFromVariable("HOME");
    return usableFolder(home, false) ? QDir::cleanPath(home) : QString();
}

QString usableTempFolder()
{
    const QString fromEnvironment = folderFromVariable("TMPDIR");
    if (usableFolder(fromEnvironment, true))
        return QDir::cleanPath(fromEnvironment);
    const QString fallback = QStringLiteral("/tmp");
    return usableFolder(fallback, true) ? fallback : QString();
}

QString environmentProblems(const QString &homeFolder, const QString &tempFolder)
{
    QStringList problems;
    const QByteArray homeVariable = qgetenv("HOME");
    // HOME set but not round-tripping gets its own message showing the raw bytes.
    if (homeFolder.isEmpty() && !homeVariable.isEmpty() && folderFromVariable("HOME").isEmpty())
        problems << QStringLiteral("你的主文件夹的名称（环境变量 HOME：%1）不是 UTF-8 编码，本程序无法按原样使用它，"
                                   "模拟考试无法建立考生文件夹。")
                        .arg(shownBytes(homeVariable));
    else if (homeFolder.isEmpty())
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
    // The pid lets a later run tell whether the owner lives: pid 4242 and "/tmp" give
    // "/tmp/officeexam-4242-XXXXXX".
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
        // Latin-1 maps each byte to one character, so any non-ASCII name fails the ASCII pattern.
        const QRegularExpressionMatch m = name.match(QString::fromLatin1(entry));
        if (!m.hasMatch() || !processGone(m.captured(1).toLongLong()))
            continue;
        struct stat st {};
        // Not following links, a link bearing such a name is seen as a link and skipped, as are
        // other users' folders.
        if (::fstatat(dirFd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)
            || st.st_uid != ::getuid())
            continue;
        FolderFault fault = FolderFault::None;
        // Only a full removal is counted; a partial one leaves its remains uncounted.
        if (removeTreeAt(dirFd, entry, fault))
            ++removed;
    }
    ::close(dirFd);
    return removed;
}
