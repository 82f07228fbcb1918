#pragma once
// A folder tree many thousands of levels deep, built one level at a time with
// mkdirat below an open folder, so that no path length limits it; and a guard
// that holds the open-file limit at the usual 1024 while a test runs.
#include <QByteArray>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace deeptree {

// The name of level `level` (1 = just below the top): plain ASCII, GBK bytes
// that are not UTF-8, and Latin-1 bytes, in turn.
inline QByteArray levelName(int level)
{
    switch (level % 3) {
    case 0: return QByteArrayLiteral("d");
    case 1: return QByteArrayLiteral("\xb2\xe2\xca\xd4");  // "测试" in GBK
    default: return QByteArrayLiteral("\xc4\xe9");         // "Äé" in Latin-1
    }
}

inline bool writeFile(int dirFd, const char *name, mode_t mode)
{
    const int fd = ::openat(dirFd, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, "work", 4) == 4;
    ::close(fd);
    return ok;
}

// Builds `levels` nested folders below the existing folder `top`. Along the
// way: a file at every 1000th level, a sibling folder with a read-only file in
// it and a read-only folder, and, at three levels, links to `outsideFolder`
// and to `outsideFile` (host paths outside the tree). Returns false when a
// step fails.
inline bool build(const QByteArray &top, int levels, const QByteArray &outsideFolder, const QByteArray &outsideFile)
{
    int dir = ::open(top.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    bool ok = true;
    for (int level = 1; level <= levels && ok; ++level) {
        if (level % 1000 == 0)
            ok = writeFile(dir, "level.txt", 0444);
        if (ok && (level == 7 || level == levels / 2 || level == levels - 1)) {
            ok = ::symlinkat(outsideFolder.constData(), dir, "outside-folder") == 0
                 && ::symlinkat(outsideFile.constData(), dir, "outside-file") == 0
                 && ::mkdirat(dir, "sibling", 0755) == 0;
            if (ok) {
                const int sibling = ::openat(dir, "sibling", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                ok = sibling >= 0 && writeFile(sibling, "answer.doc", 0444) && ::mkdirat(sibling, "locked", 0500) == 0
                     && ::fchmod(sibling, 0500) == 0;
                if (sibling >= 0)
                    ::close(sibling);
            }
        }
        const QByteArray name = levelName(level);
        ok = ok && ::mkdirat(dir, name.constData(), 0755) == 0;
        const int next = ok ? ::openat(dir, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
        ::close(dir);
        dir = next;
        ok = ok && dir >= 0;
    }
    if (ok)
        ok = writeFile(dir, "deepest.txt", 0444);
    if (dir >= 0)
        ::close(dir);
    return ok;
}

// Lowers the soft open-file limit to `limit` when it is higher, and puts the
// old one back at the end of the scope.
class OpenFileLimit {
public:
    explicit OpenFileLimit(rlim_t limit)
    {
        if (::getrlimit(RLIMIT_NOFILE, &m_old) != 0)
            return;
        m_saved = true;
        if (m_old.rlim_cur > limit) {
            rlimit lowered = m_old;
            lowered.rlim_cur = limit;
            ::setrlimit(RLIMIT_NOFILE, &lowered);
        }
    }
    ~OpenFileLimit()
    {
        if (m_saved)
            ::setrlimit(RLIMIT_NOFILE, &m_old);
    }
    OpenFileLimit(const OpenFileLimit &) = delete;
    OpenFileLimit &operator=(const OpenFileLimit &) = delete;

    static rlim_t current()
    {
        rlimit now {};
        ::getrlimit(RLIMIT_NOFILE, &now);
        return now.rlim_cur;
    }

private:
    rlimit m_old {};
    bool m_saved = false;
};

// Leaves this process exactly `free` open files to work with: the limit just
// above the highest open descriptor, the free numbers below it taken up.
class DescriptorBudget {
public:
    explicit DescriptorBudget(int free)
    {
        int highest = 2;
        for (int fd = 0; fd < 65536; ++fd) {
            if (::fcntl(fd, F_GETFD) != -1)
                highest = fd;
        }
        for (;;) {
            const int filler = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (filler < 0)
                break;
            if (filler > highest) {
                ::close(filler);
                break;
            }
            m_fillers[m_count++] = filler;
            if (m_count == MaxFillers)
                break;
        }
        m_limit.emplace(rlim_t(highest + 1 + free));
    }
    ~DescriptorBudget()
    {
        m_limit.reset();
        for (int i = 0; i < m_count; ++i)
            ::close(m_fillers[i]);
    }
    DescriptorBudget(const DescriptorBudget &) = delete;
    DescriptorBudget &operator=(const DescriptorBudget &) = delete;

private:
    static constexpr int MaxFillers = 4096;
    int m_fillers[MaxFillers] {};
    int m_count = 0;
    std::optional<OpenFileLimit> m_limit;
};

} // namespace deeptree
