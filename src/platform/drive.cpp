#include "platform/drive.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int DirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Closes a descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// The path below "c:\" as its components, or nothing when it is not on drive C:.
bool splitDrivePath(const QString &windowsPath, QStringList &parts)
{
    if (windowsPath.size() < 2 || windowsPath.at(0).toLower() != QLatin1Char('c') || windowsPath.at(1) != QLatin1Char(':'))
        return false;
    parts.clear();
    for (const QString &part : windowsPath.mid(2).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".") || part == QLatin1String("..") || part.contains(QLatin1Char('/'))
            || part.contains(QChar(0)))
            return false;
        parts << part;
    }
    return true;
}

} // namespace

std::vector<QByteArray> folderEntries(int dirFd)
{
    std::vector<QByteArray> names;
    const int copy = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0)
        return names;
    DIR *dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return names;
    }
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

namespace {

// Keeps the first cause of a tree's failure.
void noteFirst(FolderFault &fault, FolderFault cause)
{
    if (fault == FolderFault::None)
        fault = cause;
}

void noteFirst(FolderFault &fault, int error)
{
    noteFirst(fault, folderFaultOf(error));
}

// What stands at `name` below `dirFd` when it is not a folder: a link, a
// file (NotAFolder) or nothing (Missing); None for a folder.
FolderFault notAFolder(int dirFd, const QByteArray &name)
{
    struct stat st {};
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? FolderFault::Missing : folderFaultOf(errno);
    if (S_ISLNK(st.st_mode))
        return FolderFault::Link;
    return S_ISDIR(st.st_mode) ? FolderFault::None : FolderFault::NotAFolder;
}

// Opens `name` below `dirFd` as a folder, never through a link.
int openSubfolder(int dirFd, const QByteArray &name, FolderFault &fault)
{
    const int fd = ::openat(dirFd, name.constData(), DirFlags);
    if (fd >= 0)
        return fd;
    const int error = errno;
    const FolderFault kind = notAFolder(dirFd, name);
    fault = kind == FolderFault::None ? folderFaultOf(error) : kind;
    return -1;
}

bool removeTreeIn(int dirFd, FolderFault &fault)
{
    bool ok = true;
    for (const QByteArray &name : folderEntries(dirFd)) {
        const FolderFault kind = notAFolder(dirFd, name);
        if (kind == FolderFault::None) {
            ok = removeTreeAt(dirFd, name, fault) && ok;
        } else if (kind != FolderFault::Missing && ::unlinkat(dirFd, name.constData(), 0) != 0 && errno != ENOENT) {
            // Links, files and everything else go as names: nothing is followed
            // and no file's permissions change.
            noteFirst(fault, errno);
            ok = false;
        }
    }
    return ok;
}

} // namespace

FolderFault folderFaultOf(int error)
{
    switch (error) {
    case 0: return FolderFault::None;
    case ELOOP: return FolderFault::Link;
    case EACCES:
    case EROFS: return FolderFault::NoPermission;
    case EPERM:
    case EBUSY:
    case ETXTBSY: return FolderFault::InUse;
    case ENOSPC:
    case EDQUOT: return FolderFault::DiskFull;
    case ENAMETOOLONG:
    case EILSEQ:
    case EINVAL: return FolderFault::BadName;
    case ENOTDIR: return FolderFault::NotAFolder;
    case EEXIST: return FolderFault::Exists;
    case ENOENT: return FolderFault::Missing;
    default: return FolderFault::Other;
    }
}

QString folderFaultText(FolderFault fault)
{
    switch (fault) {
    case FolderFault::None: return {};
    case FolderFault::Link: return QStringLiteral("这里是一个符号链接，为安全起见系统不会通过链接建立或删除文件夹，请删除该链接");
    case FolderFault::NoPermission: return QStringLiteral("没有权限，请检查文件夹的权限");
    case FolderFault::InUse: return QStringLiteral("文件夹正被其他程序使用或属于其他用户，请关闭使用它的程序后重试");
    case FolderFault::DiskFull: return QStringLiteral("磁盘已满，请清理磁盘空间");
    case FolderFault::BadName: return QStringLiteral("文件名无法处理");
    case FolderFault::NotAFolder: return QStringLiteral("这里有一个同名的文件，不是文件夹");
    case FolderFault::Exists: return QStringLiteral("文件夹已经存在");
    case FolderFault::Missing: return QStringLiteral("上一级文件夹不存在");
    case FolderFault::Other: return QStringLiteral("文件系统出错");
    }
    return {};
}

bool removeTreeAt(int parentFd, const QByteArray &name, FolderFault &fault)
{
    FolderFault why = FolderFault::None;
    Fd dir(openSubfolder(parentFd, name, why));
    if (dir.get() < 0) {
        if (why == FolderFault::Missing)
            return true;  // gone already
        noteFirst(fault, why);
        return false;
    }
    // Deleting the entries needs this folder's write and search bits, and
    // listing them its read bit; a folder cannot be hard-linked, so this
    // changes nothing outside.
    struct stat st {};
    if (::fstat(dir.get(), &st) == 0 && (st.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmod(dir.get(), (st.st_mode & 07777) | S_IRWXU);
    bool ok = removeTreeIn(dir.get(), fault);
    if (::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
        noteFirst(fault, errno);
        ok = false;
    }
    return ok;
}

Drive::Drive(const QString &hostRoot) : m_root(QDir::cleanPath(QDir(hostRoot).absolutePath())) {}

bool Drive::fail(FolderFault fault)
{
    m_fault = fault;
    return false;
}

bool Drive::fail(int error)
{
    return fail(folderFaultOf(error));
}

QByteArray Drive::resolve(int dirFd, const QString &name, bool *exists) const
{
    const QByteArray exact = QFile::encodeName(name);
    struct stat st {};
    if (::fstatat(dirFd, exact.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        *exists = true;
        return exact;
    }
    ++m_listings;
    for (const QByteArray &existing : folderEntries(dirFd)) {
        if (QFile::decodeName(existing).compare(name, Qt::CaseInsensitive) == 0) {
            *exists = true;
            return existing;
        }
    }
    *exists = false;
    return exact;
}

int Drive::openRoot() const
{
    // The root itself (the home folder) may be reached through a link.
    return ::open(QFile::encodeName(m_root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int Drive::walk(const QStringList &parts, qsizetype count, FolderFault &fault) const
{
    Fd dir(openRoot());
    if (dir.get() < 0) {
        fault = folderFaultOf(errno);
        return -1;
    }
    for (qsizetype i = 0; i < count; ++i) {
        bool exists = false;
        const QByteArray name = resolve(dir.get(), parts.at(i), &exists);
        if (!exists) {
            fault = FolderFault::Missing;
            return -1;
        }
        Fd next(openSubfolder(dir.get(), name, fault));
        if (next.get() < 0)
            return -1;
        dir.reset(next.release());
    }
    return dir.release();
}

QString Drive::hostPath(const QString &windowsPath) const
{
    QStringList parts;
    if (!splitDrivePath(windowsPath, parts))
        return {};
    QString path = m_root;
    Fd dir(openRoot());
    for (const QString &part : parts) {
        QByteArray name = QFile::encodeName(part);
        if (dir.get() >= 0) {
            bool exists = false;
            name = resolve(dir.get(), part, &exists);
            FolderFault ignored = FolderFault::None;
            Fd next(exists ? openSubfolder(dir.get(), name, ignored) : -1);
            dir.reset(next.release());
        }
        if (path != QLatin1String("/"))
            path += QLatin1Char('/');
        path += QFile::decodeName(name);
    }
    return path;
}

bool Drive::folderExists(const QString &windowsPath) const
{
    QStringList parts;
    if (!splitDrivePath(windowsPath, parts))
        return false;
    FolderFault fault = FolderFault::None;
    const Fd dir(walk(parts, parts.size(), fault));
    return dir.get() >= 0;
}

bool Drive::makeDirectory(const QString &windowsPath)
{
    m_fault = FolderFault::None;
    QStringList parts;
    if (!splitDrivePath(windowsPath, parts) || parts.isEmpty())
        return fail(FolderFault::BadName);
    // The parent, reached without links.
    FolderFault fault = FolderFault::None;
    const Fd dir(walk(parts, parts.size() - 1, fault));
    if (dir.get() < 0)
        return fail(fault);
    bool exists = false;
    const QByteArray name = resolve(dir.get(), parts.back(), &exists);
    if (exists) {
        const FolderFault kind = notAFolder(dir.get(), name);
        return fail(kind == FolderFault::None ? FolderFault::Exists : kind);
    }
    if (::mkdirat(dir.get(), name.constData(), 0777) != 0)
        return fail(errno);
    return true;
}

bool Drive::createFolder(const QString &windowsPath)
{
    return makeDirectory(windowsPath);
}

bool Drive::changeDirectory(const QString &windowsPath)
{
    m_fault = FolderFault::None;
    QStringList parts;
    if (!splitDrivePath(windowsPath, parts))
        return fail(FolderFault::BadName);
    FolderFault fault = FolderFault::None;
    const Fd dir(walk(parts, parts.size(), fault));
    if (dir.get() < 0)
        return fail(fault);
    if (::fchdir(dir.get()) != 0)
        return fail(errno);
    return true;
}

bool Drive::deleteFolder(const QString &windowsPath)
{
    m_fault = FolderFault::None;
    QStringList parts, examinee;
    if (!splitDrivePath(windowsPath, parts) || !splitDrivePath(QString::fromLatin1(ExamineeFolder), examinee))
        return fail(FolderFault::BadName);
    // Strictly inside the examinee folder.
    if (parts.size() <= examinee.size())
        return fail(FolderFault::NoPermission);
    for (qsizetype i = 0; i < examinee.size(); ++i) {
        if (parts.at(i).compare(examinee.at(i), Qt::CaseInsensitive) != 0)
            return fail(FolderFault::NoPermission);
    }
    FolderFault fault = FolderFault::None;
    const Fd dir(walk(parts, parts.size() - 1, fault));
    if (dir.get() < 0)
        return fail(fault);
    bool exists = false;
    const QByteArray name = resolve(dir.get(), parts.back(), &exists);
    if (!exists)
        return fail(FolderFault::Missing);
    if (const FolderFault kind = notAFolder(dir.get(), name); kind != FolderFault::None)
        return fail(kind);
    if (!removeTreeAt(dir.get(), name, fault))
        return fail(fault == FolderFault::None ? FolderFault::Other : fault);
    return true;
}
