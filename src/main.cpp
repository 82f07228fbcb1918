/*
 * Creates the Qt application, starts the program, then runs the event loop.
 */
#include "shell/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Built after the QApplication, which must exist before any window.
    Program program(application);
    program.start();
    return QApplication::exec();
}
