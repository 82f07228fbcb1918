#pragma once
// Small helpers of the benchmarks: time since launch, peak memory, first paint.
// Only Qt: the bare window uses them too.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include <time.h>
#include <unistd.h>

namespace bench {

// Milliseconds since this process started (from /proc, in clock ticks of
// 10 ms: too coarse to compare start-ups).
inline double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();  // field 22 of the whole line
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// Milliseconds since the launcher started this program: BENCH_LAUNCH_US
// holds the wall-clock time (CLOCK_REALTIME, microseconds since the epoch) it
// took right before the start. Without it, the process start from /proc,
// with a warning.
inline double msSinceLaunch()
{
    bool ok = false;
    const qint64 launchUs = qEnvironmentVariable("BENCH_LAUNCH_US").toLongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "BENCH_LAUNCH_US not set: timing from the process start in /proc (10 ms ticks)\n");
        return msSinceProcessStart();
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return (now.tv_sec * 1000000.0 + now.tv_nsec / 1000.0 - double(launchUs)) / 1000.0;
}

// A line of /proc/self/status in kilobytes ("VmHWM", "VmRSS").
inline long statusKb(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Resident kilobytes of mapped font files (any mapping under a "fonts"
// folder), from /proc/self/smaps. These pages are clean and shared with every
// other program that uses the same fonts.
inline long fontFilesKb()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    long kb = 0;
    bool fontMapping = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0 || line.indexOf(' ') < colon) {  // a mapping's header line
            fontMapping = line.contains("/fonts/");
        } else if (fontMapping && line.startsWith("Rss:")) {
            kb += line.mid(colon + 1).trimmed().split(' ').value(0).toLong();
        }
    }
    return kb;
}

// Prints "<what>: <ms since launch> ms, peak RSS <kB> kB" at the widget's
// first paint, then quits.
inline void quitAfterFirstPaint(QWidget *widget, const char *what)
{
    struct Watcher : QObject {
        const char *what;
        bool done = false;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (!done && e->type() == QEvent::Paint) {
                done = true;
                QTimer::singleShot(0, [w = what] {
                    std::printf("%s: %.1f ms, peak RSS %ld kB\n", w, msSinceLaunch(), statusKb("VmHWM"));
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
            return false;
        }
    };
    auto *watcher = new Watcher;
    watcher->what = what;
    watcher->setParent(widget);
    widget->installEventFilter(watcher);
}

} // namespace bench
