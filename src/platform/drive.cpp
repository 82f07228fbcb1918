#include "platform/drive.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

// How many of `parts` name the examinee folder: its own length when the
// path is the examinee folder or lies below it, 0 otherwise.
qsizetype examineeDepth(const QStringList &parts)
{
    QStringList examinee;
    splitDrivePath(QString::fromLatin1(Drive::ExamineeFolder), examinee);
    if (parts.size() < examinee.size())
        return 0;
    for (qsizetype i = 0; i < examinee.size(); ++i) {
        if (parts.at(i).compare(examinee.at(i), Qt::CaseInsensitive) != 0)
            return 0;
    }
    return examinee.size();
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

// The file system an item lies on and the mount it is reached through (0 where
// the system does not tell mounts apart): a folder bound onto another one of
// the same file system shares its device but not its mount.
struct FileSystem {
    dev_t device = 0;
    quint64 mount = 0;
    bool operator==(const FileSystem &) const = default;
};

constexpr unsigned StatxWanted = STATX_TYPE | STATX_MODE | STATX_INO | STATX_MNT_ID;

// statx of `name` below `dirFd` (of `dirFd` itself for ""), never through a
// link and never setting off an automatic mount; false with errno set.
bool statxAt(int dirFd, const QByteArray &name, struct statx &st)
{
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (name.isEmpty() ? AT_EMPTY_PATH : 0);
    return ::statx(dirFd, name.constData(), flags, StatxWanted, &st) == 0;
}

FileSystem fileSystemOf(const struct statx &st)
{
    return {::makedev(st.stx_dev_major, st.stx_dev_minor), (st.stx_mask & STATX_MNT_ID) ? quint64(st.stx_mnt_id) : 0};
}

// Whether an item on `there` lies on another file system or mount than `home`;
// a test can have chosen names seen so.
bool elsewhere(const FileSystem &home, const FileSystem &there, const QByteArray &name,
               const DriveMountsForTests &mounts)
{
    if (mounts && mounts(name))
        return true;
    return there.device != home.device || (home.mount != 0 && there.mount != 0 && there.mount != home.mount);
}

// Marked unchangeable (immutable or append-only), where the system tells it.
bool markedUnchangeable(int dirFd, const QByteArray &name)
{
    struct statx st {};
    if (!statxAt(dirFd, name, st))
        return false;
    const quint64 marks = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    return (st.stx_attributes & st.stx_attributes_mask & marks) != 0;
}

// Whether a step on `name` in the open folder `holderFd` failed with `error`
// because of that folder rather than the item: its permissions, its file
// system, or its unchangeable mark (which keeps what it holds, and keeps out
// what is new).
bool causeLiesWithHolder(int error, int holderFd, const QByteArray &name)
{
    return error == EACCES || error == EROFS
           || (error == EPERM && !markedUnchangeable(holderFd, name) && markedUnchangeable(holderFd, {}));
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
    TreeRemoval(int parentFd, TreeFault &fault, const DriveStepFailure &failure, const DriveMountsForTests &mounts)
        : m_base(parentFd), m_fault(fault), m_failure(failure), m_mounts(mounts)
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
        struct statx base {};
        if (!statxAt(m_base, {}, base)) {
            fail(folderFaultOf(errno), {name});
            return false;
        }
        m_home = fileSystemOf(base);
        if (!enter(name))
            return m_ok;
        while (!m_frames.empty()) {
            Frame &top = m_frames.back();
            if (!top.entries.empty()) {
                const QByteArray entry = std::move(top.entries.back());
                top.entries.pop_back();
                struct statx st {};
                if (!statxAt(top.fd, entry, st)) {
                    if (errno != ENOENT)
                        fail(folderFaultOf(errno), here(&entry));
                } else if (elsewhere(m_home, fileSystemOf(st), entry, m_mounts)) {
                    // Something is mounted here: it is not ours to enter or remove.
                    fail(FolderFault::MountPoint, here(&entry));
                } else if (S_ISDIR(st.stx_mode)) {
                    enter(entry);
                } else if (unlinkName(top.fd, entry, 0, m_failure) != 0 && errno != ENOENT) {
                    // Links, files and everything else go as names: nothing is
                    // followed and no file's permissions change.
                    failRemoving(errno, top.fd, entry, false);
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
                failRemoving(errno, parent, done, true);
        }
        return m_ok;
    }

private:
    struct Frame {
        QByteArray name;  // in its parent folder
        FileSystem fileSystem;
        quint64 inode = 0;
        int fd = -1;
        std::vector<QByteArray> entries;  // still to remove
    };

    void fail(FolderFault cause, std::vector<QByteArray> place)
    {
        if (m_fault.cause == FolderFault::None) {
            m_fault.cause = cause == FolderFault::None ? FolderFault::Other : cause;
            m_fault.place = std::move(place);
        }
        m_ok = false;
    }

    // The names from the tree's top down to the folder being emptied, and
    // `entry` in it when given.
    std::vector<QByteArray> here(const QByteArray *entry = nullptr) const { return here(m_frames.size(), entry); }
    // The same for the first `frames` frames.
    std::vector<QByteArray> here(size_t frames, const QByteArray *entry = nullptr) const
    {
        std::vector<QByteArray> names;
        names.reserve(frames + 1);
        for (size_t k = 0; k < frames; ++k)
            names.push_back(m_frames[k].name);
        if (entry)
            names.push_back(*entry);
        return names;
    }

    // `name` could not be removed from the open folder `dirFd` (the folder
    // being emptied, or the base for the top): the cause is noted where it
    // lies, with the item or with the folder that holds it (for the top, the
    // base: an empty place).
    void failRemoving(int error, int dirFd, const QByteArray &name, bool folder)
    {
        std::vector<QByteArray> place = here(&name);
        FolderFault cause = folderFaultOf(error);
        if (folder && error == EBUSY) {
            // A folder the system cannot remove because it is busy is one
            // where something is mounted.
            cause = FolderFault::MountPoint;
        } else if (causeLiesWithHolder(error, dirFd, name)) {
            place.pop_back();
        }
        fail(cause, std::move(place));
    }

    static void closeFrame(Frame &frame)
    {
        if (frame.fd >= 0)
            ::close(frame.fd);
        frame.fd = -1;
    }

    int fdAbove(size_t index) const { return index == 0 ? m_base : m_frames[index - 1].fd; }

    // Opens the folder `name` in the top frame (or below the base) and pushes
    // it, unless something is mounted there.
    bool enter(const QByteArray &name)
    {
        FolderFault why = FolderFault::None;
        const int fd = openSubfolder(fdAbove(m_frames.size()), name, why, m_failure);
        if (fd < 0) {
            if (why != FolderFault::Missing)  // a folder gone already is no failure
                fail(why, here(&name));
            return false;
        }
        struct statx st {};
        if (!statxAt(fd, {}, st)) {
            fail(folderFaultOf(errno), here(&name));
            ::close(fd);
            return false;
        }
        if (elsewhere(m_home, fileSystemOf(st), name, m_mounts)) {
            // Checked on the open folder too: a mount made since the look
            // before is not entered either, and its mode stays.
            fail(FolderFault::MountPoint, here(&name));
            ::close(fd);
            return false;
        }
        // Deleting the entries needs this folder's write and search bits, and
        // listing them its read bit; a folder cannot be hard-linked, so this
        // changes nothing outside.
        if ((st.stx_mode & S_IRWXU) != S_IRWXU)
            ::fchmod(fd, (st.stx_mode & 07777) | S_IRWXU);
        int error = 0;
        Frame frame{name, fileSystemOf(st), st.stx_ino, fd, folderEntries(fd, error)};
        m_frames.push_back(std::move(frame));
        if (error != 0)
            fail(folderFaultOf(error), here());  // what was listed still goes; the folder itself stays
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
                fail(why == FolderFault::Missing ? FolderFault::Other : why, here(i + 1));
                return -1;
            }
            struct statx st {};
            if (!statxAt(fd, {}, st) || fileSystemOf(st) != frame.fileSystem || st.stx_ino != frame.inode) {
                // Something moved another folder into its place meanwhile.
                ::close(fd);
                fail(FolderFault::Other, here(i + 1));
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
    TreeFault &m_fault;
    const DriveStepFailure &m_failure;
    const DriveMountsForTests &m_mounts;
    FileSystem m_home;  // of the base: the removal stays on it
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
    case EACCES: return FolderFault::NoPermission;
    case EROFS: return FolderFault::ReadOnly;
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
    case FolderFault::ReadOnly: return QStringLiteral("这里的文件系统是只读的，无法更改，请以可写方式重新挂载后重试");
    case FolderFault::MountPoint:
        return QStringLiteral("这里挂载着另一个文件系统（如另一块磁盘），为安全起见系统不会进入或删除其中的内容，请先卸载它");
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

bool removeTreeAt(int parentFd, const QByteArray &name, TreeFault &fault, const DriveStepFailure &failure,
                  const DriveMountsForTests &mounts)
{
    TreeRemoval removal(parentFd, fault, failure, mounts);
    return removal.run(name);
}

bool removeTreeAt(int parentFd, const QByteArray &name, FolderFault &fault, const DriveStepFailure &failure)
{
    TreeFault found;
    const bool ok = removeTreeAt(parentFd, name, found, failure);
    noteFirst(fault, found.cause);
    return ok;
}

Drive::Drive(const QString &hostRoot) : m_root(QDir::cleanPath(QDir(hostRoot).absolutePath())) {}

bool Drive::fail(FolderFault fault)
{
    m_fault = fault;
    m_faultPlace = spelt(m_faultPlace);
    return false;
}

bool Drive::fail(int error)
{
    return fail(folderFaultOf(error));
}

namespace {
// The Windows path of the first `count` parts of a path on drive C:.
QString placeOf(const QStringList &parts, qsizetype count)
{
    return QStringLiteral("c:\\") + parts.mid(0, count).join(QLatin1Char('\\'));
}
} // namespace

bool Drive::failOnTheWay(FolderFault fault, const QStringList &parts, qsizetype mountAt)
{
    if (fault == FolderFault::MountPoint && mountAt > 0)
        m_faultPlace = placeOf(parts, mountAt);
    return fail(fault);
}

bool Drive::failHolding(FolderFault fault, const QStringList &parts)
{
    // Everything below the examinee folder lies on its file system.
    const qsizetype examinee = examineeDepth(parts);
    if (fault == FolderFault::ReadOnly && examinee > 0 && examinee < parts.size())
        m_faultPlace = placeOf(parts, examinee);
    else
        m_faultPlace = placeOf(parts, parts.size() - 1);
    return fail(fault);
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

int Drive::walk(const QStringList &parts, qsizetype count, FolderFault &fault, qsizetype *mountAt,
               std::vector<QByteArray> *found) const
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
    // Below the examinee folder, every folder on the way lies on its file system.
    const qsizetype examinee = examineeDepth(parts);
    FileSystem home;
    for (qsizetype i = 0; i < count; ++i) {
        bool exists = false;
        const QByteArray name = resolve(dir.get(), parts.at(i), &exists);
        if (!exists) {
            fault = FolderFault::Missing;
            return -1;
        }
        if (found)
            found->push_back(name);
        Fd next(openSubfolder(dir.get(), name, fault, m_failure));
        if (next.get() < 0)
            return -1;
        if (examinee > 0 && i + 1 >= examinee) {
            struct statx st {};
            if (!statxAt(next.get(), {}, st)) {
                fault = folderFaultOf(errno);
                return -1;
            }
            if (i + 1 == examinee) {
                home = fileSystemOf(st);
            } else if (elsewhere(home, fileSystemOf(st), name, m_mounts)) {
                fault = FolderFault::MountPoint;
                if (mountAt)
                    *mountAt = i + 1;
                return -1;
            }
        }
        dir.reset(next.release());
    }
    return dir.release();
}

QString Drive::spelt(const QString &windowsPath) const
{
    QStringList parts;
    if (!splitDrivePath(windowsPath, parts))
        return windowsPath;
    FolderFault ignored = FolderFault::None;
    std::vector<QByteArray> found;
    const Fd dir(walk(parts, parts.size(), ignored, nullptr, &found));
    for (size_t i = 0; i < found.size(); ++i)
        parts[qsizetype(i)] = QFile::decodeName(found[i]);
    return placeOf(parts, parts.size());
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
    m_faultPlace = windowsPath;
    QStringList parts;
    if (!splitDrivePath(windowsPath, parts) || parts.isEmpty())
        return fail(FolderFault::BadName);
    // The parent, reached without links.
    FolderFault fault = FolderFault::None;
    qsizetype mountAt = 0;
    const Fd dir(walk(parts, parts.size() - 1, fault, &mountAt));
    if (dir.get() < 0)
        return failOnTheWay(fault, parts, mountAt);
    bool exists = false;
    const QByteArray name = resolve(dir.get(), parts.back(), &exists);
    if (exists) {
        if (const FolderFault kind = notAFolder(dir.get(), name); kind != FolderFault::None)
            return fail(kind);
        // A folder where another file system is mounted is named as that,
        // not as a folder that is there already.
        FolderFault there = FolderFault::None;
        const Fd folder(walk(parts, parts.size(), there, &mountAt));
        if (folder.get() < 0 && there == FolderFault::MountPoint)
            return failOnTheWay(there, parts, mountAt);
        return fail(FolderFault::Exists);
    }
    int error = injected(m_failure, DriveStep::Make, name);
    if (error == 0 && ::mkdirat(dir.get(), name.constData(), 0777) == 0)
        return true;
    if (error == 0)
        error = errno;
    if (causeLiesWithHolder(error, dir.get(), name))
        return failHolding(folderFaultOf(error), parts);
    return fail(error);
}

bool Drive::createFolder(const QString &windowsPath)
{
    return makeDirectory(windowsPath);
}

bool Drive::changeDirectory(const QString &windowsPath)
{
    m_fault = FolderFault::None;
    m_faultPlace = windowsPath;
    QStringList parts;
    if (!splitDrivePath(windowsPath, parts))
        return fail(FolderFault::BadName);
    FolderFault fault = FolderFault::None;
    qsizetype mountAt = 0;
    const Fd dir(walk(parts, parts.size(), fault, &mountAt));
    if (dir.get() < 0)
        return failOnTheWay(fault, parts, mountAt);
    if (const int error = injected(m_failure, DriveStep::Enter, QFile::encodeName(parts.value(parts.size() - 1))))
        return fail(error);
    if (::fchdir(dir.get()) != 0)
        return fail(errno);
    return true;
}

bool Drive::deleteFolder(const QString &windowsPath)
{
    m_fault = FolderFault::None;
    m_faultPlace = windowsPath;
    QStringList parts;
    if (!splitDrivePath(windowsPath, parts))
        return fail(FolderFault::BadName);
    // Strictly inside the examinee folder.
    const qsizetype examinee = examineeDepth(parts);
    if (examinee == 0 || parts.size() <= examinee)
        return fail(FolderFault::NoPermission);
    FolderFault fault = FolderFault::None;
    qsizetype mountAt = 0;
    const Fd dir(walk(parts, parts.size() - 1, fault, &mountAt));
    if (dir.get() < 0)
        return failOnTheWay(fault, parts, mountAt);
    bool exists = false;
    const QByteArray name = resolve(dir.get(), parts.back(), &exists);
    if (!exists)
        return fail(FolderFault::Missing);
    // Folders whose names differ only in letter case are one folder on
    // Windows: every one of them here goes. A link or a file of the name is
    // no folder and stays.
    std::vector<QByteArray> names;
    if (notAFolder(dir.get(), name) == FolderFault::None)
        names.push_back(name);
    ++m_listings;
    for (QByteArray &entry : folderEntries(dir.get())) {
        if (entry != name && QFile::decodeName(entry).compare(parts.back(), Qt::CaseInsensitive) == 0
            && notAFolder(dir.get(), entry) == FolderFault::None)
            names.push_back(std::move(entry));
    }
    if (names.empty())
        return fail(notAFolder(dir.get(), name));
    TreeFault first;
    for (const QByteArray &folder : names) {
        TreeFault found;
        if (!removeTreeAt(dir.get(), folder, found, m_failure, m_mounts) && first.cause == FolderFault::None)
            first = std::move(found);
    }
    if (first.cause == FolderFault::None)
        return true;
    if (first.place.empty() || first.cause == FolderFault::ReadOnly)
        return failHolding(first.cause, parts);
    // The place below the folder, from the folder of the name that failed.
    QString place = placeOf(parts, parts.size() - 1);
    for (const QByteArray &part : first.place)
        place += QLatin1Char('\\') + QFile::decodeName(part);
    m_faultPlace = place;
    return fail(first.cause);
}
