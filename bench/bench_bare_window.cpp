// The floor the start-up of the program is measured against: a bare Qt
// window showing one Chinese label. Prints the milliseconds from its launch
// (see msSinceLaunch) to the window's first paint and the peak resident
// memory then, and quits. Run by bench/compare_startup.sh beside bench_startup.
#include "bench_common.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("全国计算机等级考试"));
    label.resize(483, 483);
    bench::quitAfterFirstPaint(&label, "bare window");
    label.show();
    return QApplication::exec();
}
