// The window runtime: life cycle of windows, the end-of-program rule and the
// event rules of the controls, on small test windows.
#include "fakes.h"
#include "runtime/block_edit_menu.h"
#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/units.h"

#include <QAccessible>
#include <QClipboard>
#include <QAccessibleEditableTextInterface>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QGuiApplication>
#include <QScreen>
#include <QFontInfo>
#include <QPointer>
#include <QMenu>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

namespace {

int loads = 0;

// A drop-down with one entry in a window on screen.
struct DropDownOnScreen {
    DropDownOnScreen()
    {
        parent.resize(300, 100);
        combo.addItem(QStringLiteral("第1套"));
        parent.show();
    }
    QWidget parent;
    vb::ComboBox combo{&parent, QString(), 0, 0, 3000, 360};
};

// Drags a text over `target` and lets it go at `at`, as a mouse drop from
// another program does; true when the target took it.
bool dropText(QWidget *target, const QPoint &at, const QString &text)
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

class WindowA : public Form {
public:
    explicit WindowA(AppContext &app) : Form(app)
    {
        design(QStringLiteral("A"), 1500, 1500, 3000, 2000);
        Text1 = new vb::TextBox(this, QStringLiteral("Text1"), 120, 120, 2000, 1000);
        Option1[0] = new vb::OptionButton(this, QStringLiteral("一"), 120, 1200, 900, 300);
        Option1[1] = new vb::OptionButton(this, QStringLiteral("二"), 1200, 1200, 900, 300);
        for (int i = 0; i < 2; ++i)
            Option1[i]->onClick = [this, i] { clicks << i; };
    }
    void load() override
    {
        ++loads;
        Text1->setText(QStringLiteral("loaded"));
    }
    vb::TextBox *Text1;
    std::array<vb::OptionButton *, 2> Option1{};
    QList<int> clicks;
};

class WindowB : public Form {
public:
    explicit WindowB(AppContext &app) : Form(app) { design(QStringLiteral("B"), 0, 0, 3000, 2000); }
    // A handler that unloads its own window and runs on.
    void UnloadSelfAndShowA()
    {
        app.forms.hide(*this);
        app.forms.unload(*this);
        note = QStringLiteral("still running");
        app.forms.show<WindowA>();
    }
    QString note;
};

// A window whose button's handler asks in a box and goes on afterwards.
class WindowC : public Form {
public:
    explicit WindowC(AppContext &app) : Form(app)
    {
        design(QStringLiteral("C"), 0, 0, 3000, 2000);
        Command1 = new vb::CommandButton(this, QStringLiteral("问"), 120, 120, 1200, 400);
        Command1->onClick = [this] { Command1_Click(); };
        Command2 = new vb::CommandButton(this, QStringLiteral("关"), 120, 720, 1200, 400);
        Command2->onClick = [this] { Command2_Click(); };
    }
    void Command1_Click()
    {
        if (!ask({QStringLiteral("C"), QStringLiteral("继续吗？"), MsgButtons::YesNo}))
            return;
        ++goneOn;
    }
    // Unloads its own window, then lets the event loop run as a box would.
    void Command2_Click()
    {
        app.forms.unload(*this);
        settle();
        survivedLoop = !app.forms.isLoaded<WindowC>() && isUnloaded();
    }
    vb::CommandButton *Command1;
    vb::CommandButton *Command2;
    int goneOn = 0;
    bool survivedLoop = false;
};

QAccessibleActionInterface *actionsOf(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->actionInterface() : nullptr;
}

} // namespace

class TestRuntime : public QObject {
    Q_OBJECT
private slots:
    void init() { loads = 0; }

    void getLoadsOnceAndRunsLoad()
    {
        TestApp t;
        QVERIFY(!t.forms().isLoaded<WindowA>());
        WindowA &a = t.forms().get<WindowA>();
        QCOMPARE(loads, 1);
        QCOMPARE(a.Text1->text(), QStringLiteral("loaded"));
        QCOMPARE(&t.forms().get<WindowA>(), &a);
        QCOMPARE(loads, 1);
        QVERIFY(!a.isVisible());  // touching loads hidden
    }

    void unloadDiscardsStateAndReArmsLoad()
    {
        TestApp t;
        t.forms().show<WindowA>().Text1->setText(QStringLiteral("changed"));
        t.forms().unload<WindowA>();
        QVERIFY(!t.forms().isLoaded<WindowA>());
        t.forms().unload<WindowA>();  // not loaded: nothing happens
        WindowA &again = t.forms().get<WindowA>();
        QCOMPARE(loads, 2);
        QCOMPARE(again.Text1->text(), QStringLiteral("loaded"));
    }

    void handlerMayUnloadItsOwnWindowAndRunOn()
    {
        TestApp t;
        WindowB &b = t.forms().show<WindowB>();
        b.UnloadSelfAndShowA();
        QCOMPARE(b.note, QStringLiteral("still running"));
        QVERIFY(!t.forms().isLoaded<WindowB>());
        settle();
        QCOMPARE(t.ended, 0);  // a window was loaded again before the handler returned
        QVERIFY(t.forms().get<WindowA>().isVisible());
    }

    void unloadedWindowLivesUntilTheOutermostHandlerReturns()
    {
        TestApp t;
        QPointer<WindowC> c = &t.forms().show<WindowC>();
        QTest::mouseClick(c->Command2, Qt::LeftButton);
        QVERIFY(!c.isNull());
        QVERIFY(c->survivedLoop);  // not destroyed inside the handler's own event loop
        settle();
        QVERIFY(c.isNull());  // destroyed once the handler has returned
    }

    void realBoxOfAWindowUnloadedMeanwhileClosesAndItsHandlerStops()
    {
        TestApp t;
        t.messages.real = true;
        QPointer<WindowC> c = &t.forms().show<WindowC>();
        t.forms().show<WindowA>();
        t.messages.whileOpen.push_back([&] { t.forms().unload<WindowC>(); });
        QTest::mouseClick(c->Command1, Qt::LeftButton);
        QCOMPARE(t.messages.realBoxes, 1);
        QVERIFY(!c.isNull());  // still alive while the handler ran on
        QCOMPARE(c->goneOn, 0);  // stopped after its box
        settle();
        QVERIFY(c.isNull());
        QVERIFY(!anyBoxOpen());

        // Answered by the learner instead, the handler goes on.
        WindowC &again = t.forms().show<WindowC>();
        QTest::mouseClick(again.Command1, Qt::LeftButton);
        QCOMPARE(again.goneOn, 1);
    }

    // The answer the learner gives never reaches a window that went while its
    // box was up, whichever answer it was.
    void askGivesNoAnswerWhenItsWindowIsUnloadedWhileTheBoxIsUp_data()
    {
        QTest::addColumn<int>("scripted");
        QTest::newRow("yes") << int(MsgAnswer::Yes);
        QTest::newRow("no") << int(MsgAnswer::No);
    }
    void askGivesNoAnswerWhenItsWindowIsUnloadedWhileTheBoxIsUp()
    {
        QFETCH(int, scripted);
        TestApp t;
        t.messages.real = true;
        WindowC &c = t.forms().show<WindowC>();
        t.forms().show<WindowA>();
        t.messages.answers.push_back(MsgAnswer(scripted));
        t.messages.whileOpen.push_back([&] { t.forms().unload<WindowC>(); });
        const std::optional<MsgAnswer> answer = c.ask({QStringLiteral("C"), QStringLiteral("继续吗？"), MsgButtons::YesNo});
        QVERIFY(!answer.has_value());
        QCOMPARE(t.messages.realBoxes, 1);
        QVERIFY(!anyBoxOpen());
        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(t.messages.asked[0].parent, static_cast<QWidget *>(&c));  // the box belonged to the window

        // The same box answered while the window stays gives that answer.
        WindowC &again = t.forms().show<WindowC>();
        t.messages.answers.push_back(MsgAnswer(scripted));
        QVERIFY(again.ask({QStringLiteral("C"), QStringLiteral("继续吗？"), MsgButtons::YesNo}) == MsgAnswer(scripted));
    }

    void askOfAWindowAlreadyUnloadedShowsNoBox()
    {
        TestApp t;
        WindowC &c = t.forms().show<WindowC>();
        t.forms().show<WindowA>();
        Forms::HandlerScope running(t.forms());  // the window's own handler runs on
        t.forms().unload(c);
        QVERIFY(!c.ask({QStringLiteral("C"), QStringLiteral("继续吗？"), MsgButtons::YesNo}).has_value());
        QVERIFY(t.messages.asked.isEmpty());
    }

    void aBoxWithoutTitleCarriesTheApplicationsTitle()
    {
        TestApp t;
        WindowC &c = t.forms().show<WindowC>();
        QVERIFY(c.ask({QString(), QStringLiteral("好。")}) == MsgAnswer::Ok);
        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(t.messages.asked[0].request.title, AppContext::appTitle());
        QVERIFY(c.ask({QStringLiteral("提示"), QStringLiteral("好。")}) == MsgAnswer::Ok);
        QCOMPARE(t.messages.asked[1].request.title, QStringLiteral("提示"));
    }

    void showingAnUnloadedWindowDoesNothing()
    {
        TestApp t;
        t.forms().show<WindowB>();
        Forms::HandlerScope running(t.forms());  // keeps the unloaded window alive
        WindowA &a = t.forms().show<WindowA>();
        t.forms().unload(a);
        QVERIFY(!a.isVisible());
        t.forms().show(a);
        QVERIFY(!a.isVisible());
        QVERIFY(!t.forms().isLoaded<WindowA>());
        QCOMPARE(loads, 1);
        // Showing the window type loads a fresh one.
        WindowA &fresh = t.forms().show<WindowA>();
        QVERIFY(&fresh != &a);
        QVERIFY(fresh.isVisible());
        QCOMPARE(loads, 2);
    }

    // A real box's answer timer answers the box it was set for: when that box
    // closes early with its window, the timer leaves a later box with the same
    // text alone, to be answered by its own timer with its own answer.
    void aRealBoxIsAnsweredByItsOwnTimerOnly()
    {
        TestApp t;
        t.messages.real = true;
        WindowC &c = t.forms().show<WindowC>();
        WindowA &a = t.forms().show<WindowA>();
        const MessageRequest request{QStringLiteral("C"), QStringLiteral("继续吗？"), MsgButtons::YesNo};

        // The first box would be answered "否" after 100 ms; its window goes after 10 ms.
        t.messages.answerAfterMs = 100;
        t.messages.answers.push_back(MsgAnswer::No);
        QTimer::singleShot(10, &a, [&] { t.forms().unload<WindowC>(); });
        QVERIFY(!c.ask(request).has_value());

        // The second box, with the same text, is answered "是" after 400 ms;
        // the first box's timer falls due while it is open.
        t.messages.answerAfterMs = 400;
        t.messages.answers.push_back(MsgAnswer::Yes);
        QVERIFY(a.ask(request) == MsgAnswer::Yes);
        QCOMPARE(t.messages.realBoxes, 2);
        QVERIFY(!anyBoxOpen());
    }

    void shortBoxesAreWideEnoughForTheirTitle()
    {
        TestApp t;
        t.messages.real = true;
        WindowC &c = t.forms().show<WindowC>();
        int width = 0;
        QString title;
        t.messages.whileOpen.push_back([&] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                width = box->width();
                title = box->windowTitle();
            }
        });
        t.app->messages.ask(&c, {AppContext::appTitle(), QStringLiteral("好。"), MsgButtons::Ok});
        QCOMPARE(title, AppContext::appTitle());
        QFont bold = c.font();
        bold.setBold(true);
        QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(title) + 100, qPrintable(QString::number(width)));
    }

    void windowsComingOnScreenFitItsFreeArea()
    {
        TestApp t;
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        WindowA &a = t.forms().get<WindowA>();
        a.setGeometry(QRect(QPoint(free.right() - 50, free.bottom() - 40), a.size()));
        t.forms().show(a);
        QCOMPARE(a.geometry().topLeft(), QPoint(free.right() - 50, free.bottom() - 40));  // off by default: the layout's place
        t.forms().hide(a);
        t.forms().setKeepOnScreen(true);
        t.forms().show(a);
        QVERIFY2(free.contains(a.geometry().adjusted(-4, -30, 4, 4)), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height()).arg(free.width()).arg(free.height()) + QStringLiteral(" at %1,%2").arg(free.x()).arg(free.y())));
        const QPoint kept(free.left() + 20, free.top() + 40);
        t.forms().hide(a);
        a.setGeometry(QRect(kept, a.size()));
        t.forms().show(a);
        QCOMPARE(a.geometry().topLeft(), kept);  // a window that fits stays where it is
    }

    void ticksRunClickExactlyOnceWhateverTicksThem()
    {
        TestApp t;
        WindowA &a = t.forms().show<WindowA>();
        vb::CheckBox check(&a, QStringLiteral("保持在最前"), 120, 1600, 1500, 300);
        check.show();
        int checks = 0;
        check.onClick = [&] { ++checks; };

        QAccessibleActionInterface *option = actionsOf(a.Option1[1]);
        QVERIFY(option);
        QVERIFY(option->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        option->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(a.clicks, QList<int>{1});
        QVERIFY(a.Option1[1]->value());
        QCOMPARE(QAccessible::queryAccessibleInterface(a.Option1[1])->text(QAccessible::Name), QStringLiteral("二"));
        QVERIFY(QAccessible::queryAccessibleInterface(a.Option1[1])->state().checked);

        a.Option1[0]->setFocus();
        QTest::keyClick(a.Option1[0], Qt::Key_Space);
        QCOMPARE(a.clicks, (QList<int>{1, 0}));

        QAccessibleActionInterface *box = actionsOf(&check);
        QVERIFY(box);
        box->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(checks, 1);
        QVERIFY(check.isChecked());
        QTest::mouseClick(&check, Qt::LeftButton);
        QCOMPARE(checks, 2);
        QVERIFY(!check.isChecked());
    }

    // A press and release anywhere in an option button's or a check box's
    // rectangle ticks it, far to the right of a short caption too.
    void theWholeRectangleIsTheButton_data()
    {
        QTest::addColumn<bool>("checkBox");
        QTest::addColumn<int>("fromRight");  // pixels left of the right edge
        QTest::addColumn<bool>("bottom");   // on the bottom row rather than the middle
        QTest::newRow("option, right end") << false << 2 << false;
        QTest::newRow("option, bottom right corner") << false << 1 << true;
        QTest::newRow("check box, right end") << true << 2 << false;
        QTest::newRow("check box, bottom right corner") << true << 1 << true;
    }
    void theWholeRectangleIsTheButton()
    {
        QFETCH(bool, checkBox);
        QFETCH(int, fromRight);
        QFETCH(bool, bottom);
        TestApp t;
        WindowA &a = t.forms().show<WindowA>();
        // As wide as a row of answers, with a caption of a few characters.
        vb::OptionButton option(&a, QStringLiteral("(A) 工作站"), 120, 1200, 2800, 495);
        vb::OptionButton other(&a, QStringLiteral("(B) 服务器"), 120, 1700, 2800, 495);
        vb::CheckBox check(&a, QStringLiteral("已阅读"), 120, 1200, 2800, 300);
        (checkBox ? static_cast<QWidget &>(option) : check).hide();
        other.setVisible(!checkBox);
        QAbstractButton &button = checkBox ? static_cast<QAbstractButton &>(check) : option;
        int clicks = 0;
        option.onClick = check.onClick = [&] { ++clicks; };
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        const QPoint at(button.width() - fromRight, bottom ? button.height() - 1 : button.height() / 2);
        // The point lies well to the right of the caption as it is drawn.
        QVERIFY2(at.x() > 8 + 16 + button.fontMetrics().horizontalAdvance(button.text()) + 40,
                 qPrintable(QString::number(button.width())));
        QTest::mouseClick(&button, Qt::LeftButton, {}, at);
        QCOMPARE(clicks, 1);
        QVERIFY(button.isChecked());
        if (checkBox) {  // a second click there clears it, as on its box
            QTest::mouseClick(&button, Qt::LeftButton, {}, at);
            QCOMPARE(clicks, 2);
            QVERIFY(!button.isChecked());
        } else {  // the other option of the group, ticked on its right end
            vb::OptionButton &b = other;
            int otherClicks = 0;
            b.onClick = [&] { ++otherClicks; };
            QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(b.width() - fromRight, b.height() / 2));
            QCOMPARE(otherClicks, 1);
            QVERIFY(b.value() && !option.value());
        }
    }

    // Assistive technology finds the control's whole rectangle: a click at its
    // centre (as a voice-control tool makes it) ticks, and so does its press action.
    void assistiveTechnologyTicksAtTheCentreOrByPress_data()
    {
        QTest::addColumn<bool>("checkBox");
        QTest::newRow("option") << false;
        QTest::newRow("check box") << true;
    }
    void assistiveTechnologyTicksAtTheCentreOrByPress()
    {
        QFETCH(bool, checkBox);
        TestApp t;
        WindowA &a = t.forms().show<WindowA>();
        a.resize(vb::px(8600), a.height());
        // As wide as an answer row of the examination.
        vb::OptionButton option(&a, QStringLiteral("(A) 工作站"), 120, 1200, 8295, 495);
        vb::OptionButton other(&a, QStringLiteral("(B) 服务器"), 120, 1700, 8295, 495);
        vb::CheckBox check(&a, QStringLiteral("已阅读"), 120, 1200, 8295, 300);
        QAbstractButton *button = checkBox ? static_cast<QAbstractButton *>(&check) : &option;
        (checkBox ? static_cast<QWidget *>(&option) : &check)->hide();
        other.setVisible(!checkBox);
        button->show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        int clicks = 0;
        option.onClick = check.onClick = [&] { ++clicks; };
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        QVERIFY(iface);
        const QRect reported = iface->rect();
        QCOMPARE(reported, QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->mapFromGlobal(reported.center()));
        QCOMPARE(clicks, 1);
        QVERIFY(button->isChecked());
        if (!checkBox) {
            other.setValue(true);
            QVERIFY(!option.value());
            clicks = 0;
        }
        QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, checkBox ? 2 : 1);
        QCOMPARE(button->isChecked(), !checkBox);  // a check box's second press clears it
    }

    // A press inside and a release outside is no click; a right click is none either.
    void aPressAndAReleaseOutsideIsNoTick()
    {
        TestApp t;
        WindowA &a = t.forms().show<WindowA>();
        vb::CheckBox check(&a, QStringLiteral("已阅读"), 120, 1600, 2800, 300);
        check.show();
        int clicks = 0;
        check.onClick = a.Option1[0]->onClick = [&] { ++clicks; };
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{&check, a.Option1[0]}) {
            const QPoint inside(b->width() - 3, b->height() / 2);
            QTest::mousePress(b, Qt::LeftButton, {}, inside);
            QMouseEvent move(QEvent::MouseMove, QPointF(b->width() + 30, b->height() / 2),
                             b->mapToGlobal(QPointF(b->width() + 30, b->height() / 2)), Qt::NoButton,
                             Qt::LeftButton, {});
            QApplication::sendEvent(b, &move);
            QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(b->width() + 30, b->height() / 2));
            QTest::mouseClick(b, Qt::RightButton, {}, inside);
            QVERIFY(!b->isChecked());
        }
        QCOMPARE(clicks, 0);
    }

    // The circle of an option button and the box of a check box keep the face
    // they have on a plain window, whatever back colour the control or its
    // window has.
    void indicatorsKeepTheirFaceOnColouredBacks_data()
    {
        QTest::addColumn<bool>("checkBox");
        QTest::addColumn<int>("where");  // 0: own back colour, 1: a frame's, 2: own window and base colours
        for (int where = 0; where < 3; ++where) {
            QTest::addRow("option %d", where) << false << where;
            QTest::addRow("check box %d", where) << true << where;
        }
    }
    void indicatorsKeepTheirFaceOnColouredBacks()
    {
        QFETCH(bool, checkBox);
        QFETCH(int, where);
        const unsigned int grey = 0x00C8D0D4;  // 212, 208, 200
        const QColor back = vb::color(grey);
        TestApp t;
        WindowA &a = t.forms().show<WindowA>();
        auto make = [&](QWidget *parent) -> QAbstractButton * {
            if (checkBox)
                return new vb::CheckBox(parent, QStringLiteral("已阅读"), 0, 0, 1500, 495);
            return new vb::OptionButton(parent, QStringLiteral("甲"), 0, 0, 1500, 495);
        };
        QWidget plainParent(&a);
        plainParent.setGeometry(0, 0, 100, 33);
        QAbstractButton *plain = make(&plainParent);
        QWidget frame(&a);
        frame.setGeometry(0, 40, 100, 33);
        QAbstractButton *coloured = make(&frame);
        if (where == 0) {
            vb::setBackColor(coloured, grey);
        } else if (where == 1) {
            vb::setBackColor(&frame, grey);
        } else {
            QPalette p = coloured->palette();
            p.setColor(QPalette::Window, back);
            p.setColor(QPalette::Base, back);
            coloured->setPalette(p);
            coloured->setAutoFillBackground(true);
        }
        plainParent.show();
        frame.show();
        const QImage face = plain->grab().toImage();
        const QImage shot = coloured->grab().toImage();
        QStyleOptionButton option;
        option.initFrom(coloured);
        const QPoint centre =
            coloured->style()
                ->subElementRect(checkBox ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option,
                                 coloured)
                .center();
        const QColor normal = face.pixelColor(centre);
        QVERIFY2(normal.lightness() > 235, qPrintable(normal.name()));  // a light face on a plain window
        QCOMPARE(shot.pixelColor(centre), normal);
        QVERIFY(normal != back);
        delete plain;
        delete coloured;
    }

    void drawnClickAreasArePressableButtonsWithTheirWord()
    {
        TestApp t;
        WindowA &a = t.forms().show<WindowA>();
        vb::ClickArea area(&a, QStringLiteral("开始作答"), 0, 0, 1500, 600);
        vb::Picture picture(&a, QString(), 0, 600, 1500, 600, QStringLiteral("进入"));
        vb::Label number(&a, QStringLiteral("7"), 1800, 0, 300, 300);
        vb::Label plain(&a, QStringLiteral("说明"), 1800, 600, 600, 300);
        int presses = 0;
        for (auto *pressable : std::initializer_list<vb::Pressable *>{&area, &picture, &number})
            pressable->press();
        QCOMPARE(presses, 0);  // no handler yet: nothing to run
        area.onClick = picture.onClick = number.onClick = [&] { ++presses; };
        const struct {
            QWidget *w;
            QString name;
            QAccessible::Role role;
        } rows[] = {{&area, QStringLiteral("开始作答"), QAccessible::Button},
                    {&picture, QStringLiteral("进入"), QAccessible::Button},
                    {&number, QStringLiteral("7"), QAccessible::StaticText}};
        for (const auto &row : rows) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(row.w);
            QVERIFY(iface);
            QCOMPARE(iface->text(QAccessible::Name), row.name);
            QCOMPARE(iface->role(), row.role);
            QVERIFY(iface->actionInterface());
            QCOMPARE(iface->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
        }
        for (const auto &row : rows)
            actionsOf(row.w)->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(presses, 3);
        QAccessibleActionInterface *plainActions = actionsOf(&plain);
        QVERIFY(!plainActions || !plainActions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        area.setEnabled(false);
        actionsOf(&area)->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(presses, 3);  // a disabled area is not pressed
    }

    void enterPressesTheFocusedButton()
    {
        TestApp t;
        WindowC &c = t.forms().show<WindowC>();
        int clicks = 0;
        c.Command1->onClick = [&] { ++clicks; };
        c.Command1->setFocus();
        QTest::keyClick(c.Command1, Qt::Key_Return);
        QTest::keyClick(c.Command1, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(c.Command1, Qt::Key_Space);
        QCOMPARE(clicks, 3);
    }

    void hidingTheLastWindowOnScreenEndsTheProgram()
    {
        TestApp t;
        WindowA &a = t.forms().show<WindowA>();
        WindowB &b = t.forms().show<WindowB>();
        t.forms().hide(b);
        settle();
        QCOMPARE(t.ended, 0);  // A is still on screen
        t.forms().hide(a);
        t.forms().show(b);  // another window comes before control returns
        settle();
        QCOMPARE(t.ended, 0);
        {
            Forms::HandlerScope running(t.forms());  // a handler still runs, a box open in it
            t.forms().hide(b);
            settle();
            QCOMPARE(t.ended, 0);
        }
        settle();
        QCOMPARE(t.ended, 1);  // nothing left on screen for the learner
        QVERIFY(t.forms().loaded().empty());
    }

    void programEndsWhenNoWindowIsLoadedAfterAHandler()
    {
        TestApp t;
        t.forms().show<WindowA>();
        t.forms().get<WindowB>();  // loaded, hidden
        t.forms().unload<WindowA>();
        settle();
        QCOMPARE(t.ended, 0);  // a hidden window counts as loaded
        t.forms().unload<WindowB>();
        QCOMPARE(t.ended, 0);  // only once control is back in the event loop
        settle();
        QCOMPARE(t.ended, 1);
    }

    void titleBarCloseUnloadsAndEndsWhenNothingIsOnScreen()
    {
        TestApp t;
        WindowA &a = t.forms().show<WindowA>();
        WindowB &b = t.forms().show<WindowB>();
        b.close();
        settle();
        QVERIFY(!t.forms().isLoaded<WindowB>());
        QCOMPARE(t.ended, 0);
        t.forms().hide(a);
        t.forms().show<WindowB>();
        t.forms().get<WindowB>().close();  // A is still loaded but hidden
        settle();
        QCOMPARE(t.ended, 1);
        QVERIFY(!t.forms().isLoaded<WindowA>());
    }

    void endProgramDestroysEverythingAtOnce()
    {
        TestApp t;
        QPointer<WindowA> a = &t.forms().show<WindowA>();
        QPointer<WindowB> b = &t.forms().get<WindowB>();
        t.forms().endProgram();
        t.forms().endProgram();
        QCOMPARE(t.ended, 1);
        QVERIFY(t.forms().loaded().empty());
        settle();
        QVERIFY(a.isNull());
        QVERIFY(b.isNull());
    }

    void optionButtonValueFromCodeRunsClick()
    {
        TestApp t;
        WindowA &a = t.forms().show<WindowA>();
        a.Option1[1]->setValue(true);
        QCOMPARE(a.clicks, QList<int>{1});
        QVERIFY(a.Option1[1]->value());
        a.Option1[0]->setValue(true);
        QVERIFY(!a.Option1[1]->value());  // one group
        a.Option1[0]->setValue(false);  // clearing runs nothing
        QCOMPARE(a.clicks, (QList<int>{1, 0}));
        QVERIFY(!a.Option1[0]->value() && !a.Option1[1]->value());
        QTest::mouseClick(a.Option1[1], Qt::LeftButton);
        QCOMPARE(a.clicks, (QList<int>{1, 0, 1}));
    }

    void listIndexFromCodeRunsClickEvenWhenUnchanged()
    {
        QWidget parent;
        vb::ListBox list(&parent, 0, 0, 1500, 1500);
        list.addItems({QStringLiteral("a"), QStringLiteral("b")});
        int clicks = 0;
        list.onClick = [&] { ++clicks; };
        list.setListIndex(1);
        list.setListIndex(1);
        QCOMPARE(clicks, 2);
        QCOMPARE(list.listIndex(), 1);
    }

    // Each row of a list box is a line of its font high and more, so that
    // characters of neighbouring rows never touch; in the fonts the windows use.
    void listRowsLeaveRoomBetweenLines_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::newRow("宋体 9") << "宋体" << 9.0;
        QTest::newRow("宋体 10.5") << "宋体" << 10.5;
        QTest::newRow("宋体 12") << "宋体" << 12.0;
        QTest::newRow("楷体_GB2312 10.5") << "楷体_GB2312" << 10.5;
    }
    void listRowsLeaveRoomBetweenLines()
    {
        QFETCH(QString, family);
        QFETCH(double, points);
        QWidget parent;
        parent.setFont(vb::font(family, points));
        vb::ListBox list(&parent, 0, 0, 3000, 3000);
        list.addItems({QStringLiteral("第一章 计算机基础知识"), QStringLiteral("第二章 Windows操作系统"),
                       QStringLiteral("“因特网”的初步知识")});
        parent.resize(300, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const QFontMetrics metrics(list.font());
        QCOMPARE(list.font().family(), vb::font(family, points).family());
        const int line = std::max(metrics.height(), metrics.lineSpacing());
        QRect above;
        for (int row = 0; row < list.count(); ++row) {
            const QRect r = list.visualItemRect(list.item(row));
            QVERIFY2(r.height() >= line + 2, qPrintable(QStringLiteral("row %1: %2 px, line %3 px").arg(row).arg(r.height()).arg(line)));
            if (row > 0)
                QVERIFY(r.top() > above.bottom());  // no overlap
            above = r;
        }
    }

    // The rows of a drop-down's open list leave the same room: the list a
    // learner opens to pick a drill type shows lines that do not touch.
    void dropDownRowsLeaveRoomBetweenLines()
    {
        QWidget parent;
        parent.setFont(vb::font(QStringLiteral("宋体"), 9));
        vb::ComboBox combo(&parent, QString(), 0, 0, 1200, 300);
        for (const char *item : {"选择题", "填空题", "操作题"})
            combo.addItem(QString::fromUtf8(item));
        parent.resize(300, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        combo.showPopup();
        QAbstractItemView *view = combo.view();
        QTRY_VERIFY(view->isVisible());
        const QFontMetrics metrics(view->font());
        const int line = std::max(metrics.height(), metrics.lineSpacing());
        QRect above;
        for (int row = 0; row < combo.count(); ++row) {
            const QRect r = view->visualRect(combo.model()->index(row, 0));
            QVERIFY2(r.height() >= line + 2, qPrintable(QStringLiteral("row %1: %2 px, line %3 px").arg(row).arg(r.height()).arg(line)));
            if (row > 0)
                QVERIFY(r.top() > above.bottom());
            above = r;
        }
        combo.hidePopup();
    }

    void comboTextWriteRunsNothingPickRunsClick()
    {
        QWidget parent;
        vb::ComboBox combo(&parent, QStringLiteral("Combo1"), 0, 0, 1500, 300);
        combo.addItem(QStringLiteral("第1套"));
        combo.addItem(QStringLiteral("第2套"));
        int clicks = 0;
        combo.onClick = [&] { ++clicks; };
        QCOMPARE(combo.text(), QStringLiteral("Combo1"));
        combo.setText(QStringLiteral("第41套"));
        QCOMPARE(clicks, 0);
        QCOMPARE(combo.text(), QStringLiteral("第41套"));
        emit combo.activated(1);
        QCOMPARE(clicks, 1);
        // A typed entry name is no pick: neither Enter nor leaving the field runs Click.
        combo.lineEdit()->setText(QStringLiteral("第2套"));
        QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(combo.lineEdit(), &out);
        QCOMPARE(clicks, 1);
        QCOMPARE(combo.text(), QStringLiteral("第2套"));
    }

    void textBoxKeepsAssignedTextUntilEdited()
    {
        QWidget parent;
        parent.show();
        vb::TextBox box(&parent, QString(), 0, 0, 3000, 1500);
        const QString text = QStringLiteral("\r\n第一行 \r\n\r\n  第三行");
        box.setText(text);
        QCOMPARE(box.text(), text);
        QCOMPARE(box.toPlainText(), QStringLiteral("\n第一行 \n\n  第三行"));
        box.setFocus();
        box.moveCursor(QTextCursor::End);
        QTest::keyClicks(&box, QStringLiteral("X"));
        QCOMPARE(box.text(), QStringLiteral("\r\n第一行 \r\n\r\n  第三行X"));
    }

    // A one-line box keeps what arrives up to its first line break: set from
    // code, pasted, dropped or put in through assistive technology. A
    // multi-line box keeps every line, and its assigned text as it was.
    void oneLineBoxTakesTheFirstLine_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("multiLine");
        for (const char *way : {"set", "paste", "drop", "accessible"}) {
            QTest::addRow("%s, one line", way) << QString::fromLatin1(way) << false;
            QTest::addRow("%s, several lines", way) << QString::fromLatin1(way) << true;
        }
    }
    void oneLineBoxTakesTheFirstLine()
    {
        QFETCH(QString, way);
        QFETCH(bool, multiLine);
        QWidget parent;
        parent.show();
        vb::TextBox box(&parent, QString(), 0, 0, 3000, 1500);
        box.setMultiLine(multiLine);
        QCOMPARE(box.multiLine(), multiLine);
        QCOMPARE(box.lineWrapMode(), multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        const QString arriving = QStringLiteral("第一行\r\n第二行\u2028第三行");
        if (way == QLatin1String("set")) {
            box.setText(arriving);
        } else if (way == QLatin1String("paste")) {
            QApplication::clipboard()->setText(arriving);
            box.setFocus();
            QTest::keySequence(&box, QKeySequence::Paste);
        } else if (way == QLatin1String("drop")) {
            dropText(box.viewport(), box.viewport()->rect().center(), arriving);
        } else {
            QAccessible::queryAccessibleInterface(&box)->setText(QAccessible::Value, arriving);
        }
        if (multiLine) {
            QVERIFY(box.text() == arriving || box.text() == QStringLiteral("第一行\r\n第二行\r\n第三行"));
            QCOMPARE(box.document()->blockCount(), 2);
        } else {
            QCOMPARE(box.text(), QStringLiteral("第一行"));
            QCOMPARE(box.toPlainText(), QStringLiteral("第一行"));
        }
    }

    // Assistive technology may put text anywhere in a one-line box, away from
    // the cursor: of what it puts there the first line stays, and so does the
    // learner's text on either side of it.
    void oneLineBoxKeepsItsTextBesideAnInsertAwayFromTheCursor_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("held");  // typed, "|" where the cursor is left
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("arriving");
        QTest::addColumn<QString>("kept");
        for (const char *box : {"text box", "drop-down"}) {
            for (const auto &[name, lineBreak] : {std::pair{"LF", "\n"}, std::pair{"CR LF", "\r\n"}}) {
                const QString arriving = QStringLiteral("X") + QLatin1String(lineBreak) + QStringLiteral("Y");
                QTest::addRow("%s, at the start, %s, cursor at the end", box, name)
                    << QString::fromLatin1(box) << "ABC|" << 0 << arriving << "XABC";
                QTest::addRow("%s, in the middle, %s, cursor at the end", box, name)
                    << QString::fromLatin1(box) << "ABC|" << 1 << arriving << "AXBC";
                QTest::addRow("%s, at the start, %s, cursor in the middle", box, name)
                    << QString::fromLatin1(box) << "AB|C" << 0 << arriving << "XABC";
            }
        }
    }
    void oneLineBoxKeepsItsTextBesideAnInsertAwayFromTheCursor()
    {
        QFETCH(QString, box);
        QFETCH(QString, held);
        QFETCH(int, at);
        QFETCH(QString, arriving);
        QFETCH(QString, kept);
        QWidget parent;
        parent.resize(300, 100);
        vb::TextBox textBox(&parent, QString(), 0, 0, 3000, 360);
        textBox.setMultiLine(false);
        vb::ComboBox combo(&parent, QString(), 0, 600, 3000, 360);
        parent.show();
        QWidget *typing = box == QLatin1String("text box") ? static_cast<QWidget *>(&textBox) : combo.lineEdit();
        typing->setFocus();
        QTest::keyClicks(typing, QString(held).remove(QLatin1Char('|')));
        for (qsizetype i = held.indexOf(QLatin1Char('|')); i < held.size() - 1; ++i)
            QTest::keyClick(typing, Qt::Key_Left);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(typing);
        QVERIFY(accessible && accessible->editableTextInterface());
        accessible->editableTextInterface()->insertText(at, arriving);
        QCOMPARE(box == QLatin1String("text box") ? textBox.text() : combo.text(), kept);
        QCOMPARE(accessible->text(QAccessible::Value), kept);
    }

    // A drop-down's typing field is a one-line box too: whatever arrives in it
    // is kept up to its first line break, and the text after the cursor stays.
    // The caret stands right after what was kept of a paste, where the
    // learner goes on typing; a text set as a whole leaves it at the end.
    void dropDownTakesTheFirstLine_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("held");     // before, "|" where the cursor stands
        QTest::addColumn<QString>("arriving");
        QTest::addColumn<QString>("kept");     // after, "|" where the caret stands
        const QString empty = QStringLiteral("|");
        const QString middle = QStringLiteral("第|套");
        const QString paper = QStringLiteral("第5套|");
        QTest::newRow("set from code") << "set" << middle << QStringLiteral("第5套\r\n") << paper;
        QTest::newRow("Ctrl+V, CR LF") << "paste" << empty << QStringLiteral("第5套\r\n") << paper;
        QTest::newRow("Ctrl+V, LF") << "paste" << empty << QStringLiteral("第5套\n") << paper;
        QTest::newRow("Ctrl+V, two lines") << "paste" << empty << QStringLiteral("第5套\r\n第6套\r\n") << paper;
        QTest::newRow("Ctrl+V, paragraph separator") << "paste" << empty << QStringLiteral("第5套\u2029") << paper;
        QTest::newRow("Ctrl+V in the middle") << "paste" << middle << QStringLiteral("5\r\n第6套\r\n")
                                              << QStringLiteral("第5|套");
        QTest::newRow("Ctrl+V in the middle, LF") << "paste" << middle << QStringLiteral("5\n第6套")
                                                  << QStringLiteral("第5|套");
        QTest::newRow("Ctrl+V at the end, of what the field ends with")
            << "paste" << paper << QStringLiteral("\r\n第5套") << paper;
        QTest::newRow("drop") << "drop" << empty << QStringLiteral("第5套\n第6套") << paper;
        // A key that types several characters at once, a line separator among them.
        QTest::newRow("typed") << "typed" << middle << QStringLiteral("5\u2028第6套") << QStringLiteral("第5|套");
        QTest::newRow("input method") << "input method" << middle << QStringLiteral("5\n") << QStringLiteral("第5|套");
        QTest::newRow("accessible text") << "accessible text" << middle << QStringLiteral("第5套\r\n") << paper;
        QTest::newRow("accessible insert") << "accessible insert" << middle << QStringLiteral("5\r\n第6套") << paper;
    }
    void dropDownTakesTheFirstLine()
    {
        QFETCH(QString, way);
        QFETCH(QString, held);
        QFETCH(QString, arriving);
        QFETCH(QString, kept);
        DropDownOnScreen screen;
        vb::ComboBox &combo = screen.combo;
        QLineEdit *field = combo.lineEdit();
        combo.setText(QString(held).remove(QLatin1Char('|')));
        field->setFocus();
        field->setCursorPosition(int(held.indexOf(QLatin1Char('|'))));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
        QVERIFY(accessible);
        if (way == QLatin1String("set")) {
            combo.setText(arriving);
        } else if (way == QLatin1String("paste")) {
            QApplication::clipboard()->setText(arriving);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("drop")) {
            dropText(field, field->rect().center(), arriving);
        } else if (way == QLatin1String("typed")) {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_5, arriving, Qt::NoModifier);
        } else if (way == QLatin1String("input method")) {
            QInputMethodEvent commit;
            commit.setCommitString(arriving);
            QApplication::sendEvent(field, &commit);
        } else if (way == QLatin1String("accessible text")) {
            accessible->setText(QAccessible::Value, arriving);
        } else {
            QVERIFY(accessible->editableTextInterface());
            accessible->editableTextInterface()->insertText(1, arriving);
        }
        const QString shown = QString(kept).remove(QLatin1Char('|'));
        QCOMPARE(combo.text(), shown);
        QCOMPARE(field->text(), shown);
        QCOMPARE(accessible->text(QAccessible::Value), shown);
        // The field goes on as a field: typing adds at the caret.
        QTest::keyClicks(field, QStringLiteral("x"));
        QCOMPARE(combo.text(), QString(kept).replace(QLatin1Char('|'), QLatin1Char('x')));
    }

    // Undo in a drop-down's typing field takes back, in one step, an arrival
    // kept up to its line break; the learner's typing before it stays to be
    // taken back too, and typing after a paste is a step of its own, as in any
    // field. Redo brings it all back, the arrival as it was kept.
    void dropDownUndoesWhatItKeptOfAnArrival_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("overAll");  // "abc" typed, then all of it selected
        QTest::addColumn<QString>("arriving");
        QTest::addColumn<QString>("typedAfter");
        QTest::addColumn<QStringList>("steps");  // shown, then after each undo
        const QString paper = QStringLiteral("第5套");
        const QString typed = QStringLiteral("abc");
        const QStringList back{paper, typed, QString()};
        QTest::newRow("Ctrl+V, CR LF") << "Ctrl+V" << true << QStringLiteral("第5套\r\n") << QString() << back;
        QTest::newRow("Ctrl+V, LF") << "Ctrl+V" << true << QStringLiteral("第5套\n") << QString() << back;
        QTest::newRow("Shift+Insert, two lines")
            << "Shift+Insert" << true << QStringLiteral("第5套\r\n第6套") << QString() << back;
        QTest::newRow("edit menu's paste, CR LF") << "menu" << true << QStringLiteral("第5套\r\n") << QString() << back;
        QTest::newRow("edit menu's paste, one line") << "menu" << true << paper << QString() << back;
        QTest::newRow("Ctrl+V after the typing") << "Ctrl+V" << false << QStringLiteral("第5套\r\n") << QString()
                                                 << QStringList{typed + paper, typed, QString()};
        QTest::newRow("Ctrl+V, then typing") << "Ctrl+V" << true << QStringLiteral("第5套\n") << QStringLiteral("x")
                                             << QStringList{paper + QLatin1Char('x'), paper, typed, QString()};
        // A drop lands where it is let go, here before the text; the
        // selection stays as it was.
        QTest::newRow("drop, LF") << "drop" << true << QStringLiteral("第5套\n") << QString()
                                  << QStringList{paper + typed, typed, QString()};
        // Let go at the caret, right after the typing: a step of its own all the same.
        QTest::newRow("drop at the caret after the typing") << "drop at the caret" << false << paper << QString()
                                                            << QStringList{typed + paper, typed, QString()};
        QTest::newRow("drop at the caret after the typing, LF")
            << "drop at the caret" << false << QStringLiteral("第5套\n") << QString()
            << QStringList{typed + paper, typed, QString()};
        // The typing deleted first: the paste is undone into the empty field.
        QTest::newRow("Ctrl+V into the emptied field, two lines")
            << "Delete, then Ctrl+V" << true << QStringLiteral("XY\r\nZ") << QString()
            << QStringList{QStringLiteral("XY"), QString(), typed, QString()};
        QTest::newRow("Ctrl+V into the emptied field, one line")
            << "Delete, then Ctrl+V" << true << QStringLiteral("XY") << QString()
            << QStringList{QStringLiteral("XY"), QString(), typed, QString()};
        // Where the platform has a selection to paste: at the place clicked.
        QTest::newRow("middle button, CR LF") << "middle button" << false << QStringLiteral("第5套\r\n") << QString()
                                              << QStringList{paper + typed, typed, QString()};
        QTest::newRow("input method, CR LF") << "input method" << true << QStringLiteral("第5套\r\n") << QString()
                                             << back;
    }
    void dropDownUndoesWhatItKeptOfAnArrival()
    {
        QFETCH(QString, way);
        QFETCH(bool, overAll);
        QFETCH(QString, arriving);
        QFETCH(QString, typedAfter);
        QFETCH(QStringList, steps);
        DropDownOnScreen screen;
        vb::ComboBox &combo = screen.combo;
        QLineEdit *field = combo.lineEdit();
        field->setFocus();  // the drop-down takes the focus and hands its field the keys
        QTest::keyClicks(&combo, QStringLiteral("abc"));
        if (overAll) {
            QTest::keySequence(&combo, QKeySequence::SelectAll);
            QCOMPARE(field->selectedText(), QStringLiteral("abc"));
        }
        QApplication::clipboard()->setText(arriving);
        if (way == QLatin1String("Ctrl+V")) {
            QTest::keyClick(&combo, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("Delete, then Ctrl+V")) {
            QTest::keyClick(&combo, Qt::Key_Delete);
            QCOMPARE(combo.text(), QString());
            QTest::keyClick(&combo, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("Shift+Insert")) {
            QTest::keyClick(&combo, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == QLatin1String("menu")) {
            // A right click asks for the menu, as the window system asks.
            QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, field->rect().center(),
                                        field->mapToGlobal(field->rect().center()));
            QApplication::sendEvent(field, &menuAsked);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction *paste = nullptr;
            for (QAction *action : menu->actions()) {
                if (action->text().contains(QLatin1String("Paste")) || action->text().contains(QStringLiteral("粘贴")))
                    paste = action;
            }
            QVERIFY(paste);
            QVERIFY(paste->isEnabled());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
            QTRY_VERIFY(!menu->isVisible());
        } else if (way == QLatin1String("middle button")) {
            // A display's selection: this test runs on one too (test_runtime_on_screen).
            if (QGuiApplication::platformName() == QLatin1String("offscreen"))
                QSKIP("This platform has no selection to paste; the run on a display does this row.");
            QVERIFY(QApplication::clipboard()->supportsSelection());
            QApplication::clipboard()->setText(QStringLiteral("zzz"));
            QApplication::clipboard()->setText(arriving, QClipboard::Selection);
            QTest::mouseClick(field, Qt::MiddleButton, {}, QPoint(1, field->height() / 2));
        } else if (way == QLatin1String("drop")) {
            QVERIFY(dropText(field, QPoint(1, field->height() / 2), arriving));
        } else if (way == QLatin1String("drop at the caret")) {
            QCOMPARE(field->cursorPosition(), int(field->text().size()));
            QVERIFY(dropText(field, QPoint(field->width() - 3, field->height() / 2), arriving));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(arriving);
            QApplication::sendEvent(field, &commit);
        }
        QTest::keyClicks(&combo, typedAfter);
        QCOMPARE(combo.text(), steps.first());
        for (qsizetype i = 1; i < steps.size(); ++i) {
            QTest::keySequence(&combo, QKeySequence::Undo);
            QCOMPARE(combo.text(), steps.at(i));
        }
        // Redo, by Ctrl+Y and Ctrl+Shift+Z in turn, those of them that redo here.
        QList<QKeySequence> redo;
        for (const QKeySequence &keys : QKeySequence::keyBindings(QKeySequence::Redo)) {
            if (keys == QKeySequence(Qt::CTRL | Qt::Key_Y) || keys == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z))
                redo << keys;
        }
        QVERIFY(!redo.isEmpty());
        for (qsizetype i = steps.size() - 2; i >= 0; --i) {
            QTest::keySequence(&combo, redo.at(i % redo.size()));
            QCOMPARE(combo.text(), steps.at(i));
        }
        QCOMPARE(field->text(), steps.first());
    }

    // A new text opens at its beginning, whatever was scrolled or selected before.
    void textBoxOpensANewTextAtItsBeginning()
    {
        QWidget parent;
        parent.resize(300, 200);
        vb::TextBox box(&parent, QString(), 0, 0, 3000, 1500);
        parent.show();
        QString longText;
        for (int i = 1; i <= 60; ++i)
            longText += QStringLiteral("第%1行\r\n").arg(i);
        box.setText(longText);
        QCOMPARE(box.textCursor().position(), 0);
        QCOMPARE(box.verticalScrollBar()->value(), 0);
        box.moveCursor(QTextCursor::End);
        box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
        QVERIFY(box.verticalScrollBar()->value() > 0);
        box.setText(QString(longText).replace(QStringLiteral("行"), QStringLiteral("段")));
        QCOMPARE(box.textCursor().position(), 0);
        QCOMPARE(box.verticalScrollBar()->value(), 0);
        QVERIFY(box.verticalScrollBar()->maximum() > 0);
        QCOMPARE(box.cursorForPosition(QPoint(4, 4)).block().text(), QStringLiteral("第1段"));
    }

    void labelsShowPlainText()
    {
        QWidget parent;
        vb::Label label(&parent, QStringLiteral("<b>粗体</b>"), 0, 0, 1500, 300);
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.caption(), QStringLiteral("<b>粗体</b>"));
    }

    void labelAndPictureClicks()
    {
        QWidget parent;
        parent.resize(400, 300);
        parent.show();
        vb::Label label(&parent, QStringLiteral("链接"), 0, 0, 1500, 300);
        vb::Picture picture(&parent, QString(), 0, 600, 1500, 600, QStringLiteral("进入"));
        vb::ClickArea area(&parent, QStringLiteral("开始答题"), 1800, 0, 1500, 600);
        int l = 0, p = 0, c = 0;
        label.onClick = [&] { ++l; };
        picture.onClick = [&] { ++p; };
        area.onClick = [&] { ++c; };
        QTest::mouseClick(&label, Qt::LeftButton);
        QTest::mouseClick(&picture, Qt::LeftButton);
        QTest::mouseClick(&area, Qt::LeftButton);
        QTest::mouseClick(&area, Qt::RightButton);
        QCOMPARE(l, 1);
        QCOMPARE(p, 1);
        QCOMPARE(c, 1);
        QCOMPARE(picture.accessibleName(), QStringLiteral("进入"));
        QCOMPARE(area.accessibleName(), QStringLiteral("开始答题"));
    }

    // A drawing shows the same pixels however the window's other controls cut
    // it up, and one out of view holds no render of its own.
    void drawingsShowWholeAndHoldNoRenderOutOfView()
    {
        QWidget window;
        window.resize(600, 400);
        QWidget page(&window);
        page.setGeometry(0, 0, 600, 400);
        vb::Picture picture(&page, QStringLiteral(":/exam/progress.svg"), 0, 0, 8000, 5000);
        // Opaque controls over the drawing cut what is painted of it into pieces.
        vb::Label over1(&page, QStringLiteral("甲"), 600, 600, 1500, 300);
        vb::Label over2(&page, QStringLiteral("乙"), 3000, 2400, 900, 900);
        for (vb::Label *l : {&over1, &over2})
            vb::setBackColor(l, 0x00FFFFFF);
        window.show();
        const QImage drawn = picture.rendered().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), QSize(533, 333));
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QRegion uncovered(picture.geometry());
        uncovered -= over1.geometry();
        uncovered -= over2.geometry();
        int compared = 0;
        for (const QRect &r : uncovered) {
            for (int y = r.top(); y <= r.bottom(); y += 3) {
                for (int x = r.left(); x <= r.right(); x += 3) {
                    QCOMPARE(shown.pixel(x, y), drawn.pixel(x, y));
                    ++compared;
                }
            }
        }
        QVERIFY(compared > 10000);

        page.hide();
        QVERIFY(picture.pixmap().isNull());
        page.show();
        QCOMPARE(picture.rendered().toImage().convertToFormat(QImage::Format_RGB32), drawn);
        QCOMPARE(window.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(5, 5), drawn.pixel(5, 5));

        // Disabled, it is greyed as a label greys its picture.
        picture.setEnabled(false);
        const QImage greyed = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.pixmap().isNull());
        QVERIFY(greyed.copy(picture.geometry()) != shown.copy(picture.geometry()));
    }

    void twipsAndColours_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("window") << 7245 << 483;
        QTest::newRow("rounds half up") << 7 << 0;
        QTest::newRow("eight") << 8 << 1;
        QTest::newRow("negative") << -360 << -24;
    }
    void twipsAndColours()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(vb::px(twips), pixels);
        QCOMPARE(vb::color(0x0080C0FF), QColor(255, 192, 128));
        QCOMPARE(vb::color(0x00C00000), QColor(0, 0, 192));
        QCOMPARE(vb::color(0x000080FF), QColor(255, 128, 0));
    }

    void windowsFontNamesFindChineseFonts_data()
    {
        QTest::addColumn<QString>("windowsName");
        QTest::addColumn<QString>("hostFamily");
        QTest::newRow("宋体") << QStringLiteral("宋体") << QStringLiteral("AR PL UMing");
        QTest::newRow("楷体") << QStringLiteral("楷体_GB2312") << QStringLiteral("AR PL UKai");
        QTest::newRow("黑体") << QStringLiteral("黑体") << QStringLiteral("Noto Sans CJK");
        QTest::newRow("华文中宋") << QStringLiteral("华文中宋") << QStringLiteral("Noto Serif CJK");
    }
    void windowsFontNamesFindChineseFonts()
    {
        QFETCH(QString, windowsName);
        QFETCH(QString, hostFamily);
        TestApp t;  // installs the substitutions
        QVERIFY2(QFontInfo(vb::font(windowsName, 12)).family().startsWith(hostFamily),
                 qPrintable(QFontInfo(vb::font(windowsName, 12)).family()));
    }

    void rightPressPopsTheOwnMenuOnly()
    {
        TestApp t;
        WindowA &a = t.forms().show<WindowA>();
        QMenu *popmenu = vb::makeBlockEditPopup(&a);
        vb::applyBlockEditMenu(a.Text1, popmenu);
        QCOMPARE(popmenu->title(), QStringLiteral("快捷菜单"));
        QCOMPARE(popmenu->actions().size(), 1);
        QCOMPARE(popmenu->actions().first()->text(), QStringLiteral("禁止右键"));
        QCOMPARE(a.Text1->contextMenuPolicy(), Qt::PreventContextMenu);

        QTest::mousePress(a.Text1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(a.Text1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!popmenu->isVisible());
        QTest::mousePress(a.Text1->viewport(), Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
        QVERIFY(popmenu->isVisible());
        QVERIFY(a.Text1->isEnabled());
        popmenu->actions().first()->trigger();
        popmenu->hide();
        QCOMPARE(a.Text1->text(), QStringLiteral("loaded"));
    }

    void topmostKeepsPlaceSizeAndVisibility()
    {
        TestApp t;
        WindowA &a = t.forms().show<WindowA>();
        const QRect before = a.geometry();
        a.setTopmost(true);
        QVERIFY(a.isTopmost());
        QVERIFY(a.isVisible());
        QCOMPARE(a.geometry(), before);
        WindowB &b = t.forms().get<WindowB>();
        b.setTopmost(true);
        QVERIFY(!b.isVisible());
    }

    void timerEnabledAndInterval()
    {
        QObject owner;
        vb::Timer timer(&owner, 1000, true);
        QVERIFY(timer.enabled());
        QCOMPARE(timer.interval(), 1000);
        timer.setEnabled(false);
        QVERIFY(!timer.enabled());
        int ticks = 0;
        timer.onTimer = [&] { ++ticks; };
        timer.setInterval(1);
        QTest::qWait(20);
        QCOMPARE(ticks, 0);  // disabled: never ticks
        timer.setEnabled(true);
        QTRY_VERIFY(ticks > 0);
    }
};

QTEST_MAIN(TestRuntime)
#include "test_runtime.moc"
