// Dragging text out of a box and closing the window afterwards, with the
// mouse and keys of a real display: the drag ends when the button is let go,
// the program goes on answering, and a window closed while a drag runs inside
// it goes only once the drag is over.
//
// Every step runs from a timer: a drag waits in a loop of its own, and the
// steps that follow must reach the program inside that loop, as a learner's do.
#include "clicks.h"
#include "fakes.h"
#include "real_input.h"

#include "quiz/form3_quiz_analysis.h"
#include "quiz/form4_quiz.h"
#include "runtime/controls.h"
#include "shell/form26_syllabus.h"
#include "shell/form59_main_menu.h"
#include "shell/form70_welcome.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>

#include <X11/keysym.h>

namespace {

// Steps done one after another, each `pause` ms after the one before, from a
// timer that fires in whatever loop runs at the time.
class Walk {
public:
    void then(int pauseMs, std::function<void()> step) { m_steps.push_back({pauseMs, std::move(step)}); }
    // A click at `at`, Ctrl+A, then the left button pressed at `grab` on the
    // selected text, late enough to be no double click.
    void selectAllThenPress(const QPoint &at, const QPoint &grab)
    {
        then(0, [at] { real_input::moveTo(at); });
        then(50, [] { real_input::press(); });
        then(50, [] { real_input::release(); });
        then(100, [] {
            real_input::keyDown(XK_Control_L);
            real_input::key(XK_a);
            real_input::keyUp(XK_Control_L);
        });
        then(QApplication::doubleClickInterval() + 100, [grab] { real_input::moveTo(grab); });
        then(50, [] { real_input::press(); });
    }
    // Moves the pointer from one place to another in steps of at most `step` pixels.
    void glide(int pauseMs, const QPoint &from, const QPoint &to, int step)
    {
        const QPoint d = to - from;
        const int steps = std::max(1, (std::max(std::abs(d.x()), std::abs(d.y())) + step - 1) / step);
        for (int i = 1; i <= steps; ++i)
            then(i == 1 ? pauseMs : 20, [at = from + d * i / steps] { real_input::moveTo(at); });
    }

    // Runs the steps; true once the last has run, in the test's own loop.
    // A drag that never ends keeps its loop running below the test: the walk
    // then ends the test program with what it found, rather than hang.
    bool run(int limitMs = 30000)
    {
        const int baseLevel = QThread::currentThread()->loopLevel();
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (m_steps.empty()) {
                if (QThread::currentThread()->loopLevel() > baseLevel) {
                    std::fprintf(stderr, "FAIL! A loop (a drag) still runs after every step: the release did not end "
                                         "it. Stopping the test program.\n");
                    std::_Exit(1);
                }
                m_done = true;
                return;
            }
            const std::function<void()> step = std::move(m_steps.front().second);
            m_steps.pop_front();
            step();
            timer.start(m_steps.empty() ? 300 : m_steps.front().first);
        });
        timer.start(m_steps.empty() ? 0 : m_steps.front().first);
        QElapsedTimer clock;
        clock.start();
        while (!m_done && clock.elapsed() < limitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return m_done;
    }

private:
    std::deque<std::pair<int, std::function<void()>>> m_steps;
    bool m_done = false;
};

// The place of the text's first line in a box's view, a little in from the left.
QPoint firstLine(QPlainTextEdit *box)
{
    const QRect line = box->cursorRect(box->cursorForPosition(QPoint(4, 4)));
    return QPoint(12, line.center().y());
}

bool showOnScreen(QWidget *w)
{
    w->raise();
    w->activateWindow();
    return QTest::qWaitForWindowExposed(w) && QTest::qWaitForWindowActive(w);
}

} // namespace

class TestDragsOnScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!real_input::available())
            QFAIL("This test needs the real display that on_screen.sh gives it (an X server with the XTEST extension).");
    }

    // 考试大纲: the whole text selected, the button pressed on it just above
    // the box's bottom edge and moved a few pixels below it in small steps,
    // held there while the box scrolls on, then let go.
    void aDragFromTheSyllabusEndsAtTheRelease()
    {
        TestApp t;
        Form26 &syllabus = t.forms().show<Form26>();
        QVERIFY(showOnScreen(&syllabus));
        QPointer<Form26> window(&syllabus);
        vb::TextBox *box = syllabus.Text1;
        QWidget *view = box->viewport();
        const QPoint start = view->mapToGlobal(QPoint(20, view->height() - 3));
        const QPoint below = view->mapToGlobal(QPoint(20, view->height() + 4));
        QVERIFY(box->verticalScrollBar()->maximum() > 0);

        int levelDuringDrag = 0;
        int levelAfterRelease = -1;
        QString selectedWhenPressed;
        Walk walk;
        walk.selectAllThenPress(view->mapToGlobal(firstLine(box)), start);
        walk.then(0, [&] { selectedWhenPressed = box->textCursor().selectedText(); });
        walk.glide(50, start, below, 1);
        walk.then(1000, [&] {
            levelDuringDrag = QThread::currentThread()->loopLevel();
            real_input::release();
        });
        // Long enough for the box's scrolling to have come round several times.
        walk.then(600, [&] { levelAfterRelease = QThread::currentThread()->loopLevel(); });
        QVERIFY(walk.run());
        QCOMPARE(selectedWhenPressed.size(), box->document()->characterCount() - 1);
        // The box scrolled under the still pointer until the move counted as a drag.
        QVERIFY2(levelDuringDrag > 0, "the scrolling should have started a drag");
        QCOMPARE(levelAfterRelease, 0);  // no drag waits any more

        // The box answers: a click places the cursor, and nothing is selected.
        Walk again;
        again.then(0, [&] { real_input::moveTo(view->mapToGlobal(firstLine(box))); });
        again.then(50, [&] { real_input::press(); });
        again.then(50, [&] { real_input::release(); });
        QVERIFY(again.run());
        QVERIFY(!box->textCursor().hasSelection());

        // Closed by its title bar, the window goes, and the program runs on.
        Form59 &menu = t.forms().show<Form59>();
        syllabus.close();
        QTRY_VERIFY(window.isNull());
        QVERIFY(showOnScreen(&menu));
        click(menu.Command2);  // 同步训练
        QVERIFY(!t.forms().isLoaded<Form59>());
    }

    // The quiz analysis window: the question shown after a click on its
    // number, or the conclusion, selected and dragged onto the other box.
    void aDragBetweenTheAnalysisBoxesEndsAtTheRelease_data()
    {
        QTest::addColumn<bool>("fromReview");
        QTest::newRow("from the question onto the conclusion") << true;
        QTest::newRow("from the conclusion onto the question") << false;
    }
    void aDragBetweenTheAnalysisBoxesEndsAtTheRelease()
    {
        QFETCH(bool, fromReview);
        TestApp t;
        Form70 &welcome = t.forms().show<Form70>();
        click(welcome.Image1);
        click(t.forms().get<Form59>().Command3);  // 测验评析
        Form4 &quiz = t.forms().get<Form4>();
        const int item = quiz.Combo1->findText(QStringLiteral("计算机系统"), Qt::MatchExactly);
        QVERIFY(item >= 0);
        quiz.Combo1->setCurrentIndex(item);
        emit quiz.Combo1->activated(item);
        for (vb::OptionButton *option : {quiz.Optbutton[0], quiz.Optbutton[1]}) {
            click(quiz.cmd[1]);
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        }
        click(quiz.Command1);  // 评析
        Form3 &analysis = t.forms().get<Form3>();
        QPointer<Form3> window(&analysis);
        QVERIFY(showOnScreen(&analysis));
        click(analysis.numberCell[2]);  // 题号 3
        QVERIFY(!analysis.Review->toPlainText().isEmpty());
        QVERIFY(!analysis.Text1->text().isEmpty());

        QPlainTextEdit *from = fromReview ? static_cast<QPlainTextEdit *>(analysis.Review) : analysis.Text1;
        QPlainTextEdit *onto = fromReview ? static_cast<QPlainTextEdit *>(analysis.Text1) : analysis.Review;
        const QString ontoText = onto->toPlainText();
        const QPoint grab = from->viewport()->mapToGlobal(firstLine(from));
        const QPoint drop = onto->viewport()->mapToGlobal(onto->viewport()->rect().center());
        int levelDuringDrag = 0;
        int levelAfterRelease = -1;
        Walk walk;
        walk.selectAllThenPress(grab, grab);
        walk.then(50, [&] { real_input::moveTo(drop); });  // in one move, as a quick hand does
        walk.then(300, [&] {
            levelDuringDrag = QThread::currentThread()->loopLevel();
            real_input::release();
        });
        walk.then(600, [&] { levelAfterRelease = QThread::currentThread()->loopLevel(); });
        QVERIFY(walk.run());
        QVERIFY2(levelDuringDrag > 0, "the text should have been dragged");
        QCOMPARE(levelAfterRelease, 0);
        QCOMPARE(onto->toPlainText(), ontoText);  // a locked box takes no drop

        // 返回 answers, and the quiz comes back.
        click(analysis.Command5);
        QVERIFY(!analysis.isVisible());
        QVERIFY(t.forms().get<Form4>().isVisible());  // a fresh quiz window: 评析 unloaded the first
        analysis.close();
        QTRY_VERIFY(window.isNull());
    }

    // A window closed while the drag runs inside one of its boxes stays until
    // the drag is over, and then goes; nothing of it is used after it went.
    void aWindowClosedDuringADragGoesAfterIt_data()
    {
        QTest::addColumn<bool>("overItsBox");
        QTest::newRow("dragged out of the window") << false;
        QTest::newRow("held over its own box") << true;
    }
    void aWindowClosedDuringADragGoesAfterIt()
    {
        QFETCH(bool, overItsBox);
        TestApp t;
        Form59 &menu = t.forms().show<Form59>();
        Form26 &syllabus = t.forms().show<Form26>();
        QVERIFY(showOnScreen(&syllabus));
        QPointer<Form26> window(&syllabus);
        vb::TextBox *box = syllabus.Text1;
        QWidget *view = box->viewport();
        const QPoint grab = view->mapToGlobal(firstLine(box));
        const QPoint away = overItsBox ? view->mapToGlobal(QPoint(view->width() - 30, view->height() - 30))
                                           : QPoint(grab.x(), syllabus.frameGeometry().bottom() + 40);
        bool stillThereDuringDrag = false;
        int levelDuringDrag = 0;
        int levelAfterRelease = -1;
        Walk walk;
        walk.selectAllThenPress(grab, grab);
        walk.glide(50, grab, away, 12);
        walk.then(200, [&] {
            levelDuringDrag = QThread::currentThread()->loopLevel();
            syllabus.close();  // Alt+F4 while the drag runs
        });
        walk.then(300, [&] { stillThereDuringDrag = !window.isNull(); });
        walk.then(100, [&] { real_input::release(); });
        walk.then(600, [&] { levelAfterRelease = QThread::currentThread()->loopLevel(); });
        QVERIFY(walk.run());
        QVERIFY2(levelDuringDrag > 0, "the drag should have been running when the window was closed");
        QVERIFY(stillThereDuringDrag);
        QCOMPARE(levelAfterRelease, 0);
        QTRY_VERIFY(window.isNull());
        QVERIFY(!t.forms().isLoaded<Form26>());
        // The program answers.
        QVERIFY(showOnScreen(&menu));
        click(menu.Command2);
        QVERIFY(!t.forms().isLoaded<Form59>());
    }
};

QTEST_MAIN(TestDragsOnScreen)
#include "test_drags_on_screen.moc"
