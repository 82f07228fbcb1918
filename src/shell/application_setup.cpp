#include "shell/application_setup.h"

#include "runtime/units.h"

#include <QApplication>
#include <QIcon>

void setUpApplication(QApplication &)
{
    QApplication::setApplicationName(QStringLiteral("officeexam"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/icon.svg")));
    vb::installFontSubstitutions();
}
