#pragma once
// Recording fakes of the outside world, and a context that uses them.
#include "common/app_context.h"
#include "platform/desktop.h"
#include "platform/drive.h"
#include "platform/message_boxes.h"
#include "platform/office_suite.h"
#include "platform/random.h"

#include <QList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <optional>
#include <memory>

// Records every box and answers it from a script. A box is either answered at
// once, or (in real mode) shown as the program's real box, whose nested event
// loop runs until a timer answers it a little later: timers fire and windows
// unload while it waits, as they do for a learner. Each timer answers the very
// box it was set for; a box that closed before (with its window) leaves its
// timer nothing to answer, whatever box is open then.
class FakeMessageBoxes : public MessageBoxes {
public:
    struct Asked {
        MessageRequest request;
        QWidget *parent;
    };
    MsgAnswer ask(QWidget *parent, const MessageRequest &request) override;
    QList<Asked> asked;
    std::deque<MsgAnswer> answers;  // scripted; the first button when empty

    bool real = false;  // every box real
    std::function<bool()> chooseReal;  // or asked per box
    int answerAfterMs = 20;
    // Work done inside the next real box's loop, before it is answered; when
    // none is queued, inside every real box's loop.
    std::deque<std::function<void()>> whileOpen;
    std::function<void()> duringReal;
    // Picks the answer when none is scripted (the first button when empty).
    std::function<std::optional<MsgAnswer>(const MessageRequest &)> chooseAnswer;
    int realBoxes = 0;  // real boxes shown
    // Real boxes whose timer found them closed already (with their window),
    // so that nobody answered them. Counted when the timer fires.
    int closedUnanswered() const { return *m_closedUnanswered; }

private:
    // Shared with the timers, which may fire after this fake is gone.
    std::shared_ptr<int> m_closedUnanswered = std::make_shared<int>(0);
};

// A real message box is on screen.
bool anyBoxOpen();

class FakeDesktop : public Desktop {
public:
    struct Opened {
        QString target;
        QWidget *parent;
        int showWindow;
    };
    bool open(const QString &target, QWidget *parent, int showWindow) override;
    bool openFolder(const QString &hostPath) override;
    QList<Opened> opened;
    QStringList folders;
    bool works = true;  // false plays a machine without a browser or file manager
};

// Records what the windows asked of the office programs; can play a machine
// without an office suite.
class FakeOfficeSuite : public OfficeSuite {
public:
    struct Started {
        OfficeProgram program;
        int sheets;  // workbooks only
    };
    bool newDocument() override;
    bool newWorkbook(int sheets) override;
    bool newPresentation() override;
    bool openText(const QString &text) override;
    bool openTable(const QList<SourceCell> &cells) override;
    QList<Started> started;
    QStringList texts;  // opened by openText, in order
    QList<QList<SourceCell>> tables;  // opened by openTable, in order
    bool installed = true;
};

// Numbers from a script; when the script is empty, a fixed value.
class FakeRandom : public Random {
public:
    void seedFromTimeOfDay() override { ++seeds; }
    double next() override;
    std::deque<double> values;
    double fallback = 0.0;
    int seeds = 0;
    int drawn = 0;
};

// A whole program context on fakes, with drive C: under a temporary folder.
struct TestApp {
    TestApp();
    ~TestApp();
    QTemporaryDir driveRoot;
    FakeMessageBoxes messages;
    FakeDesktop desktop;
    FakeOfficeSuite office;
    FakeRandom random;
    std::unique_ptr<Drive> drive;
    std::unique_ptr<AppContext> app;
    int ended = 0;
    Forms &forms() { return app->forms; }
};

// Lets queued work run: the end-of-program check and deferred deletes.
void settle();
