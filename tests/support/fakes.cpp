/*
 * Implements the recording fakes and the test context. The message box fake logs each request and
 * picks a scripted answer, then either returns it at once or shows the real box and answers it
 * from a timer, through a one-shot filter that catches the box just shown. The desktop and office
 * fakes record each call only while working or installed, and report that state. The random fake
 * serves its queue, then the fallback. TestApp prepares the application once per process, then
 * builds the drive and context on its fakes.
 */
#include "fakes.h"

#include "runtime/units.h"
#include "shell/application_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <optional>

namespace {
// Unknown values fall back to Ok.
QMessageBox::StandardButton standardButton(MsgAnswer a)
{
    switch (a) {
    case MsgAnswer::Ok: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// Catches the first message box shown while it is installed: the box that
// the real seam builds and shows next. Nothing else runs between installing
// it and that box's show, which is sent at once, before the box's loop runs.
class NextBoxCatcher : public QObject {
public:
    // The destructor removes the filter again for the case where no box was shown.
    NextBoxCatcher() { qApp->installEventFilter(this); }
    ~NextBoxCatcher() override { qApp->removeEventFilter(this); }
    // Shared so the timer can still read it after the catcher goes away when ask returns; the
    // QPointer turns null if the box is deleted.
    std::shared_ptr<QPointer<QMessageBox>> box = std::make_shared<QPointer<QMessageBox>>();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_caught && event->type() == QEvent::Show) {
            if (auto *shown = qobject_cast<QMessageBox *>(watched)) {
                *box = shown;
                m_caught = true;
                qApp->removeEventFilter(this);
            }
        }
        // Never swallows the event, so the box still shows.
        return false;
    }

private:
    bool m_caught = false;
};
} // namespace

bool anyBoxOpen()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(w) && w->isVisible())
            return true;
    }
    return false;
}

MsgAnswer FakeMessageBoxes::ask(QWidget *parent, const MessageRequest &request)
{
    asked.append({request, parent});
    // Queued answers win over chooseAnswer, which may itself give no answer.
    std::optional<MsgAnswer> scripted;
    if (!answers.empty()) {
        scripted = answers.front();
        answers.pop_front();
    } else if (chooseAnswer) {
        scripted = chooseAnswer(request);
    }
    if (!real && !(chooseReal && chooseReal())) {
        if (scripted)
            return *scripted;
        // Unscripted boxes take their first button: Yes for Yes/No boxes, otherwise Ok.
        return request.buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    ++realBoxes;
    std::function<void()> during = duringReal;
    // A queued task serves only this box; duringReal serves any box that finds the queue empty.
    if (!whileOpen.empty()) {
        during = std::move(whileOpen.front());
        whileOpen.pop_front();
    }
    // The timer answers exactly the box this call shows, never a later box
    // that happens to show the same text.
    NextBoxCatcher catcher;
    // Captures only shared state and copies, not this, so it may fire after the fake is gone.
    QTimer::singleShot(answerAfterMs, qApp, [target = catcher.box, closed = m_closedUnanswered, scripted, during] {
        if (during)
            during();
        QMessageBox *box = target->data();
        if (!box || !box->isVisible()) {
            ++*closed;  // closed meanwhile, with its window
            return;
        }
        // A scripted button the box lacks falls back to its default; with neither, the box stays
        // open.
        QAbstractButton *button = scripted ? box->button(standardButton(*scripted)) : nullptr;
        if (!button)
            button = box->defaultButton();
        if (button)
            button->click();
    });
    // The catcher must already be installed when this call shows the box.
    RealMessageBoxes box;
    return box.ask(parent, request);
}

bool FakeDesktop::open(const QString &target, QWidget *parent, int showWindow)
{
    if (!works)
        return false;
    opened.append({target, parent, showWindow});
    return true;
}

bool FakeDesktop::openFolder(const QString &hostPath)
{
    if (!works)
        return false;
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
    // Counts every draw, fallback ones included.
    ++drawn;
    if (values.empty())
        return fallback;
    const double v = values.front();
    values.pop_front();
    return v;
}

TestApp::TestApp()
{
    static bool applicationReady = false;
    // Setup runs once per process; the full setup only under a QApplication.
    if (!applicationReady) {
        if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance()))
            setUpApplication(*application);
        else
            vb::installFontSubstitutions();
        applicationReady = true;
    }
    drive = std::make_unique<Drive>(driveRoot.path());
    // The context holds the fakes by reference or pointer, so they must outlive it.
    app = std::make_unique<AppContext>(messages, desktop, drive.get(), &office);
    app->random = &random;
    app->forms.onEnd = [this] { ++ended; };
}

TestApp::~TestApp()
{
    // The context goes first, and its deferred deletes run, before the drive and the temporary
    // folder go; the current folder is moved off that folder before it is removed.
    app.reset();
    settle();
    QDir::setCurrent(QDir::tempPath());
}

void settle()
{
    // Several rounds, because a delete or queued call may post further work.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
