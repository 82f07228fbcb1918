// The program's own start, as main() does it, to the welcome window's first
// paint: prints the milliseconds from process start and the peak resident
// memory then, and quits. Run by bench/compare_startup.sh beside
// bench_bare_window.
#include "bench_common.h"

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
    QTranslator qtChinese;
    if (qtChinese.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtChinese);
    RealMessageBoxes messages;
    RealDesktop desktop;
    const QString home = usableHomeFolder();
    removeStalePrivateFolders(usableTempFolder());
    std::optional<Drive> drive;
    if (!home.isEmpty())
        drive.emplace(home);
    LibreOfficeSuite office;
    RealRandom random;
    AppContext app(messages, desktop, drive ? &*drive : nullptr, &office);
    app.random = &random;
    app.forms.setKeepOnScreen(true);
    Form70 &welcome = app.forms.get<Form70>();
    bench::quitAfterFirstPaint(&welcome, "officeexam welcome");
    app.forms.show(welcome);
    return QApplication::exec();
}
