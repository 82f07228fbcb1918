#include "common/app_context.h"
#include "platform/desktop.h"
#include "platform/drive.h"
#include "platform/environment.h"
#include "platform/message_boxes.h"
#include "platform/office_suite.h"
#include "platform/random.h"
#include "shell/application_setup.h"
#include "shell/form70_welcome.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setUpApplication(application);

    // Qt's own texts (message-box buttons and the like) in Simplified Chinese.
    QTranslator qtChinese;
    if (qtChinese.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtChinese);

    RealMessageBoxes messages;
    RealDesktop desktop;
    // Drive C: is the home folder; without one, nothing is written anywhere.
    const QString home = usableHomeFolder();
    const QString temp = usableTempFolder();
    removeStalePrivateFolders(temp);
    std::optional<Drive> drive;
    if (!home.isEmpty())
        drive.emplace(home);
    LibreOfficeSuite office;
    RealRandom random;  // seeded from the time of day
    AppContext app(messages, desktop, drive ? &*drive : nullptr, &office);
    const QString problems = environmentProblems(home, temp);
    if (!problems.isEmpty())
        messages.ask(nullptr, {AppContext::appTitle(), problems, MsgButtons::Ok, MsgIcon::Warning});
    app.random = &random;
    app.forms.onEnd = [] { QApplication::quit(); };
    app.forms.setKeepOnScreen(true);

    app.forms.show<Form70>();
    return QApplication::exec();
}
