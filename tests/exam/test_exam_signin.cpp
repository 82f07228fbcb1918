// The examination sign-in as a learner meets it: the login window, the
// examinee confirmation and the instructions with the paper draw.
#include "exam_road.h"

#include "common/paper_label.h"
#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form15_answer_progress.h"
#include "exam/form16_operation_sections.h"
#include "exam/form1_grading.h"
#include "exam/form20_toolbar.h"
#include "exam/mock_examinee.h"
#include "papers/form19_operation_loader.h"
#include "papers/form22_operation_loader.h"
#include "papers/form23_choice_loader.h"
#include "papers/form24_choice_loader.h"
#include "runtime/units.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>


namespace {
// The login box starts with this number, and it is the only one that signs in. MockTicketNumber
// must hold the same digits.
const QString Ticket = QStringLiteral("273846205837");

// Clears the box by selecting all and pressing Delete, then puts the text in. ASCII text goes key
// by key, so the box's key handling and length limit apply. Text with any character at or above
// 0x80 goes in at once through insertPlainText, the way a paste arrives. Empty text only clears
// the box.
void type(vb::TextBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        QTest::keyClicks(box, text);
    else
        box->insertPlainText(text);  // as pasted
}

// Bytes of a text in the Chinese code page: two for every Chinese character.
int codePageBytes(const QString &text)
{
    // "一、选择题    20分" counts 5 Chinese characters × 2, plus 4 blanks, plus "20", plus "分" × 2, for
    // 18. A character outside the basic plane is counted per UTF-16 unit, 2 each.
    int bytes = 0;
    for (QChar c : text)
        bytes += c.unicode() < 0x80 ? 1 : 2;
    return bytes;
}

// Pastes with Ctrl+V over the whole text of the box, as a learner who
// selected it all first.
void pasteOverAll(vb::TextBox *box, const QString &text)
{
    // The selection makes the paste replace the whole content. The clipboard is filled before
    // Ctrl+V is sent.
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

bool borderless(const Form &f)
{
    // Both flags must be set: a frameless window without the tool flag does not count.
    return f.windowFlags().testFlag(Qt::FramelessWindowHint) && f.windowFlags().testFlag(Qt::Tool);
}
} // namespace

class TestExamSignIn : public QObject {
    Q_OBJECT
private slots:
    void loginWindowAsLaidOut()
    {
        TestApp t;
        Form12 &f = road::login(t);
        QVERIFY(f.isVisible());
        QVERIFY(borderless(f));
        // vb::rect converts the form's designed position and size, so the window must land exactly
        // where the layout puts it.
        QCOMPARE(f.geometry(), vb::rect(195, 1005, 15270, 9285));
        QCOMPARE(f.Text1->text(), Ticket);
        // The preset box text and the shared mock number must agree, or the confirmation would not
        // match the box.
        QCOMPARE(QString::fromUtf8(MockTicketNumber), Ticket);
        QCOMPARE(f.Text1->geometry(), vb::rect(7680, 4320, 2655, 495));
        QCOMPARE(f.Label5->caption(), QStringLiteral("提示：模拟准考证号为273846205837。正式考试时，请输入你的真实考号。"));
        QCOMPARE(f.Image1->rendered().size(), QSize(1024, 640));
        // The background picture starts 8 pixels to the left of the form's edge.
        QCOMPARE(f.Image1->pos(), QPoint(-8, 0));
        QCOMPARE(f.Image5->geometry(), vb::rect(7680, 4920, 1695, 495));
        QCOMPARE(f.Image5->accessibleName(), QStringLiteral("下一步"));
        QCOMPARE(f.Image4->geometry(), vb::rect(13920, 0, 1215, 495));
        QCOMPARE(f.Image4->accessibleName(), QStringLiteral("退出"));
        // The mode chooser went into hiding and loaded the paper chooser and the choice window.
        QVERIFY(!t.forms().get<Form21>().isVisible());
        QVERIFY(t.forms().isLoaded<Form10>());
        QCOMPARE(t.forms().get<Form11>().Command1->caption(), QStringLiteral("退出选择题考试"));
    }

    void presetNumberAskedAndConfirmed()
    {
        TestApp t;
        Form12 &login = road::login(t);
        // The queued Yes answers the confirmation box. Its text uses "\n" alone, has Yes (0) as
        // the default and shows a warning icon.
        t.messages.answers.push_back(MsgAnswer::Yes);
        click(login.Image5);
        QCOMPARE(t.messages.asked.size(), 1);
        const MessageRequest &r = t.messages.asked[0].request;
        QCOMPARE(r.title, QStringLiteral("全国计算机等级考试"));
        QCOMPARE(r.text, QStringLiteral("您输入的准考证号是：273846205837\n您的姓名是：模拟者\n"
                                        "您的身份证号是：******************\n请问是否正确？"));
        QVERIFY(!r.text.contains(QLatin1Char('\r')));
        QCOMPARE(r.buttons, MsgButtons::YesNo);
        QCOMPARE(r.defaultButton, 0);
        QCOMPARE(r.icon, MsgIcon::Warning);

        Form13 &f = t.forms().get<Form13>();
        QVERIFY(f.isVisible());
        QVERIFY(borderless(f));
        QCOMPARE(f.windowTitle(), QStringLiteral("选择题考试结果"));
        QCOMPARE(f.geometry(), vb::rect(195, 1005, 15360, 9630));
        QCOMPARE(f.Label2->caption(), Ticket);
        QCOMPARE(f.Label1->caption(), QStringLiteral("模拟者"));
        // The ID number shows as 18 asterisks, the same as in the confirmation message.
        QCOMPARE(f.Label3->caption(), QString(18, QLatin1Char('*')));
        QVERIFY(!login.isVisible());
        // The login is hidden but stays loaded with its text, so the confirmation's reenter
        // picture can return to it as it was.
        QVERIFY(t.forms().isLoaded<Form12>());
        QCOMPARE(login.Text1->text(), Ticket);
    }

    void noInTheConfirmationBoxStaysAtTheLogin()
    {
        TestApp t;
        Form12 &login = road::login(t);
        t.messages.answers.push_back(MsgAnswer::No);
        click(login.Image5);
        // After No, the learner is back at the login with focus in the ticket box. The
        // confirmation window is already loaded and filled in, but hidden.
        QVERIFY(login.isVisible());
        QCOMPARE(login.focusWidget(), login.Text1);
        QVERIFY(t.forms().isLoaded<Form13>());
        Form13 &f = t.forms().get<Form13>();
        QVERIFY(!f.isVisible());
        QCOMPARE(f.Label2->caption(), Ticket);
    }

    void longOrReorderingTicketsStayInTheirPlace_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("quoted");
        // The text is ASCII, so it is typed key by key and the box stops taking it at 64
        // characters. The quote in the message shows only the first 40 and then "…".
        const QString digits = QString(100000, QLatin1Char('7'));
        QTest::newRow("100,000 characters") << digits << QString(64, QLatin1Char('7'))
                                            << QString(40, QLatin1Char('7')) + QStringLiteral("…");
        // Directional controls stay in the box but are left out of the quote, so the quote reads
        // "123" or "1234".
        QTest::newRow("right-to-left override") << QStringLiteral("\u202E123") << QStringLiteral("\u202E123")
                                                << QStringLiteral("123");
        QTest::newRow("isolate closed early") << QStringLiteral("12\u2069\u202E34") << QStringLiteral("12\u2069\u202E34")
                                              << QStringLiteral("1234");
    }
    void longOrReorderingTicketsStayInTheirPlace()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(QString, quoted);
        TestApp t;
        Form12 &login = road::login(t);
        type(login.Text1, pasted);
        QCOMPARE(login.Text1->text(), kept);  // the box holds at most 64 characters
        t.messages.answers.push_back(MsgAnswer::No);
        click(login.Image5);
        QCOMPARE(t.messages.asked.size(), 1);
        // The quote sits between U+2068 and U+2069, a first strong isolate, so its characters
        // cannot reorder the message around it.
        QCOMPARE(t.messages.asked[0].request.text,
                 QStringLiteral("准考证号：\u2068") + quoted + QStringLiteral("\u2069不存在，退出登录系统吗？"));
        QCOMPARE(login.Text1->accessibleName(), QStringLiteral("准考证号"));
    }

    void otherNumbersAreUnknown_data()
    {
        // Each row differs from the ticket by a blank, one digit, its length, full-width digits or
        // letters. None is trimmed or normalised into the ticket.
        QTest::addColumn<QString>("typed");
        QTest::newRow("trailing blank") << Ticket + QLatin1Char(' ');
        QTest::newRow("leading blank") << QLatin1Char(' ') + Ticket;
        QTest::newRow("one digit changed") << QStringLiteral("273846205838");
        QTest::newRow("short") << QStringLiteral("27384620583");
        QTest::newRow("full-width digits") << QStringLiteral("２７３８４６２０５８３７");
        QTest::newRow("letters") << QStringLiteral("abc");
    }
    void otherNumbersAreUnknown()
    {
        QFETCH(QString, typed);
        TestApp t;
        Form12 &login = road::login(t);
        type(login.Text1, typed);
        // The box keeps the text exactly as typed, blanks included.
        QCOMPARE(login.Text1->text(), typed);
        t.messages.answers.push_back(MsgAnswer::No);
        click(login.Image5);
        QCOMPARE(t.messages.asked.size(), 1);
        const MessageRequest &r = t.messages.asked[0].request;
        // The typed number stands isolated, so that it cannot reorder the message.
        QCOMPARE(r.text, QStringLiteral("准考证号：\u2068") + typed + QStringLiteral("\u2069不存在，退出登录系统吗？"));
        QCOMPARE(r.title, QStringLiteral("全国计算机等级考试"));
        QCOMPARE(r.buttons, MsgButtons::YesNo);
        // For an unknown number, the default button is No (1). The confirmation of a known number
        // defaults to 0.
        QCOMPARE(r.defaultButton, 1);  // No
        QCOMPARE(r.icon, MsgIcon::Warning);
        QVERIFY(login.isVisible());
        QCOMPARE(login.focusWidget(), login.Text1);
        // An unknown number never loads the confirmation window.
        QVERIFY(!t.forms().isLoaded<Form13>());
    }

    void leavingAfterAnUnknownNumberIsATrainingRun()
    {
        TestApp t;
        Form12 &login = road::login(t);
        type(login.Text1, QStringLiteral("123"));
        t.messages.answers.push_back(MsgAnswer::Yes);
        // Answering Yes to "退出登录系统吗？" unloads the login and opens the paper chooser for training.
        // The mode chooser is reset to its first option with the training description.
        click(login.Image5);
        QVERIFY(!t.forms().isLoaded<Form12>());
        Form10 &papers = t.forms().get<Form10>();
        QVERIFY(papers.isVisible());
        QCOMPARE(papers.Frame3->caption(), QStringLiteral("共40套训练题"));
        QCOMPARE(papers.Label3->caption(), QStringLiteral("上机"));
        QCOMPARE(papers.Label4->caption(), QStringLiteral("训练"));
        Form21 &mode = t.forms().get<Form21>();
        QVERIFY(!mode.isVisible());
        QVERIFY(mode.Option1[0]->value());
        QVERIFY(!mode.Option1[1]->value());
        QCOMPARE(mode.Label2->caption(), QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。"));

        // A training run from here starts with both toolbar timers off and the "退出" caption.
        click(papers.Command2);
        Form20 &toolbar = t.forms().get<Form20>();
        QCOMPARE(toolbar.Label8->caption(), QStringLiteral("退出"));
        QVERIFY(!toolbar.Timer1->enabled());
        QVERIFY(!toolbar.Timer2->enabled());
        QVERIFY(t.forms().get<Form16>().isVisible());
    }

    void emptyNumberIsRefused()
    {
        TestApp t;
        Form12 &login = road::login(t);
        type(login.Text1, QString());
        QCOMPARE(login.Text1->text(), QString());
        // Cancel answers the first empty-number box and Ok the second. Either way the learner
        // stays at the login, and the confirmation is never loaded.
        t.messages.answers = {MsgAnswer::Cancel, MsgAnswer::Ok};
        click(login.Image5);
        QCOMPARE(t.messages.asked.size(), 1);
        const MessageRequest &r = t.messages.asked[0].request;
        QCOMPARE(r.text, QStringLiteral("准考证号不能为空，请重新登录！"));
        QCOMPARE(r.title, QStringLiteral("全国计算机等级考试"));
        QCOMPARE(r.buttons, MsgButtons::OkCancel);
        QCOMPARE(r.defaultButton, 0);
        // The empty-number box differs from the unknown-number box: OkCancel, default 0 and a
        // question icon.
        QCOMPARE(r.icon, MsgIcon::Question);
        QVERIFY(login.isVisible());
        QVERIFY(!t.forms().isLoaded<Form13>());
        click(login.Image5);
        QCOMPARE(t.messages.asked.size(), 2);
        QCOMPARE(login.focusWidget(), login.Text1);
    }

    void enterTypesNoLineBreak()
    {
        TestApp t;
        Form12 &login = road::login(t);
        login.Text1->setFocus();
        QTest::keyClick(login.Text1, Qt::Key_End);
        // Return at the end of the one-line box adds nothing.
        QTest::keyClick(login.Text1, Qt::Key_Return);
        QCOMPARE(login.Text1->text(), Ticket);
    }

    void enterWithShiftOrCtrlTypesNoLineBreakEither_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterWithShiftOrCtrlTypesNoLineBreakEither()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TestApp t;
        Form12 &login = road::login(t);
        login.Text1->setFocus();
        QTest::keyClick(login.Text1, Qt::Key_End);
        // None of these variants of Enter adds a line break, either to the stored text or to what
        // the box shows.
        QTest::keyClick(login.Text1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(login.Text1->text(), Ticket);
        QCOMPARE(login.Text1->toPlainText(), Ticket);
    }

    // The number copied from a document comes with its line break. The ticket
    // box is a one-line box: it takes the text up to its first line break,
    // however the text arrives, and the number signs in.
    void ticketWithALineBreakSignsIn_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("arriving");
        const QList<std::pair<const char *, QString>> breaks = {
            {"LF", QStringLiteral("\n")},
            {"CR LF", QStringLiteral("\r\n")},
            {"CR", QStringLiteral("\r")},
            {"line separator", QStringLiteral("\u2028")},
            {"paragraph separator", QStringLiteral("\u2029")},
            {"next line", QStringLiteral("\u0085")},
            {"vertical tab", QStringLiteral("\u000B")},
            {"second line", QStringLiteral("\r\n考生姓名：模拟者\r\n")},
        };
        // Four ways of putting text in, crossed with eight kinds of line break, make 32 rows. Each
        // arriving text is the ticket followed by the break and anything after it.
        for (const char *way : {"Ctrl+V", "set from code", "accessible text", "accessible insert"}) {
            for (const auto &[name, rest] : breaks)
                QTest::addRow("%s, %s", way, name) << QString::fromLatin1(way) << Ticket + rest;
        }
    }
    void ticketWithALineBreakSignsIn()
    {
        QFETCH(QString, way);
        QFETCH(QString, arriving);
        TestApp t;
        Form12 &login = road::login(t);
        vb::TextBox *box = login.Text1;
        // The accessibility interface drives the box as assistive technology would, bypassing the
        // keyboard and the clipboard.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible);
        if (way == QLatin1String("Ctrl+V")) {
            pasteOverAll(box, arriving);
        } else if (way == QLatin1String("set from code")) {
            box->setText(arriving);
        } else if (way == QLatin1String("accessible text")) {
            accessible->setText(QAccessible::Value, arriving);
        } else {
            box->setText(QString());
            QVERIFY(accessible->editableTextInterface());
            accessible->editableTextInterface()->insertText(0, arriving);
        }
        // The stored text, the shown text and the accessible value all hold just the ticket.
        QCOMPARE(box->text(), Ticket);
        QCOMPARE(box->toPlainText(), Ticket);  // what is shown: one line
        QCOMPARE(accessible->text(QAccessible::Value), Ticket);
        t.messages.answers.push_back(MsgAnswer::Yes);
        click(login.Image5);
        QCOMPARE(t.messages.asked.size(), 1);
        // The confirmation quotes the bare ticket, with nothing after it before the line break.
        QVERIFY(t.messages.asked[0].request.text.startsWith(QStringLiteral("您输入的准考证号是：273846205837\n")));
        QVERIFY(t.forms().get<Form13>().isVisible());
        QVERIFY(!login.isVisible());
    }

    // A number copied from a web page or a document can carry invisible format
    // characters: the number as the learner sees it signs in.
    void ticketWithInvisibleCharactersSignsIn_data()
    {
        // Each row puts zero-width, directional, joiner, byte order or soft hyphen characters
        // before, after, around or inside the ticket.
        QTest::addColumn<QString>("pasted");
        QTest::newRow("zero-width space after") << Ticket + QStringLiteral("\u200B");
        QTest::newRow("zero-width space before") << QStringLiteral("\u200B") + Ticket;
        QTest::newRow("left-to-right mark before") << QStringLiteral("\u200E") + Ticket;
        QTest::newRow("right-to-left mark before") << QStringLiteral("\u200F") + Ticket;
        QTest::newRow("right-to-left mark after") << Ticket + QStringLiteral("\u200F");
        QTest::newRow("Arabic letter mark before") << QStringLiteral("\u061C") + Ticket;
        QTest::newRow("zero-width joiner after") << Ticket + QStringLiteral("\u200D");
        QTest::newRow("zero-width non-joiner inside") << QStringLiteral("273846\u200C205837");
        QTest::newRow("word joiner after") << Ticket + QStringLiteral("\u2060");
        QTest::newRow("byte order mark inside") << QStringLiteral("273846\uFEFF205837");
        QTest::newRow("byte order mark before") << QStringLiteral("\uFEFF") + Ticket;
        QTest::newRow("embedding around") << QStringLiteral("\u202A") + Ticket + QStringLiteral("\u202C");
        QTest::newRow("override around") << QStringLiteral("\u202E") + Ticket + QStringLiteral("\u202C");
        QTest::newRow("isolate around") << QStringLiteral("\u2066") + Ticket + QStringLiteral("\u2069");
        QTest::newRow("first strong isolate around") << QStringLiteral("\u2068") + Ticket + QStringLiteral("\u2069");
        QTest::newRow("soft hyphen inside") << QStringLiteral("2738\u00AD46205837");
        QTest::newRow("several kinds") << QStringLiteral("\u200E\u200B2738\u206046205837\u200D\uFEFF");
    }
    void ticketWithInvisibleCharactersSignsIn()
    {
        QFETCH(QString, pasted);
        TestApp t;
        Form12 &login = road::login(t);
        vb::TextBox *box = login.Text1;
        pasteOverAll(box, pasted);
        t.messages.answers.push_back(MsgAnswer::Yes);
        click(login.Image5);
        QCOMPARE(t.messages.asked.size(), 1);
        // The confirmation, and the examinee window after it, show the ticket without the
        // invisible characters.
        QCOMPARE(t.messages.asked[0].request.text,
                 QStringLiteral("您输入的准考证号是：273846205837\n您的姓名是：模拟者\n"
                                "您的身份证号是：******************\n请问是否正确？"));
        Form13 &examinee = t.forms().get<Form13>();
        QVERIFY(examinee.isVisible());
        QCOMPARE(examinee.Label2->caption(), Ticket);
        QVERIFY(!login.isVisible());
    }

    // Another number stays unknown with its invisible characters, and is
    // quoted without them; a box with nothing visible in it is empty.
    void wrongTicketWithInvisibleCharactersIsRefused_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        // %1 is the number as it shows, placed inside the isolate pair.
        const QString unknown = QStringLiteral("准考证号：\u2068%1\u2069不存在，退出登录系统吗？");
        QTest::newRow("one digit changed, zero-width space")
            << QStringLiteral("273846205838\u200B") << unknown.arg(QStringLiteral("273846205838"));
        QTest::newRow("short, left-to-right mark") << QStringLiteral("\u200E27384620583")
                                                   << unknown.arg(QStringLiteral("27384620583"));
        QTest::newRow("trailing blank, right-to-left mark")
            << QStringLiteral("\u200F") + Ticket + QLatin1Char(' ') << unknown.arg(Ticket + QLatin1Char(' '));
        QTest::newRow("full-width digits, byte order mark")
            << QStringLiteral("\uFEFF２７３８４６２０５８３７") << unknown.arg(QStringLiteral("２７３８４６２０５８３７"));
        // A box holding only invisible characters counts as empty and gets the empty-number
        // message.
        QTest::newRow("nothing visible") << QStringLiteral("\u200B\u200E\uFEFF")
                                         << QStringLiteral("准考证号不能为空，请重新登录！");
    }
    void wrongTicketWithInvisibleCharactersIsRefused()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        TestApp t;
        Form12 &login = road::login(t);
        vb::TextBox *box = login.Text1;
        pasteOverAll(box, pasted);
        t.messages.answers.push_back(MsgAnswer::No);
        t.messages.answers.push_back(MsgAnswer::Cancel);
        click(login.Image5);
        // Two answers are queued, but only one box may be asked.
        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(t.messages.asked[0].request.text, message);
        QVERIFY(login.isVisible());
        QVERIFY(!t.forms().isLoaded<Form13>());
        // The invisible characters are left out only when the number is checked and quoted. The
        // box still holds the pasted text unchanged.
        QCOMPARE(box->text(), pasted);  // the box keeps what the learner put in
    }

    // A paste into the middle of the number puts its first line there; the
    // digits after the cursor stay.
    void pasteInTheMiddleKeepsTheTextAfterTheCursor_data()
    {
        QTest::addColumn<bool>("accessible");
        QTest::newRow("Ctrl+V") << false;
        QTest::newRow("accessible insert") << true;
    }
    void pasteInTheMiddleKeepsTheTextAfterTheCursor()
    {
        QFETCH(bool, accessible);
        TestApp t;
        Form12 &login = road::login(t);
        vb::TextBox *box = login.Text1;
        box->setFocus();
        box->selectAll();
        // Typing "273837" and stepping left three times puts the cursor at 3, between "273" and
        // "837".
        QTest::keyClicks(box, QStringLiteral("273837"));
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClick(box, Qt::Key_Left);
        // The paste carries "846205" as its first line, then a break and a second line, which must
        // be dropped.
        const QString pasted = QStringLiteral("846205\r\n准考证号\r\n");
        if (accessible) {
            // Position 3 is where the cursor stands, so both ways insert at the same place.
            QAccessible::queryAccessibleInterface(box)->editableTextInterface()->insertText(3, pasted);
        } else {
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            // The cursor ends at 3 + 6 = 9, right after the pasted digits and before "837".
            QCOMPARE(box->textCursor().position(), 9);  // after the pasted digits
        }
        // "273" + "846205" + "837" gives the ticket.
        QCOMPARE(box->text(), Ticket);
        QTest::keyClick(box, Qt::Key_End);
        // The box stays editable after the cut paste: a typed 9 lands at the end.
        QTest::keyClicks(box, QStringLiteral("9"));
        QCOMPARE(box->text(), Ticket + QLatin1Char('9'));
    }

    // The box holds 64 characters, whatever they are: an emoji (two UTF-16
    // units) counts once.
    void ticketBoxHoldsSixtyFourCharacters_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("digit") << QStringLiteral("7");
        QTest::newRow("Chinese") << QStringLiteral("号");
        // The emoji and the rare Chinese character each take two UTF-16 units but count as one
        // character.
        QTest::newRow("emoji") << QStringLiteral("\U0001F600");
        QTest::newRow("rare Chinese") << QStringLiteral("\U00020BB7");
    }
    void ticketBoxHoldsSixtyFourCharacters()
    {
        QFETCH(QString, character);
        TestApp t;
        Form12 &login = road::login(t);
        vb::TextBox *box = login.Text1;
        // 70 copies arrive and 64 stay. For the emoji that is 128 UTF-16 units, so the limit
        // counts characters, not units.
        pasteOverAll(box, character.repeated(70));
        QCOMPARE(box->text(), character.repeated(64));
        // Typing at the end adds nothing more.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QStringLiteral("1"));
        QCOMPARE(box->text(), character.repeated(64));
        // One fewer leaves room for one more.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), character.repeated(63));
        QTest::keyClicks(box, QStringLiteral("1"));
        QCOMPARE(box->text(), character.repeated(63) + QLatin1Char('1'));
    }

    // A full box refuses the excess of what arrives and keeps what it holds:
    // only as much of the arriving text goes in as fits, and never a part of
    // what shows as one character (an emoji with its joiners, a letter with
    // its marks, a flag).
    void fullBoxKeepsWhatItHolds_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("from");    // the cursor, or the selection's start
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("arriving");
        QTest::addColumn<QString>("kept");
        const QString ones = QString(60, QLatin1Char('1'));
        // full is 60 ones and ABCD, exactly 64 characters. ones alone leaves room for 4.
        const QString full = ones + QStringLiteral("ABCD");  // 64 characters
        // Three people joined by two U+200D: five code points that show as one character.
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        // The drop point sits before the first character, so drop is only tried at the start.
        for (const char *way : {"Ctrl+V", "drop", "accessible insert", "typing"}) {
            QTest::addRow("%s at the start of a full box", way) << way << full << 0 << 0 << "XYZ" << full;
            if (qstrcmp(way, "drop") != 0) {
                QTest::addRow("%s in the middle of a full box", way) << way << full << 30 << 0 << "XYZ" << full;
                QTest::addRow("%s at the end of a full box", way) << way << full << 64 << 0 << "XYZ" << full;
            }
            // 62 characters are held, so only "XY" of "XYZ" goes in at the start, and "Z" is
            // refused.
            QTest::addRow("%s with room for two", way)
                << way << ones + QStringLiteral("AB") << 0 << 0 << "XYZ" << QStringLiteral("XY") + ones + QStringLiteral("AB");
        }
        // Replacing the 4 selected letters frees 4 places: "WXYZ" goes in and "!" is refused.
        QTest::newRow("Ctrl+V over a selection") << "Ctrl+V" << full << 60 << 4 << "WXYZ!" << ones + QStringLiteral("WXYZ");
        // The five code points of the family would make 65, so the family is refused whole. After
        // 59 ones it makes exactly 64 and fits.
        QTest::newRow("a family at the limit") << "Ctrl+V" << ones << 60 << 0 << family << ones;
        QTest::newRow("a family that fits") << "Ctrl+V" << ones.left(59) << 59 << 0 << family
                                            << ones.left(59) + family;
        QTest::newRow("a letter before a family at the limit")
            << "Ctrl+V" << ones.left(59) << 59 << 0 << QStringLiteral("A") + family << ones.left(59) + QStringLiteral("A");
        QTest::newRow("a family, accessible insert")
            << "accessible insert" << ones << 0 << 0 << family << ones;
        // "e" with two marks is three code points: 62 + 3 = 65, so none of it goes in. With an "x"
        // before it, only the "x" fits.
        QTest::newRow("a letter with two marks") << "Ctrl+V" << ones + QStringLiteral("AB") << 62 << 0
                                                 << QStringLiteral("e\u0301\u0302") << ones + QStringLiteral("AB");
        QTest::newRow("a letter before a letter with two marks")
            << "Ctrl+V" << ones + QStringLiteral("AB") << 62 << 0 << QStringLiteral("xe\u0301\u0302")
            << ones + QStringLiteral("ABx");
        // The two regional indicators of a flag would make 65 after 63, so neither goes in alone.
        QTest::newRow("a flag") << "Ctrl+V" << ones + QStringLiteral("ABC") << 63 << 0
                                << QStringLiteral("\U0001F1E8\U0001F1F3") << ones + QStringLiteral("ABC");
    }
    void fullBoxKeepsWhatItHolds()
    {
        QFETCH(QString, way);
        QFETCH(QString, held);
        QFETCH(int, from);
        QFETCH(int, selected);
        QFETCH(QString, arriving);
        QFETCH(QString, kept);
        TestApp t;
        Form12 &login = road::login(t);
        vb::TextBox *box = login.Text1;
        box->setText(held);
        box->setFocus();
        // The anchor stays at from and the position moves selected characters on. With selected 0
        // this is a bare cursor.
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(from + selected, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        if (way == QLatin1String("Ctrl+V")) {
            QApplication::clipboard()->setText(arriving);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("drop")) {
            QMimeData data;
            data.setText(arriving);
            // The drop lands near the viewport's left edge, halfway down, before the first
            // character. The drag-enter event is sent first, as in a real drag.
            const QPoint at(1, box->viewport()->height() / 2);  // before the first character
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(box->viewport(), &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(box->viewport(), &drop);
        } else if (way == QLatin1String("accessible insert")) {
            QAccessible::queryAccessibleInterface(box)->editableTextInterface()->insertText(from, arriving);
        } else {
            // Each character arrives as its own key press, so the limit is met one character at a
            // time.
            QTest::keyClicks(box, arriving);
        }
        QCOMPARE(box->text(), kept);
        QCOMPARE(box->toPlainText(), kept);
    }

    // Undo takes back a paste that was kept in part, in one step: the box
    // shows what it held before, and redo what it kept.
    void undoTakesBackAPasteKeptInPart_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("arriving");
        QTest::addColumn<QString>("kept");
        const QString ones = QString(60, QLatin1Char('1'));
        QTest::newRow("into a full box") << ones + QStringLiteral("ABCD") << "XYZ" << ones + QStringLiteral("ABCD");
        QTest::newRow("with room for two") << ones + QStringLiteral("AB") << "XYZ"
                                           << QStringLiteral("XY") + ones + QStringLiteral("AB");
        // Only the first line, "462", is pasted at the start, giving "4622738".
        QTest::newRow("with a line break") << QStringLiteral("2738") << QStringLiteral("462\r\n考生\r\n")
                                           << QStringLiteral("4622738");
    }
    void undoTakesBackAPasteKeptInPart()
    {
        QFETCH(QString, held);
        QFETCH(QString, arriving);
        QFETCH(QString, kept);
        TestApp t;
        Form12 &login = road::login(t);
        vb::TextBox *box = login.Text1;
        box->setText(held);
        box->setFocus();
        // Typing and deleting a 9 gives the undo history an edit of the learner's before the
        // paste. One undo must stop at held, not reach back past it.
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, QStringLiteral("9"));
        QTest::keyClick(box, Qt::Key_Backspace);  // an edit of the learner's to undo
        QCOMPARE(box->text(), held);
        QApplication::clipboard()->setText(arriving);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), kept);
        // One Ctrl+Z takes the whole partial paste back, and Ctrl+Y puts back only what was kept.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), held);
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(box->text(), kept);
    }

    // Tabs, control and format characters that stay in the box are quoted as
    // blanks or left out: the message box is the size of the box for the
    // number typed with blanks and without the controls, one line high.
    void unknownNumberBoxStaysOneLineHigh_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("visible");
        // Twelve tabs are quoted as twelve blanks, one per tab.
        QTest::newRow("12 tabs") << QStringLiteral("1") + QString(12, QLatin1Char('\t'))
                                 << QStringLiteral("1") + QString(12, QLatin1Char(' '));
        QTest::newRow("tabs between digits") << QStringLiteral("1\t2\t3\t4\t5\t6\t7\t8\t9\t0\t1\t2")
                                             << QStringLiteral("1 2 3 4 5 6 7 8 9 0 1 2");
        // The control characters are left out: each "1…2" is quoted as "12", giving "1212121212".
        QTest::newRow("control characters") << QStringLiteral("1\u0001\u0008\u001B\u007F\u009B2").repeated(5)
                                            << QStringLiteral("12").repeated(5);
        QTest::newRow("invisible format characters") << QStringLiteral("1\u200B\uFEFF\u2060\uFFF92").repeated(5)
                                                     << QStringLiteral("12").repeated(5);
    }
    void unknownNumberBoxStaysOneLineHigh()
    {
        QFETCH(QString, typed);
        QFETCH(QString, visible);
        QSize sizes[3];
        // Each round shows a real message box: first for a short plain number, then for the
        // visible form of the number, then for the raw typed text.
        const QString tickets[3] = {QStringLiteral("123"), visible, typed};
        for (int i = 0; i < 3; ++i) {
            TestApp t;
            Form12 &login = road::login(t);
            login.Text1->setText(tickets[i]);
            QCOMPARE(login.Text1->text(), tickets[i]);
            t.messages.real = true;
            QSize &size = sizes[i];
            // While the real box is open, the callback records the size of the visible QMessageBox
            // into this round's slot.
            t.messages.whileOpen.push_back([&size] {
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    if (qobject_cast<QMessageBox *>(w) && w->isVisible())
                        size = w->size();
                }
            });
            t.messages.answers.push_back(MsgAnswer::No);
            click(login.Image5);
            // Exactly one real box must have shown, and a size must have been taken from it.
            QCOMPARE(t.messages.realBoxes, 1);
            QVERIFY(size.isValid());
        }
        const QSize &plain = sizes[0], &withVisible = sizes[1], &quoted = sizes[2];
        // The raw text gives the same box as its visible form, so tabs and controls reach the box
        // only as blanks or not at all.
        QCOMPARE(quoted, withVisible);
        // One line: a wider box may grow by a few pixels, never by a line.
        QVERIFY2(quoted.height() < plain.height() + QFontMetrics(QApplication::font()).lineSpacing(),
                 qPrintable(QStringLiteral("%1 × %2 against %3 × %4")
                                .arg(quoted.width())
                                .arg(quoted.height())
                                .arg(plain.width())
                                .arg(plain.height())));
    }

    void reenterGoesBackToTheLoginAsItWas()
    {
        TestApp t;
        Form13 &f = road::confirmation(t);
        // The reenter picture goes back to the login, which still holds the ticket. The
        // confirmation is hidden but stays loaded.
        click(f.Image3);
        Form12 &login = t.forms().get<Form12>();
        QVERIFY(login.isVisible());
        QVERIFY(!f.isVisible());
        QVERIFY(t.forms().isLoaded<Form13>());
        QCOMPARE(login.Text1->text(), Ticket);
        click(login.Image5);
        // Signing in again asks the confirmation a second time and shows the same confirmation
        // window.
        QCOMPARE(t.messages.asked.size(), 2);
        QVERIFY(f.isVisible());
    }

    void exitPicturesGoBackToTheModeChooser_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("login") << 12;
        QTest::newRow("confirmation") << 13;
        QTest::newRow("instructions") << 14;
    }
    void exitPicturesGoBackToTheModeChooser()
    {
        QFETCH(int, window);
        TestApp t;
        // The exit pictures differ by window: Image4 on the login and the instructions, Image2 on
        // the confirmation. Each exit unloads its own window.
        if (window == 12) {
            click(road::login(t).Image4);
            QVERIFY(!t.forms().isLoaded<Form12>());
        } else if (window == 13) {
            click(road::confirmation(t).Image2);
            QVERIFY(!t.forms().isLoaded<Form13>());
        } else {
            click(road::instructions(t, 0.5).Image4);
            QVERIFY(!t.forms().isLoaded<Form14>());
        }
        Form21 &mode = t.forms().get<Form21>();
        QVERIFY(mode.isVisible());
        // The examination option stays chosen, and no toolbar was ever loaded.
        QVERIFY(mode.Option1[1]->value());  // the choice is kept
        QVERIFY(!t.forms().isLoaded<Form20>());
    }

    void instructionsAsLaidOut()
    {
        TestApp t;
        Form14 &f = road::instructions(t, 0.1);
        QVERIFY(f.isVisible());
        QVERIFY(borderless(f));
        QVERIFY(!t.forms().isLoaded<Form13>());
        QCOMPARE(f.windowTitle(), QStringLiteral("全国计算机等级考试"));
        QCOMPARE(f.geometry(), vb::rect(195, 1005, 15360, 9585));
        QCOMPARE(f.Label9->caption(), QStringLiteral("一级计算机基础及MS Office应用"));
        // Each caption is padded with blanks to take 18 bytes in the code page, so the points line
        // up in a column.
        const QStringList captions = {"一、选择题    20分", "二、基本操作  10分", "三、字处理    25分",
                                      "四、电子表格  20分", "五、演示文稿  15分", "六、上网      10分"};
        const std::array<vb::Label *, 6> labels = {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5, f.Label6};
        int points = 0;
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(labels[i]->caption(), captions[i]);
            QCOMPARE(codePageBytes(labels[i]->caption()), 18);
            // The last blank-separated part, such as "20分", loses its final character and becomes
            // 20. 20 + 10 + 25 + 20 + 15 + 10 = 100.
            points += labels[i]->caption().section(QLatin1Char(' '), -1).chopped(1).toInt();
            // The labels stand in two columns, with x 3960 for even i and 8760 for odd i. Every
            // two labels start a row 360 lower, so i = 3 sits at (8760, 3600). The zero-size rect
            // converts only the corner.
            QCOMPARE(labels[i]->pos(), vb::rect(i % 2 ? 8760 : 3960, 3240 + 360 * (i / 2), 0, 0).topLeft());
        }
        QCOMPARE(points, 100);
        QCOMPARE(f.Label7->caption(), QStringLiteral("90分钟"));
        QCOMPARE(f.Label8->caption(), QStringLiteral("90分钟0秒"));
        QCOMPARE(f.Check1->value(), 0);
        QCOMPARE(f.Check1->geometry(), vb::rect(7440, 7200, 255, 255));
        QCOMPARE(f.Image3->geometry(), vb::rect(7200, 7560, 1335, 495));
        QCOMPARE(f.Image3->accessibleName(), QStringLiteral("开始考试"));
        QCOMPARE(f.Image4->geometry(), vb::rect(14040, 0, 1215, 495));
        QCOMPARE(f.Image1->rendered().size(), QSize(1024, 640));
    }

    void theDrawIsOnceAWhole1To40Label()
    {
        TestApp t;
        Form13 &f = road::confirmation(t);
        click(f.Image4);
        Form14 &instructions = t.forms().get<Form14>();
        // Arriving at the instructions enables a 100 ms timer. Its single tick seeds the random
        // source once, draws the paper and switches itself off, so each arrival draws only once.
        QVERIFY(instructions.Timer1->enabled());
        QCOMPARE(instructions.Timer1->interval(), 100);
        t.random.values = {0.1};
        instructions.Timer1_Timer();
        QCOMPARE(t.random.seeds, 1);
        // 0.1 × 40 = 4 whole fortieths, so the fifth paper is drawn.
        QCOMPARE(t.forms().get<Form10>().Combo1->text(), QStringLiteral("第5套"));
        QVERIFY(!instructions.Timer1->enabled());
    }

    void drawsCoverEveryPaperEqually()
    {
        // Numbers spread evenly over [0, 1): every paper comes up equally often,
        // each label without blank or leading zero.
        TestApp t;
        // 4000 evenly spaced values i/4000 give every paper exactly 4000/40 = 100 draws.
        const int draws = 4000;
        std::map<QString, int> counts;
        // The label must hold a number from 1 to 40, with no blank and no leading zero.
        const QRegularExpression form(QStringLiteral("^第([1-9]|[1-3][0-9]|40)套$"));
        for (int i = 0; i < draws; ++i) {
            const QString label = drawnPaperLabel(double(i) / draws);
            QVERIFY2(form.match(label).hasMatch(), qPrintable(label));
            ++counts[label];
        }
        QCOMPARE(int(counts.size()), 40);
        for (const auto &[label, n] : counts)
            QCOMPARE(n, draws / 40);
        // The edges: 0 gives the first paper, 0.025 is the first value of the second, and a value
        // just under 1 gives the fortieth.
        QCOMPARE(drawnPaperLabel(0.0), QStringLiteral("第1套"));
        QCOMPARE(drawnPaperLabel(0.025), QStringLiteral("第2套"));
        QCOMPARE(drawnPaperLabel(0.9999999999), QStringLiteral("第40套"));
        QCOMPARE(drawnPaperLabel(0.1), QStringLiteral("第5套"));
    }

    void eachArrivalDrawsAgain()
    {
        TestApp t;
        Form14 &first = road::instructions(t, 0.0);
        QCOMPARE(t.forms().get<Form10>().Combo1->text(), QStringLiteral("第1套"));
        click(first.Image4);
        settle();
        Form13 &f = road::confirmation(t);
        click(f.Image4);
        t.random.values = {0.99};
        t.forms().get<Form14>().Timer1_Timer();
        // Coming back through the confirmation seeds again, making 2 seeds, and draws anew. 0.99 ×
        // 40 = 39.6 falls in the last fortieth.
        QCOMPARE(t.random.seeds, 2);
        QCOMPARE(t.forms().get<Form10>().Combo1->text(), QStringLiteral("第40套"));
    }

    void startWithoutTheTickChangesNothing_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::newRow("ok") << MsgAnswer::Ok;
        QTest::newRow("cancel") << MsgAnswer::Cancel;
    }
    void startWithoutTheTickChangesNothing()
    {
        QFETCH(MsgAnswer, answer);
        TestApp t;
        Form14 &f = road::instructions(t, 0.3);
        // Whether the learner answers Ok or Cancel, starting without the tick only asks the
        // message. Nothing is loaded and the tick stays off.
        const int before = t.messages.asked.size();
        t.messages.answers.push_back(answer);
        click(f.Image3);
        QCOMPARE(t.messages.asked.size(), before + 1);
        const MessageRequest &r = t.messages.asked.last().request;
        QCOMPARE(r.text, QStringLiteral("只有勾选了已阅读才能进行考试！"));
        QCOMPARE(r.title, QStringLiteral("全国计算机等级考试_信息提示"));
        QCOMPARE(r.buttons, MsgButtons::OkCancel);
        QCOMPARE(r.icon, MsgIcon::Question);
        QVERIFY(f.isVisible());
        QVERIFY(!t.forms().isLoaded<Form20>());
        QVERIFY(!t.forms().isLoaded<Form16>());
        QCOMPARE(f.Check1->value(), 0);
        // Ticking the box and starting again proceeds.
        click(f.Check1);
        click(f.Image3);
        QVERIFY(!t.forms().isLoaded<Form14>());
        QVERIFY(t.forms().get<Form20>().isVisible());
    }

    void startRunsTheLoadersOfTheDrawnPaper_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("operation1to25");
        QTest::addColumn<bool>("choice1to20");
        // The papers sit on both sides of each loader's edge. Papers 1–25 use Form19 for
        // operations and later ones use Form22. Papers 1–20 use Form24 for choices and later ones
        // use Form23.
        for (int n : {1, 20, 21, 25, 26, 40})
            QTest::addRow("%d", n) << n << (n <= 25) << (n <= 20);
    }
    void startRunsTheLoadersOfTheDrawnPaper()
    {
        QFETCH(int, paper);
        QFETCH(bool, operation1to25);
        QFETCH(bool, choice1to20);
        TestApp t;
        // (paper − 1 + 0.5)/40 is the middle of that paper's fortieth: paper 26 gives 25.5/40 =
        // 0.6375.
        road::start(t, (paper - 1 + 0.5) / 40.0);
        QCOMPARE(t.forms().get<Form10>().Combo1->text(), paperLabel(paper));
        QCOMPARE(t.forms().isLoaded<Form19>(), operation1to25);
        QCOMPARE(t.forms().isLoaded<Form22>(), !operation1to25);
        QCOMPARE(t.forms().isLoaded<Form24>(), choice1to20);
        QCOMPARE(t.forms().isLoaded<Form23>(), !choice1to20);
        // The paper's sections and questions are in the item table (of the
        // papers whose banks are built in).
        if (paper <= 20)
            QVERIFY(t.app->items.ItemStem[1].startsWith(QStringLiteral("1.")));
        if (paper <= 25)
            QVERIFY(!t.app->items.ItemStem[21].isEmpty());
        // The first section's text always equals item 21's stem, whether that stem is filled or
        // empty.
        QCOMPARE(t.forms().get<Form16>().Text[1]->text(), t.app->items.ItemStem[21]);
    }

    void startSetsUpTheExamination()
    {
        TestApp t;
        road::start(t, 0.2);
        QVERIFY(!t.forms().isLoaded<Form14>());
        Form20 &toolbar = t.forms().get<Form20>();
        QVERIFY(toolbar.isVisible());
        QVERIFY(toolbar.isTopmost());
        QCOMPARE(toolbar.Label8->caption(), QStringLiteral("交卷"));
        QVERIFY(toolbar.Timer1->enabled());
        QVERIFY(toolbar.Timer2->enabled());
        Form16 &sections = t.forms().get<Form16>();
        QVERIFY(sections.isVisible());
        for (int i = 1; i <= 5; ++i) {
            // Command4 entries may be null, so only those that exist are checked, and each must be
            // hidden within the sections form.
            if (sections.Command4[i])
                QVERIFY(!sections.Command4[i]->isVisibleTo(&sections));
        }
        Form11 &choice = t.forms().get<Form11>();
        QVERIFY(!choice.isVisible());
        // The choice window stays hidden until it is opened from the sections, and its exit button
        // is not shown.
        QVERIFY(!choice.Command1->isVisibleTo(&choice));
    }

    void startUnloadsWhatAnEarlierRunLeft()
    {
        TestApp t;
        Form14 &f = road::instructions(t, 0.6);
        // Marks and loaders of an earlier run.
        t.forms().get<Form15>().markAnswered(4);
        t.forms().get<Form1>();
        QPointer<Form11> oldChoice = &t.forms().get<Form11>();
        t.forms().get<Form10>().Combo1->setText(QStringLiteral("第3套"));
        runPaperLoader<Form19>(t.forms());
        runPaperLoader<Form24>(t.forms());
        const QString earlierQuestion = t.app->items.ItemStem[1];
        const QString earlierSection = t.app->items.ItemStem[21];
        // Paper 13 is set as the drawn paper, so that the start must replace paper 3's items.
        t.forms().get<Form10>().Combo1->setText(QStringLiteral("第13套"));
        click(f.Check1);
        click(f.Image3);
        QVERIFY(!t.forms().isLoaded<Form15>());
        QVERIFY(!t.forms().isLoaded<Form1>());
        // Either the old choice window was destroyed, which makes the QPointer null, or a
        // different object now answers.
        QVERIFY(&t.forms().get<Form11>() != oldChoice.data() || oldChoice.isNull());
        // Paper 13's loaders ran afresh.
        QVERIFY(t.forms().isLoaded<Form19>());
        QVERIFY(t.forms().isLoaded<Form24>());
        // The item table holds paper 13's questions and sections, not those of paper 3.
        QVERIFY(t.app->items.ItemStem[1].startsWith(QStringLiteral("1.")));
        QVERIFY(t.app->items.ItemStem[1] != earlierQuestion);
        QVERIFY(t.app->items.ItemStem[21] != earlierSection);
    }
};

QTEST_MAIN(TestExamSignIn)
#include "test_exam_signin.moc"
