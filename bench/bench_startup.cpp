// The program's own start, as main() does it, to the welcome window's first
// paint: prints the milliseconds from its launch (see msSinceLaunch) and the
// peak resident memory then, and quits. Run by bench/compare_startup.sh beside
// bench_bare_window.
#include "bench_common.h"

#include "shell/form70_welcome.h"
#include "shell/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Program program(application);
    bench::quitAfterFirstPaint(&program.app().forms.get<Form70>(), "officeexam welcome");
    program.start();
    return QApplication::exec();
}
