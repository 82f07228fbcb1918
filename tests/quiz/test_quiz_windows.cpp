// The two quiz windows as a learner meets them: item lists and hand-overs,
// the answer strip, the question walker and its messages, and the road from
// the main menu through every quiz item.
#include "clicks.h"
#include "fakes.h"

#include "quiz/form29_quiz.h"
#include "quiz/form4_quiz.h"
#include "quiz/quiz_bank.h"
#include "shell/form59_main_menu.h"
#include "shell/form70_welcome.h"
#include "runtime/units.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <QPointer>
#include <QtTest>

namespace {
// Item names exactly as the combo boxes list them. pick() matches with Qt::MatchExactly, so any
// change to a window's list text must be mirrored here. In the handOvers table, excelNew, pptNew
// and netNew are first-window names whose questions are served by the second window under excel,
// ppt and net.
const QString basics = QStringLiteral("计算机基础知识");
const QString computerSystem = QStringLiteral("计算机系统");
const QString word = QStringLiteral("Word 2010的使用");
const QString excelNew = QStringLiteral("Excel 2010的使用");
const QString pptNew = QStringLiteral("PowerPoint 2010的使用");
const QString netNew = QStringLiteral("因特网基础与简单应用");
// xp and word2003 appear only in the second window's list. The handOvers table expects picking
// either one to show the first window, which then has no questions to walk for it.
const QString xp = QStringLiteral("WindowsXP操作系统");
const QString word2003 = QStringLiteral("Word2003的使用");
const QString excel = QStringLiteral("Excel2003的使用");
const QString ppt = QStringLiteral("PowerPoint2003的使用");
const QString net = QStringLiteral("因特网的初步知识和简单应用");

// A tick with the mouse on the button's circle.
void tick(vb::OptionButton *option)
{
    // Checking visibility first stops a click on a hidden button from going unnoticed. The x of 8
    // pixels aims at the circle on the left edge, and the final check requires that the click
    // really set the button's value.
    QVERIFY(option->isVisible());
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    QVERIFY(option->value());
}

// A pick from the item list, as the learner makes it.
void pick(QuizWindow &w, const QString &name)
{
    // findText returns -1 when the name is absent, and QVERIFY2 then fails with the name as its
    // message. Inside a void helper, a failing QVERIFY returns only from the helper; the failure
    // is still recorded for the calling test.
    const int index = w.Combo1->findText(name, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(name));
    // setCurrentIndex alone does not emit activated, which QComboBox sends only for user choices.
    // Emitting it by hand drives the same handler that a mouse pick would.
    w.Combo1->setCurrentIndex(index);
    emit w.Combo1->activated(index);
}

// Typing into the item box.
void type(QuizWindow &w, const QString &text)
{
    // selectAll followed by insert replaces the whole text, as typing over it would, and emits no
    // activated signal. The window therefore sees an edit and not a pick, which typingIsNoChoice
    // relies on.
    w.Combo1->lineEdit()->selectAll();
    w.Combo1->lineEdit()->insert(text);
}

QStringList listOf(const QuizWindow &w)
{
    QStringList names;
    for (int i = 0; i < w.Combo1->count(); ++i)
        names << w.Combo1->itemText(i);
    return names;
}

// Index q-1 of the result holds the answer to question q. The tests build their expected lists
// with this same layout.
QStringList stripOf(const QuizWindow &w)
{
    QStringList cells;
    for (int q = 1; q <= AnswerStrip::Cells; ++q)
        cells << w.strip->answer(q);
    return cells;
}

// One empty string per strip cell: the strip's state before any answer is written.
QStringList emptyStrip()
{
    return QStringList(AnswerStrip::Cells, QString());
}

// The question text from Label1 followed by the four option texts, in the same order that
// promptCaptions and questionCaptions produce.
QStringList captions(const QuizWindow &w)
{
    QStringList texts{w.Label1->caption()};
    for (vb::OptionButton *o : w.Optbutton)
        texts << o->text();
    return texts;
}

// The captions expected before the first question, or when the name in the box has no questions:
// the start prompt and four placeholder options with their letter prefixes.
QStringList promptCaptions()
{
    return {QuizWindow::startPrompt(), QStringLiteral("（A）第一个答案"), QStringLiteral("（B）第二个答案"),
            QStringLiteral("（C）第三个答案"), QStringLiteral("（D）第四个答案")};
}

// An unknown item or number yields a one-element list naming the pair. The comparison then fails
// with a readable message instead of dereferencing null.
QStringList questionCaptions(const QString &item, int number)
{
    const QuizQuestion *q = findQuizQuestion(item, number);
    if (!q)
        return {QStringLiteral("no question %1 of %2").arg(number).arg(item)};
    return {QString::fromUtf8(q->stem), QString::fromUtf8(q->optionA), QString::fromUtf8(q->optionB),
            QString::fromUtf8(q->optionC), QString::fromUtf8(q->optionD)};
}

// Searches the first window's item set, then the second's. Returns -1 when neither set has the
// item.
int countOf(const QString &item)
{
    const QuizItem *i = findQuizItem(firstWindowQuizItems(), item);
    if (!i)
        i = findQuizItem(secondWindowQuizItems(), item);
    return i ? i->count() : -1;
}

// The walker is expected to clear every tick whenever it moves, or refuses to move, to another
// question.
bool noneTicked(const QuizWindow &w)
{
    for (vb::OptionButton *o : w.Optbutton) {
        if (o->value())
            return false;
    }
    return true;
}

// Records the text of every message box the fakes captured, in order. A box whose title is not the
// application title, that offers anything but a single OK button, or that carries an icon adds a
// marker entry, so list comparisons fail.
QStringList messages(const TestApp &t)
{
    QStringList texts;
    for (const FakeMessageBoxes::Asked &a : t.messages.asked) {
        texts << a.request.text;
        if (a.request.title != AppContext::appTitle() || a.request.buttons != MsgButtons::Ok
            || a.request.icon != MsgIcon::None)
            texts << QStringLiteral("(wrong box)");
    }
    return texts;
}

// cmd[0] carries the 上一题 caption checked in layoutAndLoad; cmd[1] carries 下一题.
void prev(QuizWindow &w)
{
    click(w.cmd[0]);
}

void next(QuizWindow &w)
{
    click(w.cmd[1]);
}
} // namespace

class TestQuizWindows : public QObject {
    Q_OBJECT
private slots:
    // Checks both windows as they load. The first window defaults its box to basics and starts at
    // number 0. The second window leaves its box empty. Both strips start empty.
    void layoutAndLoad()
    {
        TestApp t;
        Form4 &first = t.forms().show<Form4>();
        QCOMPARE(first.windowTitle(), QStringLiteral("测验"));
        QCOMPARE(listOf(first), (QStringList{basics, computerSystem, word, excelNew, pptNew, netNew}));
        QCOMPARE(first.Combo1->text(), basics);
        QCOMPARE(first.QuestionNo, qint16(0));
        QCOMPARE(first.Label1->caption(), QuizWindow::designNotice());
        QVERIFY(first.Label1->caption().startsWith(QStringLiteral("   注意：")));
        QCOMPARE(first.Label2->caption(), QStringLiteral("请选择测验项目："));
        QCOMPARE(first.Optbutton[0]->text(), QStringLiteral("第一个答案"));
        QCOMPARE(first.Optbutton[3]->text(), QStringLiteral("第四个答案"));
        QCOMPARE(first.cmd[0]->text(), QStringLiteral("上一题"));
        QCOMPARE(first.cmd[1]->text(), QStringLiteral("下一题"));
        QCOMPARE(first.Command1->text(), QStringLiteral("评析"));
        QCOMPARE(first.Command2->text(), QStringLiteral("返回"));
        QCOMPARE(stripOf(first), emptyStrip());
        // The box carries no completer, so text typed into it stays exactly as typed.
        QVERIFY(first.Combo1->completer() == nullptr);

        // The shared number is set before Form29 loads. The check after loading shows that loading
        // the second window leaves the number at 7.
        t.app->CurrentQuestionNo = 7;
        Form29 &second = t.forms().get<Form29>();
        QCOMPARE(listOf(second), (QStringList{basics, xp, word2003, excel, ppt, net}));
        QCOMPARE(second.Combo1->text(), QString());
        QCOMPARE(t.app->CurrentQuestionNo, 7);
        QCOMPARE(stripOf(second), emptyStrip());

        // The first window has a fixed size; the second can be resized, its controls stay put.
        QCOMPARE(first.minimumSize(), first.maximumSize());
        t.forms().show(second);
        const QRect combo = second.Combo1->geometry();
        second.resize(second.width() + 200, second.height() + 100);
        // The expected size is the design width and height passed through vb::px, plus exactly 200
        // by 100. This shows that no size limit clamped the resize.
        QCOMPARE(second.size(), QSize(vb::px(11580) + 200, vb::px(6780) + 100));
        QCOMPARE(second.Combo1->geometry(), combo);

        // Closing a quiz window by its title bar unloads it alone.
        second.close();
        // The unload is checked only after settle(). Every close-and-unload step in this file runs
        // settle() before its checks.
        settle();
        QVERIFY(!t.forms().isLoaded<Form29>());
        QVERIFY(t.forms().isLoaded<Form4>());
        QVERIFY(first.isVisible());
    }

    // Pins each strip cell's object name and position. Number cells form a row at top 360 and
    // answer cells a row at 600. Both rows step 240 to the right from 720, so question 40 sits at
    // 720 + 240 × 39 = 10080.
    void stripCells()
    {
        TestApp t;
        Form4 &w = t.forms().show<Form4>();
        // The object names of number cells 1 to 40, in order. They follow no simple pattern (cell
        // 1 is Label7, cell 2 Label3, cells 34 and 35 Label72 and Label73), so the list is written
        // out in full.
        const QStringList names{"Label7",  "Label3",  "Label5",  "Label11", "Label13", "Label15", "Label17",
                                   "Label19", "Label21", "Label23", "Label25", "Label27", "Label29", "Label31",
                                   "Label33", "Label35", "Label37", "Label39", "Label41", "Label43", "Label45",
                                   "Label47", "Label49", "Label51", "Label53", "Label55", "Label57", "Label59",
                                   "Label61", "Label63", "Label65", "Label67", "Label69", "Label72", "Label73",
                                   "Label75", "Label77", "Label79", "Label82", "Label84"};
        QCOMPARE(w.strip->Label8->caption(), QStringLiteral("题号"));
        QCOMPARE(w.strip->Label10->caption(), QStringLiteral("答案"));
        for (int q = 1; q <= 40; ++q) {
            QCOMPARE(w.strip->numberCell(q)->caption(), QString::number(q));
            QCOMPARE(w.strip->numberCell(q)->objectName(), names[q - 1]);
            QCOMPARE(w.strip->numberCell(q)->geometry(), vb::rect(720 + 240 * (q - 1), 360, 255, 255));
            // Answer cells are compared by their top-left corner only, so their size is free to
            // differ from that of the number cells.
            QCOMPARE(w.strip->answerCell(q)->geometry().topLeft(), vb::rect(720 + 240 * (q - 1), 600, 255, 255).topLeft());
        }
        QCOMPARE(w.strip->answerCell(1)->objectName(), QStringLiteral("Label9"));
        QCOMPARE(w.strip->answerCell(34)->objectName(), QStringLiteral("Label71"));
        QCOMPARE(w.strip->answerCell(40)->objectName(), QStringLiteral("Label83"));
    }

    // The letter comes from the ticked button and goes to the cell of the
    // window's question number, for every number from 1 to 40 and in both windows.
    void tickWritesTheLetterOfTheCurrentNumber()
    {
        for (int window = 0; window < 2; ++window) {
            TestApp t;
            QuizWindow &w = window == 0 ? static_cast<QuizWindow &>(t.forms().show<Form4>())
                                        : static_cast<QuizWindow &>(t.forms().show<Form29>());
            QStringList expected = emptyStrip();
            for (int q = 1; q <= 40; ++q) {
                w.setQuestionNo(q);
                // (q*7)%4 spreads the ticks over all four options: q=1 gives 3 (D), q=2 gives 2
                // (C), q=3 gives 1 (B) and q=4 gives 0 (A).
                const int option = (q * 7) % 4;
                tick(w.Optbutton[std::size_t(option)]);
                expected[q - 1] = QString(QChar(u'A' + option));
                QCOMPARE(stripOf(w), expected);
            }
            // In the second window, setQuestionNo also sets the application's shared
            // CurrentQuestionNo, which is left at 40 after the loop.
            if (window == 1)
                QCOMPARE(t.app->CurrentQuestionNo, 40);
            // Outside 1 to 40 nothing is written.
            for (int n : {0, -1, 41, 300}) {
                w.setQuestionNo(n);
                // Two different options are ticked at each out-of-range number, and neither may
                // reach any cell.
                tick(w.Optbutton[0]);
                tick(w.Optbutton[2]);
                QCOMPARE(stripOf(w), expected);
            }
            // A second tick replaces the letter.
            w.setQuestionNo(5);
            tick(w.Optbutton[1]);
            tick(w.Optbutton[2]);
            QCOMPARE(w.strip->answer(5), QStringLiteral("C"));
        }
    }

    // The columns are: the window that makes the pick, the name picked, whether the first window
    // ends up visible, and the item whose questions 下一题 then shows. For example, "4 excel" is
    // picked in the first window, shows the second, and walks excel.
    void handOvers_data()
    {
        QTest::addColumn<bool>("inFirst");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("firstShown");
        QTest::addColumn<QString>("servedAs");  // the item whose questions 下一题 shows
        QTest::newRow("4 basics") << true << basics << true << basics;
        QTest::newRow("4 computerSystem") << true << computerSystem << true << computerSystem;
        QTest::newRow("4 word") << true << word << true << word;
        QTest::newRow("4 excel") << true << excelNew << false << excel;
        QTest::newRow("4 ppt") << true << pptNew << false << ppt;
        QTest::newRow("4 net") << true << netNew << false << net;
        QTest::newRow("29 basics") << false << basics << true << basics;
        QTest::newRow("29 xp") << false << xp << true << QString();
        QTest::newRow("29 word") << false << word2003 << true << QString();
        QTest::newRow("29 excel") << false << excel << false << excel;
        QTest::newRow("29 ppt") << false << ppt << false << ppt;
        QTest::newRow("29 net") << false << net << false << net;
    }
    void handOvers()
    {
        QFETCH(bool, inFirst);
        QFETCH(QString, name);
        QFETCH(bool, firstShown);
        QFETCH(QString, servedAs);
        TestApp t;
        // Both windows loaded, with answers and numbers to be reset or kept.
        Form4 &first = t.forms().get<Form4>();
        Form29 &second = t.forms().get<Form29>();
        // Each side gets a distinct number and letter (the first window at 3 with B, the shared
        // number at 4 with D in the second). This makes visible which window was reset and which
        // was left alone.
        first.QuestionNo = 3;
        t.app->CurrentQuestionNo = 4;
        first.strip->setAnswer(3, QStringLiteral("B"));
        second.strip->setAnswer(4, QStringLiteral("D"));
        QuizWindow &chooser = inFirst ? static_cast<QuizWindow &>(first) : static_cast<QuizWindow &>(second);
        QuizWindow &other = inFirst ? static_cast<QuizWindow &>(second) : static_cast<QuizWindow &>(first);
        t.forms().show(chooser);
        pick(chooser, name);

        QuizWindow &shown = firstShown ? static_cast<QuizWindow &>(first) : static_cast<QuizWindow &>(second);
        QuizWindow &hidden = firstShown ? static_cast<QuizWindow &>(second) : static_cast<QuizWindow &>(first);
        QVERIFY(shown.isVisible());
        QVERIFY(!hidden.isVisible());
        QCOMPARE(shown.Combo1->text(), name);
        QCOMPARE(captions(shown), promptCaptions());
        QCOMPARE(stripOf(shown), emptyStrip());
        // Every pick starts the shown window at its first question; a hand-over
        // leaves the other window's answers alone.
        if (inFirst) {
            QCOMPARE(first.QuestionNo, qint16(0));
            // When the first window keeps its own pick, the shared number stays at 4. When the
            // pick is handed to the second window, the second window's number starts at 0.
            QCOMPARE(t.app->CurrentQuestionNo, firstShown ? 4 : 0);
        } else {
            QCOMPARE(t.app->CurrentQuestionNo, 0);
            // A pick made in the second window always zeroes the shared number. The first window's
            // own number is zeroed only when the pick is handed to it; otherwise it stays at 3.
            QCOMPARE(first.QuestionNo, qint16(firstShown ? 0 : 3));
        }
        // The window that is not shown keeps its single letter: B for the first window, D for the
        // second. Joining the strip drops the empty cells, so exactly one letter remains.
        if (&shown != &chooser)
            QCOMPARE(stripOf(chooser).join(QString()), QString(inFirst ? "B" : "D"));
        else
            QCOMPARE(stripOf(other).join(QString()), QString(inFirst ? "D" : "B"));
        QVERIFY(t.messages.asked.isEmpty());

        // The first 下一题 shows question 1, whichever window serves the item
        // (another window had left the shared number at 4).
        const int start = 0;
        // The shared number was 4 before the pick, yet 下一题 must land on question 1. The pick
        // therefore has to reset whichever number the shown window walks.
        next(shown);
        // For a name with no questions, 下一题 keeps the prompt and number 0. The tick that follows
        // then writes nothing, because 0 is outside 1 to 40.
        if (servedAs.isEmpty()) {
            QCOMPARE(captions(shown), promptCaptions());
            QCOMPARE(shown.questionNo(), start);
        } else {
            QCOMPARE(captions(shown), questionCaptions(servedAs, start + 1));
            QCOMPARE(shown.questionNo(), start + 1);
        }
        tick(shown.Optbutton[0]);
        // When questions exist, the tick lands on question 1 and writes A there.
        QCOMPARE(shown.strip->answer(start + 1), QString(servedAs.isEmpty() ? "" : "A"));
    }

    // A pick that the first window serves itself still loads the second window. It stays hidden,
    // with all six items listed and an empty box.
    void ownPickLoadsTheOtherWindowHidden()
    {
        TestApp t;
        Form4 &first = t.forms().show<Form4>();
        pick(first, word);
        QVERIFY(t.forms().isLoaded<Form29>());
        Form29 &second = t.forms().get<Form29>();
        QVERIFY(!second.isVisible());
        QCOMPARE(second.Combo1->count(), 6);
        QCOMPARE(second.Combo1->text(), QString());
    }

    void typingIsNoChoice()
    {
        TestApp t;
        Form4 &w = t.forms().show<Form4>();
        // Two steps reach question 2 of basics, the default box text, and B is recorded there.
        next(w);
        next(w);
        tick(w.Optbutton[1]);
        type(w, computerSystem);
        // Typing changes only the box: the number, the strip and the shown question all stay as
        // they were.
        QCOMPARE(w.Combo1->text(), computerSystem);
        QCOMPARE(w.QuestionNo, qint16(2));
        QCOMPARE(w.strip->answer(2), QStringLiteral("B"));
        QCOMPARE(captions(w), questionCaptions(basics, 2));
        // The walker reads the box afresh and goes on from the number.
        next(w);
        QCOMPARE(captions(w), questionCaptions(computerSystem, 3));
        // A typed name that is no item stops the walk where it is.
        type(w, QStringLiteral("计算机"));
        next(w);
        QCOMPARE(w.QuestionNo, qint16(3));
        QCOMPARE(captions(w), questionCaptions(computerSystem, 3));
    }

    // An item name copied with its line break and pasted into the item box is
    // that item: the walker goes on in it.
    void aPastedItemNameWithItsLineBreakIsTheItem()
    {
        TestApp t;
        Form4 &w = t.forms().show<Form4>();
        QLineEdit *field = w.Combo1->lineEdit();
        field->setFocus();
        field->selectAll();
        // The clipboard text ends in CR LF. The box must end up holding the bare name, so the line
        // break is dropped on paste. 下一题 then walks computerSystem from question 1 without raising
        // a message.
        QApplication::clipboard()->setText(computerSystem + QStringLiteral("\r\n"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.Combo1->text(), computerSystem);
        next(w);
        QCOMPARE(t.messages.asked.size(), 0);
        QCOMPARE(w.questionNo(), 1);
        QCOMPARE(captions(w), questionCaptions(computerSystem, 1));
    }

    void walkerBoundsAndMessages_data()
    {
        QTest::addColumn<bool>("inFirst");
        QTest::addColumn<QString>("item");
        // Three items are taken from each window's own list, and each is walked in the window that
        // lists it.
        for (const QString &item : {basics, computerSystem, word})
            QTest::newRow(qPrintable(item)) << true << item;
        for (const QString &item : {excel, ppt, net})
            QTest::newRow(qPrintable(item)) << false << item;
    }
    void walkerBoundsAndMessages()
    {
        QFETCH(bool, inFirst);
        QFETCH(QString, item);
        TestApp t;
        // A stale shared number of 12 must not leak into the walk: right after the pick, the
        // window's number reads 0.
        t.app->CurrentQuestionNo = 12;  // left by another window
        QuizWindow &w = inFirst ? static_cast<QuizWindow &>(t.forms().show<Form4>())
                                : static_cast<QuizWindow &>(t.forms().show<Form29>());
        pick(w, item);
        QCOMPARE(w.questionNo(), 0);

        // 上一题 before the first question: the message, and the prompt stays.
        tick(w.Optbutton[2]);
        QCOMPARE(stripOf(w), emptyStrip());
        prev(w);
        QCOMPARE(messages(t), QStringList{QuizWindow::firstMessage()});
        QCOMPARE(w.questionNo(), 0);
        QCOMPARE(captions(w), promptCaptions());
        QVERIFY(noneTicked(w));

        const int count = countOf(item);
        QVERIFY(count >= 1);
        // Walks every question of the item. Each step shows the bank's text with nothing ticked,
        // then ticks option n%4, so question 1 gets B, 2 gets C, 3 gets D and 4 gets A.
        for (int n = 1; n <= count; ++n) {
            next(w);
            QCOMPARE(w.questionNo(), n);
            QCOMPARE(captions(w), questionCaptions(item, n));
            QVERIFY(noneTicked(w));
            tick(w.Optbutton[std::size_t(n % 4)]);
        }
        // The forward walk raises no message, so only the earlier first-question box has been
        // recorded.
        QCOMPARE(t.messages.asked.size(), 1);

        // Past the last question: the end message, the number stays at the count.
        for (int again = 0; again < 2; ++again) {
            next(w);
            QCOMPARE(messages(t).last(), QuizWindow::endMessage());
            // Each refused step adds exactly one box, so the counts are 2 and then 3.
            QCOMPARE(t.messages.asked.size(), 2 + again);
            QCOMPARE(w.questionNo(), count);
            QCOMPARE(captions(w), questionCaptions(item, count));
            QVERIFY(noneTicked(w));
        }
        if (count > 1) {
            prev(w);
            QCOMPARE(w.questionNo(), count - 1);
            QCOMPARE(captions(w), questionCaptions(item, count - 1));
        }
        // The expected letters mirror the walk's tick pattern. The step back does not touch them,
        // and cells beyond the count stay empty.
        QStringList expected = emptyStrip();
        for (int n = 1; n <= count; ++n)
            expected[n - 1] = QString(QChar(u'A' + n % 4));
        QCOMPARE(stripOf(w), expected);

        // Back to question 1, and 上一题 on it shows it again after the message.
        while (w.questionNo() > 1)
            prev(w);
        const int asked = int(t.messages.asked.size());
        prev(w);
        QCOMPARE(t.messages.asked.size(), asked + 1);
        QCOMPARE(messages(t).last(), QuizWindow::firstMessage());
        QCOMPARE(w.questionNo(), 1);
        QCOMPARE(captions(w), questionCaptions(item, 1));
        // The letter of question 1 is kept while its options show no tick.
        QVERIFY(noneTicked(w));
        QCOMPARE(w.strip->answer(1), QStringLiteral("B"));
        // Ticking again replaces question 1's B with D.
        tick(w.Optbutton[3]);
        QCOMPARE(w.strip->answer(1), QStringLiteral("D"));
    }

    // The whole row of an option is its button: a click near its right end,
    // far to the right of the answer's text, ticks it and writes its letter.
    void aClickAtTheRightEndOfAnOptionRecordsIt_data()
    {
        QTest::addColumn<bool>("inFirst");
        QTest::addColumn<QString>("item");
        QTest::newRow("first window") << true << basics;
        QTest::newRow("second window") << false << excel;
    }
    void aClickAtTheRightEndOfAnOptionRecordsIt()
    {
        QFETCH(bool, inFirst);
        QFETCH(QString, item);
        TestApp t;
        QuizWindow &w = inFirst ? static_cast<QuizWindow &>(t.forms().show<Form4>())
                                : static_cast<QuizWindow &>(t.forms().show<Form29>());
        // Waiting for exposure makes the window shown and laid out before clicks are aimed by
        // position.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        pick(w, item);
        next(w);
        next(w);
        QCOMPARE(w.questionNo(), 2);
        // The order 2, 0, 3, 1 never clicks the same option twice in a row. Each click must
        // therefore set a new button and overwrite question 2's letter, both in the stored answer
        // and in the visible cell.
        for (int i : {2, 0, 3, 1}) {
            vb::OptionButton *option = w.Optbutton[std::size_t(i)];
            clickRightEnd(option);
            QVERIFY(option->value());
            QCOMPARE(w.strip->answer(2), QString(QChar(u'A' + i)));
            QCOMPARE(w.strip->answerCell(2)->caption(), QString(QChar(u'A' + i)));
        }
        // Question 1 was passed without a tick, so its cell stays empty.
        QCOMPARE(w.strip->answer(1), QString());
    }

    // The circles of the options show their normal light face on the options'
    // coloured back, as the circles of a plain window do: they look enabled.
    void optionCirclesLookEnabledOnTheirBack_data()
    {
        QTest::addColumn<bool>("inFirst");
        QTest::newRow("first window") << true;
        QTest::newRow("second window") << false;
    }
    void optionCirclesLookEnabledOnTheirBack()
    {
        QFETCH(bool, inFirst);
        TestApp t;
        QuizWindow &w = inFirst ? static_cast<QuizWindow &>(t.forms().show<Form4>())
                                : static_cast<QuizWindow &>(t.forms().show<Form29>());
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A plain option on a plain window shows the normal face.
        QWidget plain;
        // A plain option on a bare widget supplies the pixel colour of an enabled circle drawn
        // with default styling.
        vb::OptionButton reference(&plain, QStringLiteral("甲"), 0, 0, 1500, 495);
        plain.resize(reference.size());
        const QImage normalShot = reference.grab().toImage();
        for (vb::OptionButton *option : w.Optbutton) {
            QVERIFY(option->isEnabled() && !option->value());
            QStyleOptionButton style;
            style.initFrom(option);
            // The circle's centre comes from the style's indicator rectangle. The same point is
            // sampled in the reference shot, so both images must place the circle alike.
            const QPoint centre = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).center();
            const QImage shot = option->grab().toImage();
            const QColor face = shot.pixelColor(centre);
            // A lightness above 235 rules out a greyed, disabled-looking face. Requiring the face
            // to differ from the back colour shows that the circle is really drawn over the
            // coloured back.
            QVERIFY2(face.lightness() > 235, qPrintable(face.name()));
            QCOMPARE(face, normalShot.pixelColor(centre));
            QVERIFY(face != vb::backColor(option));
            if (!inFirst)  // the second window gives its options a mid grey
                QVERIFY2(vb::backColor(option).lightness() < 220, qPrintable(vb::backColor(option).name()));
        }
    }

    // A name the window has no questions for: the walk neither shows nor steps.
    void walkerWithoutItem()
    {
        TestApp t;
        Form4 &first = t.forms().show<Form4>();
        pick(first, basics);
        Form29 &second = t.forms().show<Form29>();
        pick(second, xp);  // handed to the first window
        QVERIFY(first.isVisible());
        // Three 下一题 clicks on a name with no questions leave number 0 and the prompt in place, and
        // raise no message.
        for (int i = 0; i < 3; ++i)
            next(first);
        QCOMPARE(first.QuestionNo, qint16(0));
        QCOMPARE(captions(first), promptCaptions());
        QVERIFY(t.messages.asked.isEmpty());
        // 上一题 still gives the first-question message, even though no question was ever shown.
        prev(first);
        QCOMPARE(messages(t), QStringList{QuizWindow::firstMessage()});
        tick(first.Optbutton[0]);
        QCOMPARE(stripOf(first), emptyStrip());

        // The second window freshly loaded by the analysis window's way back: an empty box.
        t.forms().unload<Form29>();
        settle();
        Form29 &fresh = t.forms().show<Form29>();
        // With the box empty, 下一题 changes neither the shared number nor Label1, which keeps the
        // design notice it shows on load.
        t.app->CurrentQuestionNo = 2;
        next(fresh);
        QCOMPARE(t.app->CurrentQuestionNo, 2);
        QCOMPARE(fresh.Label1->caption(), QuizWindow::designNotice());
    }

    // The first window's number starts again whenever the window is loaded.
    void reloadedFirstWindowStartsAtQuestionOne()
    {
        TestApp t;
        Form4 &w = t.forms().show<Form4>();
        next(w);
        next(w);
        QCOMPARE(w.QuestionNo, qint16(2));
        // Command2 unloads the window. The fresh instance starts at 0, and its first 下一题 shows
        // question 1 of basics, the default box text.
        click(w.Command2);
        settle();
        QVERIFY(!t.forms().isLoaded<Form4>());
        Form4 &again = t.forms().show<Form4>();
        QCOMPARE(again.QuestionNo, qint16(0));
        next(again);
        QCOMPARE(captions(again), questionCaptions(basics, 1));
    }

    // Command2 of either quiz window unloads both windows and shows the main menu. Leaving from
    // the first window keeps the shared number at 1 from the second window's walk; leaving from
    // the second window resets it to 0.
    void backToTheMainMenu()
    {
        for (int window = 0; window < 2; ++window) {
            TestApp t;
            Form4 &first = t.forms().show<Form4>();
            // excelNew is handed to the second window, whose first 下一题 sets the shared number to
            // 1.
            pick(first, excelNew);
            Form29 &second = t.forms().get<Form29>();
            next(second);
            QCOMPARE(t.app->CurrentQuestionNo, 1);
            QuizWindow &w = window == 0 ? static_cast<QuizWindow &>(first) : static_cast<QuizWindow &>(second);
            t.forms().show(w);
            click(w.Command2);
            settle();
            QVERIFY(!t.forms().isLoaded<Form4>());
            QVERIFY(!t.forms().isLoaded<Form29>());
            QVERIFY(t.forms().isLoaded<Form59>());
            QVERIFY(t.forms().get<Form59>().isVisible());
            QCOMPARE(t.app->CurrentQuestionNo, window == 0 ? 1 : 0);
        }
    }

    // With the second window's box empty, Command1 raises the must-pick message and leaves the
    // window open.
    void gradingNeedsAnItem()
    {
        TestApp t;
        Form29 &w = t.forms().show<Form29>();
        click(w.Command1);
        QCOMPARE(messages(t), QStringList{QStringLiteral("你必须先选择测验评析项目！")});
        QVERIFY(w.isVisible());
    }

    // From the main menu through every item of both windows, walking each
    // quiz to its end and answering every question.
    void road()
    {
        TestApp t;
        Form70 &welcome = t.forms().show<Form70>();
        // Clicking the welcome image leads to the main menu. The menu's Command3 unloads the menu
        // and shows the first window.
        click(welcome.Image1);
        Form59 &menu = t.forms().get<Form59>();
        click(menu.Command3);
        settle();
        QVERIFY(!t.forms().isLoaded<Form59>());
        Form4 &first = t.forms().get<Form4>();
        QVERIFY(first.isVisible());

        // Each entry gives the window that must be visible to make the pick, the name picked, and
        // the item whose questions are then walked. An empty served value marks a name with no
        // questions.
        const struct {
            bool inFirst;
            QString name;
            QString served;
        } picks[] = {
            {true, basics, basics},   {true, computerSystem, computerSystem}, {true, word, word},       {true, excelNew, excel},
            {false, ppt, ppt},        {false, net, net},      {false, basics, basics},  {true, pptNew, ppt},
            {false, excel, excel},    {false, word2003, {}},  {true, netNew, net},
        };
        // The chooser must be the visible window, so the picks follow the hand-overs. For example,
        // after excelNew is picked in the first window the second is visible, so the next three
        // picks are made there; its basics pick hands control back to the first window.
        for (const auto &p : picks) {
            QuizWindow &chooser = p.inFirst ? static_cast<QuizWindow &>(t.forms().get<Form4>())
                                            : static_cast<QuizWindow &>(t.forms().get<Form29>());
            QVERIFY2(chooser.isVisible(), qPrintable(p.name));
            pick(chooser, p.name);
            // Whichever window is visible after the pick is the one that serves it.
            QuizWindow *shown = t.forms().get<Form4>().isVisible() ? static_cast<QuizWindow *>(&t.forms().get<Form4>())
                                                                   : static_cast<QuizWindow *>(&t.forms().get<Form29>());
            QCOMPARE(shown->Combo1->text(), p.name);
            if (p.served.isEmpty()) {
                next(*shown);
                QCOMPARE(captions(*shown), promptCaptions());
                continue;
            }
            const int count = countOf(p.served);
            QStringList expected = emptyStrip();
            for (int n = 1; n <= count; ++n) {
                next(*shown);
                QCOMPARE(captions(*shown), questionCaptions(p.served, n));
                // (n+1)%4 ticks C for question 1, D for question 2, A for question 3 and B for
                // question 4.
                tick(shown->Optbutton[std::size_t((n + 1) % 4)]);
                expected[n - 1] = QString(QChar(u'A' + (n + 1) % 4));
            }
            QCOMPARE(stripOf(*shown), expected);
            // Clearing the recorded boxes before and after the end step checks that each item
            // raises exactly the end message.
            t.messages.asked.clear();
            next(*shown);
            QCOMPARE(messages(t), QStringList{QuizWindow::endMessage()});
            t.messages.asked.clear();
        }
        // Leaving from whichever window is visible at the end returns to the menu and unloads both
        // quiz windows.
        click(t.forms().get<Form4>().isVisible() ? t.forms().get<Form4>().Command2 : t.forms().get<Form29>().Command2);
        settle();
        QVERIFY(t.forms().get<Form59>().isVisible());
        QVERIFY(!t.forms().isLoaded<Form4>());
        QVERIFY(!t.forms().isLoaded<Form29>());
    }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs each private slot as a test.
// The moc include supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TestQuizWindows)
#include "test_quiz_windows.moc"
