#include "fakes.h"

#include "runtime/units.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

MsgAnswer FakeMessageBoxes::ask(QWidget *parent, const MessageRequest &request)
{
    asked.append({request, parent});
    if (!answers.empty()) {
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (request.buttons) {
    case MsgButtons::YesNo: return MsgAnswer::Yes;
    default: return MsgAnswer::Ok;
    }
}

bool FakeDesktop::open(const QString &target, QWidget *parent, int showWindow)
{
    opened.append({target, parent, showWindow});
    return true;
}

bool FakeDesktop::openFolder(const QString &hostPath)
{
    folders.append(hostPath);
    return true;
}

bool FakeOfficeSuite::newDocument()
{
    if (installed)
        started.append({OfficeProgram::Word, 0});
    return installed;
}

bool FakeOfficeSuite::newWorkbook(int sheets)
{
    if (installed)
        started.append({OfficeProgram::Excel, sheets});
    return installed;
}

bool FakeOfficeSuite::openText(const QString &text)
{
    if (installed)
        texts.append(text);
    return installed;
}

bool FakeOfficeSuite::openTable(const QList<SourceCell> &cells)
{
    if (installed)
        tables.append(cells);
    return installed;
}

bool FakeOfficeSuite::newPresentation()
{
    if (installed)
        started.append({OfficeProgram::PowerPoint, 0});
    return installed;
}

double FakeRandom::next()
{
    ++drawn;
    if (values.empty())
        return fallback;
    const double v = values.front();
    values.pop_front();
    return v;
}

TestApp::TestApp()
{
    static bool fontsReady = false;
    if (!fontsReady) {
        vb::installFontSubstitutions();
        fontsReady = true;
    }
    drive = std::make_unique<Drive>(driveRoot.path());
    app = std::make_unique<AppContext>(messages, desktop, drive.get(), &office);
    app->random = &random;
    app->forms.onEnd = [this] { ++ended; };
}

TestApp::~TestApp()
{
    app.reset();
    settle();
    QDir::setCurrent(QDir::tempPath());
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
