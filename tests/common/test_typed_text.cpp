// Typed text quoted in the program's messages: one line, isolated, at most 40
// characters; and the box that shows such a quote stays one line high.
#include "clicks.h"
#include "fakes.h"

#include "common/typed_text.h"
#include "exam/form10_paper_chooser.h"
#include "exam/form21_mode_chooser.h"

#include <QApplication>
#include <QMessageBox>
#include <QtTest>

namespace {
const QString Fsi = QStringLiteral("\u2068");  // FIRST STRONG ISOLATE
const QString Pdi = QStringLiteral("\u2069");  // POP DIRECTIONAL ISOLATE

// The size of the real box that "确定" of the paper chooser shows for a text
// in its drop-down that names no paper.
QSize chooserBoxFor(const QString &typed)
{
    TestApp t;
    click(t.forms().show<Form21>().Command4);
    Form10 &chooser = t.forms().get<Form10>();
    chooser.Combo1->setText(typed);
    t.messages.real = true;
    QSize size;
    t.messages.whileOpen.push_back([&size] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox *>(w) && w->isVisible())
                size = w->size();
        }
    });
    click(chooser.Command2);
    if (t.messages.realBoxes != 1 || t.messages.asked.size() != 1
        || !t.messages.asked[0].request.text.contains(QStringLiteral("不是模拟题的套数")))
        return {};
    return size;
}
} // namespace

class TestTypedText : public QObject {
    Q_OBJECT
private slots:
    void quotes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("quoted");  // between the isolate's marks
        QTest::newRow("plain") << QStringLiteral("273846205837") << QStringLiteral("273846205837");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("LF at the end") << QStringLiteral("273846205837\n") << QStringLiteral("273846205837 ");
        QTest::newRow("CR LF is one break") << QStringLiteral("2738\r\n46205837") << QStringLiteral("2738 46205837");
        QTest::newRow("CR") << QStringLiteral("2738\r4620") << QStringLiteral("2738 4620");
        QTest::newRow("LF CR is two") << QStringLiteral("27\n\r38") << QStringLiteral("27  38");
        QTest::newRow("line and paragraph separators")
            << QStringLiteral("甲\u2028乙\u2029丙") << QStringLiteral("甲 乙 丙");
        QTest::newRow("next line, vertical tab, form feed")
            << QStringLiteral("a\u0085b\u000Bc\u000Cd") << QStringLiteral("a b c d");
        QTest::newRow("tabs") << QStringLiteral("\t第1套\t") << QStringLiteral(" 第1套 ");
        QTest::newRow("C0 controls go") << QStringLiteral("1\u00002\u00073\u00084\u001B5\u001F6")
                                        << QStringLiteral("123456");
        QTest::newRow("DEL and C1 controls go") << QStringLiteral("1\u007F2\u00803\u009B4\u009F5")
                                                << QStringLiteral("12345");
        QTest::newRow("bidi controls go")
            << QStringLiteral("\u200F1\u200E2\u202E3\u202A4\u202C5\u2066\u20676\u2068\u20697\u061C8")
            << QStringLiteral("12345678");
        QTest::newRow("invisible format characters go")
            << QStringLiteral("\uFEFF1\u200B2\u20603\u00AD4\uFFF95\uFFFB6\u206A7") << QStringLiteral("1234567");
        QTest::newRow("joiners of an emoji stay")
            << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467")
            << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        QString halves = QStringLiteral("1");
        halves += QChar(0xD83D);  // a high half without its low half
        halves += QLatin1Char('2');
        halves += QChar(0xDE00);  // a low half alone
        halves += QLatin1Char('3');
        QTest::newRow("half a character goes") << halves << QStringLiteral("123");
        QTest::newRow("60 line breaks") << QString(60, QLatin1Char('\n')) << QString(40, QLatin1Char(' ')) + QStringLiteral("…");
        QTest::newRow("60 CR LF after the number")
            << QStringLiteral("273846205837") + QStringLiteral("\r\n").repeated(60)
            << QStringLiteral("273846205837") + QString(28, QLatin1Char(' ')) + QStringLiteral("…");
        QTest::newRow("40 tabs") << QString(40, QLatin1Char('\t')) << QString(40, QLatin1Char(' '));
        QTest::newRow("41 characters") << QString(41, QChar(u'号')) << QString(40, QChar(u'号')) + QStringLiteral("…");
        QTest::newRow("40 emoji are 40 characters") << QStringLiteral("\U0001F600").repeated(40)
                                                    << QStringLiteral("\U0001F600").repeated(40);
        QTest::newRow("41 emoji") << QStringLiteral("\U0001F600").repeated(41)
                                  << QStringLiteral("\U0001F600").repeated(40) + QStringLiteral("…");
        QTest::newRow("dropped characters are not counted")
            << QStringLiteral("\u200F7").repeated(40) << QString(40, QLatin1Char('7'));
        QTest::newRow("a control after the 40th cuts nothing") << QString(40, QLatin1Char('7')) + QStringLiteral("\u0007")
                                                               << QString(40, QLatin1Char('7'));
    }
    void quotes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, quoted);
        QCOMPARE(quoteTyped(typed), Fsi + quoted + Pdi);
    }

    // What a typed text is compared as: without the invisible format
    // characters that its quote leaves out, and without the joiners that a
    // quote keeps inside an emoji; everything seen stays.
    void comparedAsSeen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("seen");
        QTest::newRow("plain") << QStringLiteral("273846205837") << QStringLiteral("273846205837");
        QTest::newRow("zero-width space, word joiner, byte order mark")
            << QStringLiteral("\u200B27\u206038\uFEFF") << QStringLiteral("2738");
        QTest::newRow("direction marks") << QStringLiteral("\u200E1\u200F2\u061C3") << QStringLiteral("123");
        QTest::newRow("embeddings, overrides, isolates")
            << QStringLiteral("\u202A1\u202B2\u202C\u202D3\u202E4\u20665\u20676\u20687\u2069")
            << QStringLiteral("1234567");
        QTest::newRow("joiners") << QStringLiteral("1\u200C2\u200D3") << QStringLiteral("123");
        QTest::newRow("soft hyphen, annotation marks") << QStringLiteral("1\u00AD2\uFFF93\uFFFB")
                                                       << QStringLiteral("123");
        QTest::newRow("blanks, tabs and controls stay") << QStringLiteral(" 1\t2\u0007") << QStringLiteral(" 1\t2\u0007");
        QTest::newRow("emoji and Chinese stay") << QStringLiteral("第\U0001F600套") << QStringLiteral("第\U0001F600套");
    }
    void comparedAsSeen()
    {
        QFETCH(QString, typed);
        QFETCH(QString, seen);
        QCOMPARE(withoutInvisibleFormat(typed), seen);
    }

    // Tabs in the paper chooser's drop-down: its box takes no more room than
    // the same text with blanks. (Line breaks never stay in the drop-down: it
    // keeps the first line of what arrives, see the runtime's tests.)
    void chooserBoxStaysOneLineHigh_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("withBlanks");
        QTest::newRow("20 tabs") << QStringLiteral("x") + QString(20, QLatin1Char('\t'))
                                 << QStringLiteral("x") + QString(20, QLatin1Char(' '));
        QTest::newRow("tabs between") << QStringLiteral("第1套\t\t\t第2套") << QStringLiteral("第1套   第2套");
        QTest::newRow("12 tabs") << QStringLiteral("第1套") + QString(12, QLatin1Char('\t'))
                                 << QStringLiteral("第1套") + QString(12, QLatin1Char(' '));
    }
    void chooserBoxStaysOneLineHigh()
    {
        QFETCH(QString, typed);
        QFETCH(QString, withBlanks);
        const QSize quoted = chooserBoxFor(typed);
        const QSize blanks = chooserBoxFor(withBlanks);
        const QSize oneLine = chooserBoxFor(QStringLiteral("x"));
        QVERIFY(quoted.isValid() && blanks.isValid() && oneLine.isValid());
        QCOMPARE(quoted, blanks);
        // And a line of blanks takes at most the one line that a wrapped
        // message adds (the box wraps messages wider than 500 pixels).
        QVERIFY2(quoted.height() <= oneLine.height() + QFontMetrics(QApplication::font()).lineSpacing() + 2,
                 qPrintable(QStringLiteral("%1 against %2").arg(quoted.height()).arg(oneLine.height())));
    }
};

QTEST_MAIN(TestTypedText)
#include "test_typed_text.moc"
