#include "shell/program.h"

#include "platform/environment.h"
#include "shell/application_setup.h"
#include "shell/form70_welcome.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

Program::Program(QApplication &application)
{
    setUpApplication(application);
    // Qt's own texts (message-box buttons and the like) in Simplified Chinese.
    if (m_qtChinese.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&m_qtChinese);

    // Without a home folder nothing is written anywhere.
    const QString home = usableHomeFolder();
    const QString temp = usableTempFolder();
    removeStalePrivateFolders(temp);
    if (!home.isEmpty())
        m_drive.emplace(home);
    m_problems = environmentProblems(home, temp);
    m_app = std::make_unique<AppContext>(m_messages, m_desktop, m_drive ? &*m_drive : nullptr, &m_office);
    m_app->random = &m_random;
    m_app->forms.onEnd = [] { QApplication::quit(); };
    m_app->forms.setKeepOnScreen(true);
}

void Program::start()
{
    Form70 &welcome = m_app->forms.show<Form70>();
    // What is missing on this machine, said once in a box of the welcome window.
    if (!m_problems.isEmpty())
        static_cast<void>(welcome.ask({AppContext::appTitle(), m_problems, MsgButtons::Ok, MsgIcon::Warning}));
}
