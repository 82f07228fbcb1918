#pragma once
// File systems mounted by a test where the machine lets it (the superuser of
// a system that allows mounts): a memory file system or a folder bound onto
// another, each unmounted at the end of its scope; the marks that make a
// file or folder unchangeable (chattr +i), taken off again at the end; and
// working as a learner whom folder permissions bind.
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/fsuid.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace mounts {

class Mount {
public:
    // A memory file system on the folder `at`, its top folder with `mode`.
    static Mount memory(const QString &at, const char *mode) { return memory(QFile::encodeName(at), mode); }
    static Mount memory(const QByteArray &at, const char *mode)
    {
        Mount m(at);
        const QByteArray options = QByteArray("size=1m,mode=") + mode;
        m.attach(::mount("officeexam-test", m.m_at.constData(), "tmpfs", 0, options.constData()));
        return m;
    }
    // The folder `from` bound onto the folder `at`, read-only when asked.
    static Mount bind(const QString &from, const QString &at, bool readOnly = false)
    {
        return bind(QFile::encodeName(from), QFile::encodeName(at), readOnly);
    }
    static Mount bind(const QByteArray &source, const QByteArray &at, bool readOnly = false)
    {
        Mount m(at);
        m.attach(::mount(source.constData(), m.m_at.constData(), nullptr, MS_BIND, nullptr));
        if (m.ok() && readOnly
            && ::mount(nullptr, m.m_at.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            m.m_error = QString::fromLocal8Bit(std::strerror(errno));
            m.detach();
        }
        return m;
    }

    Mount(Mount &&other) noexcept : m_at(other.m_at), m_mounted(other.m_mounted), m_error(other.m_error)
    {
        other.m_mounted = false;
    }
    Mount &operator=(Mount &&) = delete;
    ~Mount() { detach(); }

    bool ok() const { return m_mounted; }
    // Why the mount could not be made.
    QString error() const { return m_error; }

private:
    explicit Mount(const QByteArray &at) : m_at(at) {}
    void attach(int result)
    {
        m_mounted = result == 0;
        if (!m_mounted)
            m_error = QString::fromLocal8Bit(std::strerror(errno));
    }
    void detach()
    {
        if (m_mounted)
            ::umount2(m_at.constData(), MNT_DETACH);
        m_mounted = false;
    }

    QByteArray m_at;
    bool m_mounted = false;
    QString m_error;
};

// The file system a test row names, on the folder `at`: "memory" (a memory
// file system whose top folder has `mode`) or "bound" (the folder `source`
// bound there); none for the other rows, which tell the drive of one instead.
inline std::optional<Mount> mountAs(const QString &how, const QByteArray &at, const char *mode, const QByteArray &source)
{
    if (how == QLatin1String("memory"))
        return Mount::memory(at, mode);
    if (how == QLatin1String("bound"))
        return Mount::bind(source, at);
    return std::nullopt;
}

// Marks a file or folder unchangeable for the scope, where the file system
// and the user may do so.
class Unchangeable {
public:
    explicit Unchangeable(const QString &path) : m_path(QFile::encodeName(path)) { m_set = setFlag(true); }
    ~Unchangeable()
    {
        if (m_set)
            setFlag(false);
    }
    Unchangeable(const Unchangeable &) = delete;
    Unchangeable &operator=(const Unchangeable &) = delete;

    bool ok() const { return m_set; }

private:
    bool setFlag(bool on)
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QByteArray m_path;
    bool m_set = false;
};

// Folder permissions bind the test between enter() and leave() (and no longer
// after the scope). A test run by an ordinary user is bound by them already;
// the superuser, whom they do not bind, takes the file-system identity of an
// unprivileged user (nobody) on this thread, and loses its rights over
// files with it. Such a user is given the trees `owned` (folders and all they
// hold) and may pass through `root`, the test's drive root, and the folders
// on the way to them.
class AnotherUser {
public:
    static constexpr uid_t Nobody = 65534;

    AnotherUser(const QString &root, const QStringList &owned)
    {
        if (::geteuid() != 0)
            return;
        m_switch = true;
        const auto passable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                              | QFileDevice::ExeOther;
        for (const QString &tree : owned) {
            for (QString up = QFileInfo(tree).path(); up.startsWith(root); up = QFileInfo(up).path()) {
                QFile::setPermissions(up, QFile::permissions(up) | passable);
                if (up == root)
                    break;
            }
            give(tree);
            QDirIterator it(tree, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                give(it.next());
        }
    }
    ~AnotherUser() { leave(); }
    AnotherUser(const AnotherUser &) = delete;
    AnotherUser &operator=(const AnotherUser &) = delete;

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    void enter()
    {
        if (!m_switch || m_entered)
            return;
        ::setfsgid(Nobody);
        ::setfsuid(Nobody);
        m_entered = true;
    }
    void leave()
    {
        if (!m_entered)
            return;
        ::setfsuid(0);
        ::setfsgid(0);
        m_entered = false;
    }

private:
    void give(const QString &path)
    {
        if (::lchown(QFile::encodeName(path).constData(), Nobody, Nobody) != 0 && m_error.isEmpty())
            m_error = QStringLiteral("cannot hand %1 to another user: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    }

    bool m_switch = false;
    bool m_entered = false;
    QString m_error;
};

} // namespace mounts
