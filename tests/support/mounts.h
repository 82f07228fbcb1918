#pragma once
// File systems mounted by a test where the machine lets it (the superuser of
// a system that allows mounts): a memory file system or a folder bound onto
// another, each unmounted at the end of its scope; and the marks that make a
// file or folder unchangeable (chattr +i), taken off again at the end.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <linux/fs.h>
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

} // namespace mounts
