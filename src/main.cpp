#include "common/app_context.h"
#include "platform/desktop.h"
#include "platform/drive.h"
#include "platform/message_boxes.h"
#include "platform/office_suite.h"
#include "runtime/units.h"
#include "shell/form70_welcome.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("officeexam"));
    QApplication::setApplicationDisplayName(AppContext::appTitle());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/icon.svg")));
    vb::installFontSubstitutions();

    // Qt's own texts (message-box buttons and the like) in Simplified Chinese.
    QTranslator qtChinese;
    if (qtChinese.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtChinese);

    RealMessageBoxes messages;
    RealDesktop desktop;
    Drive drive(QDir::homePath());
    LibreOfficeSuite office;
    AppContext app(messages, desktop, &drive, &office);
    app.forms.onEnd = [] { QApplication::quit(); };

    app.forms.show<Form70>();
    return QApplication::exec();
}
