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

std::vector<QByteArray> folderEntries(int dirFd, int &error)
{
    std::vector<QByteArray> names;
    error = 0;
    const int copy = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0) {
        error = errno;
        return names;
    }
    DIR *dir = ::fdopendir(copy);
    if (!dir) {
        error = errno;
        ::close(copy);
        return names;
    }
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            error = errno;
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

std::vector<QByteArray> folderEntries(int dirFd)
{
    int error = 0;
    return folderEntries(dirFd, error);
}

namespace {

// Keeps the first cause of a tree's failure.
void noteFirst(FolderFault &fault, FolderFault cause)
{
    if (fault == FolderFault::None)
        fault = cause;
}

// The error a test wants a step to fail with (0: run the step).
int injected(const DriveStepFailure &failure, DriveStep step, const QByteArray &name)
{
    return failure ? failure(step, name) : 0;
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
int openSubfolder(int dirFd, const QByteArray &name, FolderFault &fault, const DriveStepFailure &failure = {})
{
    int error = injected(failure, DriveStep::Open, name);
    if (error == 0) {
        const int fd = ::openat(dirFd, name.constData(), DirFlags);
        if (fd >= 0)
            return fd;
        error = errno;
    }
    const FolderFault kind = notAFolder(dirFd, name);
    // O_NOFOLLOW refuses a link with ELOOP: that is a link in the way, not a loop.
    fault = kind == FolderFault::None || kind == FolderFault::Missing ? folderFaultOf(error) : kind;
    return -1;
}

int unlinkName(int dirFd, const QByteArray &name, int flags, const DriveStepFailure &failure)
{
    if (const int error = injected(failure, DriveStep::Remove, name)) {
        errno = error;
        return -1;
    }
    return ::unlinkat(dirFd, name.constData(), flags);
}

// Removes one folder tree without recursion. The folders from the tree's top
// down to the one being emptied form a stack of frames; each keeps its name,
// its identity and the entries still to remove, and an open descriptor only
// while the budget allows. When the work climbs back to a folder whose
// descriptor was closed, it is opened again by name from the nearest open
// folder above it, without links, and must be the folder it was. Which
// descriptors stay open is chosen so that those near the working end are
// dense and those far up are sparse: climbing back then costs a small
// multiple of the depth.
class TreeRemoval {
public:
    TreeRemoval(int parentFd, FolderFault &fault, const DriveStepFailure &failure)
        : m_base(parentFd), m_fault(fault), m_failure(failure)
    {
    }
    ~TreeRemoval()
    {
        for (Frame &frame : m_frames)
            closeFrame(frame);
    }
    TreeRemoval(const TreeRemoval &) = delete;
    TreeRemoval &operator=(const TreeRemoval &) = delete;

    bool run(const QByteArray &name)
    {
        if (!enter(name))
            return m_ok;
        while (!m_frames.empty()) {
            Frame &top = m_frames.back();
            if (!top.entries.empty()) {
                const QByteArray entry = std::move(top.entries.back());
                top.entries.pop_back();
                const FolderFault kind = notAFolder(top.fd, entry);
                if (kind == FolderFault::None) {
                    enter(entry);
                } else if (kind != FolderFault::Missing && unlinkName(top.fd, entry, 0, m_failure) != 0
                           && errno != ENOENT) {
                    // Links, files and everything else go as names: nothing is
                    // followed and no file's permissions change.
                    fail(errno);
                }
                continue;
            }
            // Emptied (as far as it goes): remove the folder from its parent.
            const QByteArray done = std::move(top.name);
            closeFrame(top);
            m_frames.pop_back();
            if (!m_open.empty() && m_open.back() == m_frames.size())
                m_open.pop_back();
            const int parent = m_frames.empty() ? m_base : reopenTop();
            if (parent < 0)
                return false;  // the way back is lost: stop with its cause
            if (unlinkName(parent, done, AT_REMOVEDIR, m_failure) != 0 && errno != ENOENT)
                fail(errno);
        }
        return m_ok;
    }

private:
    struct Frame {
        QByteArray name;  // in its parent folder
        dev_t device = 0;
        ino_t inode = 0;
        int fd = -1;
        std::vector<QByteArray> entries;  // still to remove
    };

    void fail(int error) { fail(folderFaultOf(error)); }
    void fail(FolderFault cause)
    {
        noteFirst(m_fault, cause);
        m_ok = false;
    }

    static void closeFrame(Frame &frame)
    {
        if (frame.fd >= 0)
            ::close(frame.fd);
        frame.fd = -1;
    }

    int fdAbove(size_t index) const { return index == 0 ? m_base : m_frames[index - 1].fd; }

    // Opens the folder `name` in the top frame (or below the base) and pushes it.
    bool enter(const QByteArray &name)
    {
        FolderFault why = FolderFault::None;
        const int fd = openSubfolder(fdAbove(m_frames.size()), name, why, m_failure);
        if (fd < 0) {
            if (why != FolderFault::Missing)  // a folder gone already is no failure
                fail(why);
            return false;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            fail(errno);
            ::close(fd);
            return false;
        }
        // Deleting the entries needs this folder's write and search bits, and
        // listing them its read bit; a folder cannot be hard-linked, so this
        // changes nothing outside.
        if ((st.st_mode & S_IRWXU) != S_IRWXU)
            ::fchmod(fd, (st.st_mode & 07777) | S_IRWXU);
        int error = 0;
        Frame frame{name, st.st_dev, st.st_ino, fd, folderEntries(fd, error)};
        if (error != 0)
            fail(error);  // what was listed still goes; the folder itself stays
        m_frames.push_back(std::move(frame));
        m_open.push_back(m_frames.size() - 1);
        thin();
        return true;
    }

    // Makes the top frame's descriptor open again, walking down by name from
    // the nearest open folder above it. -1 (with the cause noted) when a
    // folder on the way cannot be opened or is not the one it was.
    int reopenTop()
    {
        const size_t target = m_frames.size() - 1;
        if (m_frames[target].fd >= 0)
            return m_frames[target].fd;
        size_t from = m_open.empty() ? 0 : m_open.back() + 1;
        for (size_t i = from; i <= target; ++i) {
            Frame &frame = m_frames[i];
            FolderFault why = FolderFault::None;
            const int fd = openSubfolder(fdAbove(i), frame.name, why, m_failure);
            if (fd < 0) {
                fail(why == FolderFault::Missing ? FolderFault::Other : why);
                return -1;
            }
            struct stat st {};
            if (::fstat(fd, &st) != 0 || st.st_dev != frame.device || st.st_ino != frame.inode) {
                // Something moved another folder into its place meanwhile.
                ::close(fd);
                fail(FolderFault::Other);
                return -1;
            }
            frame.fd = fd;
            m_open.push_back(i);
            thin();
        }
        return m_frames[target].fd;
    }

    // Closes descriptors until at most MaxOpenTreeFolders are open. The last
    // one opened is always kept (work goes on from it); of the others, the one
    // whose closing leaves the smallest gap relative to its distance from the
    // top of the stack goes first.
    void thin()
    {
        while (m_open.size() > size_t(MaxOpenTreeFolders)) {
            const double top = double(m_frames.size());
            size_t victim = 0;
            double best = 0;
            for (size_t p = 0; p + 1 < m_open.size(); ++p) {
                const double above = p == 0 ? -1.0 : double(m_open[p - 1]);
                const double gap = double(m_open[p + 1]) - above;
                const double weight = gap / (top - double(m_open[p]));
                if (p == 0 || weight < best) {
                    best = weight;
                    victim = p;
                }
            }
            closeFrame(m_frames[m_open[victim]]);
            m_open.erase(m_open.begin() + std::ptrdiff_t(victim));
        }
    }

    int m_base;
    FolderFault &m_fault;
    const DriveStepFailure &m_failure;
    bool m_ok = true;
    std::vector<Frame> m_frames;
    std::vector<size_t> m_open;  // indexes of the frames with an open descriptor, ascending
};

} // namespace

FolderFault folderFaultOf(int error)
{
    switch (error) {
    case 0: return FolderFault::None;
    case ELOOP: return FolderFault::LinkLoop;
    case EACCES:
    case EROFS: return FolderFault::NoPermission;
    case EPERM: return FolderFault::NotAllowed;
    case EBUSY:
    case ETXTBSY: return FolderFault::InUse;
    case ENOSPC:
    case EDQUOT: return FolderFault::DiskFull;
    case ENAMETOOLONG: return FolderFault::NameTooLong;
    case EMFILE:
    case ENFILE: return FolderFault::TooManyOpen;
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
    case FolderFault::NotAllowed:
        return QStringLiteral("系统不允许更改这里（它可能被设为不可更改，或属于其他用户），请解除这一限制后重试");
    case FolderFault::InUse: return QStringLiteral("文件夹正被其他程序使用，请关闭使用它的程序后重试");
    case FolderFault::DiskFull: return QStringLiteral("磁盘已满，请清理磁盘空间");
    case FolderFault::BadName: return QStringLiteral("文件名无法处理");
    case FolderFault::NameTooLong: return QStringLiteral("名称或路径太长，系统无法处理，请缩短名称或减少文件夹的层数");
    case FolderFault::LinkLoop: return QStringLiteral("符号链接绕成了一个圈，无法到达这里，请删除绕圈的链接");
    case FolderFault::TooManyOpen: return QStringLiteral("同时打开的文件太多，请关闭一些程序后重试");
    case FolderFault::NotAFolder: return QStringLiteral("这里有一个同名的文件，不是文件夹");
    case FolderFault::Exists: return QStringLiteral("文件夹已经存在");
    case FolderFault::Missing: return QStringLiteral("上一级文件夹不存在");
    case FolderFault::Other: return QStringLiteral("文件系统出错");
    }
    return {};
}

bool removeTreeAt(int parentFd, const QByteArray &name, FolderFault &fault, const DriveStepFailure &failure)
{
    TreeRemoval removal(parentFd, fault, failure);
    return removal.run(name);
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
    if (const int error = injected(m_failure, DriveStep::Open, QFile::encodeName(m_root))) {
        fault = folderFaultOf(error);
        return -1;
    }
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
        Fd next(openSubfolder(dir.get(), name, fault, m_failure));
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

FolderFault Drive::folderFault(const QString &windowsPath) const
{
    QStringList parts;
    if (!splitDrivePath(windowsPath, parts))
        return FolderFault::BadName;
    FolderFault fault = FolderFault::None;
    const Fd dir(walk(parts, parts.size(), fault));
    if (dir.get() >= 0)
        return FolderFault::None;
    return fault == FolderFault::None ? FolderFault::Other : fault;
}

bool Drive::folderExists(const QString &windowsPath) const
{
    return folderFault(windowsPath) == FolderFault::None;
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
    if (const int error = injected(m_failure, DriveStep::Make, name))
        return fail(error);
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
    if (const int error = injected(m_failure, DriveStep::Enter, QFile::encodeName(parts.value(parts.size() - 1))))
        return fail(error);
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
    if (!removeTreeAt(dir.get(), name, fault, m_failure))
        return fail(fault == FolderFault::None ? FolderFault::Other : fault);
    return true;
}
