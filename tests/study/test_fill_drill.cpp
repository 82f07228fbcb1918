// The fill-in drill window as a learner uses it: opened from the second
// multiple-choice window, the walker with its bounds and notices, the answer
// box and the review; and the drill-type switch between the multiple-choice,
// fill-in and operation windows, with the windows each move leaves loaded,
// hidden or unloaded.
#include "study_clicks.h"

#include "ink_bands.h"

#include "small_windows/form58_notice.h"
#include "small_windows/form9_review.h"
#include "study/drill_handover.h"
#include "study/fill_in_bank.h"
#include "study/form5_fill_drill.h"
#include "study/form6_choice_drill.h"
#include "study/form7_operation_drill.h"
#include "study/form8_choice_drill.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPainter>

namespace {
// The start prompt of a section that has a fill-in group; a section without one shows
// noGroupNotice instead.
const QString fillPrompt = QStringLiteral("请单击“下一题”按钮开始做填空题");
// Form8's start prompt, expected after a switch back to multiple choice.
const QString choicePrompt = QStringLiteral("请单击“下一题”按钮开始做第一套题");
// The notice raised by the previous-question button at or before the first question.
const QString startNotice = QStringLiteral(
    "如果想重做本套题，请单击“下一题”按钮。单击“习题类型”下的三角按钮可选择“选择题”或“操作题”进行训练。单击“返回”按钮，可选择其它章节进行训练。");
// The notice raised by the next-question button past the last question.
const QString endNotice = QStringLiteral(
    "本套填空题已做完！如果想重做，请单击“上一题”按钮。单击“习题类型”下的三角按钮可选择“选择题”或“操作题”习题类型进行训练。单击“返回”按钮，可选择其它章节进行训练。");
// The separator between the review's two lines, the typed answer and the correct one.
const QString crlf = QStringLiteral("\r\n");

// Chapter study's drill for a section of modules 4 to 6: the second multiple-choice window.
Form8 &openChoiceDrill(TestApp &t, int module, int section)
{
    Form2 &study = openChapterStudy(t);
    chooseSection(study, module, section);
    click(study.Command1);
    return t.forms().get<Form8>();
}

// The fill-in window is only reached through Form8's type list, so the test opens Form8 first and
// picks 填空题.
Form5 &openFillDrill(TestApp &t, int module, int section)
{
    Form8 &choice = openChoiceDrill(t, module, section);
    pick(choice.Combo3, QStringLiteral("填空题"));
    return t.forms().get<Form5>();
}

// Masks off the vertical flags, so a label can be compared with AlignHCenter or AlignLeft whatever
// its vertical alignment.
Qt::Alignment horizontal(const QLabel *label)
{
    return label->alignment() & Qt::AlignHorizontal_Mask;
}

// Dereferences findFillInGroup without a check, so module and section must name a group that
// exists. k counts from 1.
QString questionText(const char *module, const char *section, int k)
{
    return QString::fromUtf8(fillInQuestion(*findFillInGroup(module, section), k));
}

// The notice window's text, or nothing when it is not open.
QString notice(TestApp &t)
{
    // isLoaded is asked before get, so a notice window that was never opened counts as no notice
    // instead of being fetched.
    if (!t.forms().isLoaded<Form58>() || !t.forms().get<Form58>().isVisible())
        return QString();
    return t.forms().get<Form58>().Label1->caption();
}

void closeNotice(TestApp &t)
{
    // Presses the notice's Command1; the notice must be loaded when this is called.
    click(t.forms().get<Form58>().Command1);
}

// The typed answer as the review shows it: whole, isolated (FIRST STRONG
// ISOLATE … POP DIRECTIONAL ISOLATE).
QString isolated(const QString &typed)
{
    // Wraps the text in U+2068 and U+2069, the two marks every review line of a typed answer
    // carries.
    return QStringLiteral("\u2068") + typed + QStringLiteral("\u2069");
}

// What a learner would type: Latin letters key by key, Chinese through the input method.
void type(Form5 &fill, const QString &text)
{
    // ASCII characters go in as key clicks. Anything else is sent as a committed input-method
    // string, because a key click carries a single Latin-1 character.
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(fill.Text1, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(fill.Text1, &commit);
        }
    }
}

// Each drill window and chapter study as "-" (not loaded), "hidden" or "shown".
template <typename F> QString stateOf(TestApp &t)
{
    // Asks isLoaded first, so reading a state never loads a window and "-" stays distinguishable
    // from "hidden".
    if (!t.forms().isLoaded<F>())
        return QStringLiteral("-");
    return t.forms().get<F>().isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
}

QString windows(TestApp &t)
{
    // Gives a fixed order of chapter study, Form5, Form6, Form7 and Form8, so one string such as
    // "2:hidden 5:- 6:- 7:- 8:shown" pins all five states at once.
    return QStringLiteral("2:%1 5:%2 6:%3 7:%4 8:%5")
        .arg(stateOf<Form2>(t), stateOf<Form5>(t), stateOf<Form6>(t), stateOf<Form7>(t), stateOf<Form8>(t));
}
} // namespace

class TestFillDrill : public QObject {
    Q_OBJECT
private slots:
    void opensAtTheStartPrompt()
    {
        TestApp t;
        Form8 &choice = openChoiceDrill(t, 4, 4);  // Excel 2010的使用, 图表
        // A question is opened first so the test can see the switch reset CurrentQuestionNo from 1
        // to 0.
        click(choice.cmd[1]);
        QCOMPARE(t.app->CurrentQuestionNo, 1);
        pick(choice.Combo3, QStringLiteral("填空题"));
        Form5 &fill = t.forms().get<Form5>();
        QVERIFY(fill.isVisible());
        QCOMPARE(fill.windowTitle(), QStringLiteral("填空题"));
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QCOMPARE(fill.Label6->caption(), QStringLiteral("Excel 2010的使用"));
        QCOMPARE(fill.Label3->caption(), QStringLiteral("图表"));
        QCOMPARE(fill.Label2->caption(), fillPrompt);
        QCOMPARE(horizontal(fill.Label2), Qt::AlignHCenter);
        QCOMPARE(fill.Combo3->text(), QStringLiteral("填空题"));
        QCOMPARE(itemsOf(fill.Combo3), (QStringList{"选择题", "填空题", "操作题"}));
        QCOMPARE(itemsOf(fill.List1), QStringList{"共一套"});
        QCOMPARE(fill.List1->listIndex(), 0);
        QCOMPARE(fill.Text1->text(), QString());
        QCOMPARE(fill.Label1->caption(), QStringLiteral("习题类型"));
        QCOMPARE(fill.Label4->caption(), QStringLiteral("  请仔细阅读填空题题目，然后将答案写在右边的填写答案处："));
        QCOMPARE(fill.Label5->caption(), QStringLiteral("填写答案："));
        // The heading shows whole, its colon too.
        QVERIFY(QFontMetrics(fill.Label5->font()).horizontalAdvance(fill.Label5->caption())
                <= fill.Label5->contentsRect().width());
        QCOMPARE(fill.Command2->text(), QStringLiteral("评析"));
        QCOMPARE(fill.Command1[0]->text(), QStringLiteral("上一题"));
        QCOMPARE(fill.Command1[1]->text(), QStringLiteral("下一题"));
        QCOMPARE(fill.Command3->text(), QStringLiteral("返回"));
        // The window keeps its design size of 676 by 430.
        QCOMPARE(fill.size(), QSize(676, 430));
    }

    // "填写答案：" shows whole above the answer box: its label holds the
    // font's full height, and the drawn characters keep a clear row from the
    // label's border and from the box below it.
    void answerHeadingShowsWhole()
    {
        TestApp t;
        Form5 &fill = openFillDrill(t, 4, 4);
        vb::Label *heading = fill.Label5;
        // The label's rectangle in window coordinates, for comparing with the grabbed window
        // image.
        const QRect label(heading->mapTo(&fill, QPoint(0, 0)), heading->size());
        const int boxTop = fill.Text1->mapTo(&fill, QPoint(0, 0)).y();
        QCOMPARE(fill.Text1->x(), heading->x());
        const QFontMetrics metrics(heading->font());
        // The rows between the label's top border and the box.
        QVERIFY(boxTop - (label.top() + 1) >= metrics.height());
        const QImage window = fill.grab().toImage();
        // The rows inside the label's one-pixel border, from just below its top down to the top of
        // the answer box.
        const QRect inside(label.left() + 1, label.top() + 1, label.width() - 2, boxTop - label.top() - 1);
        // The heading is blue on grey: ink is what is bluer than grey.
        auto bluish = [](QRgb pixel) { return qBlue(pixel) - qRed(pixel) > 24; };
        const QList<std::pair<int, int>> bands = inkBands(window, inside, bluish);
        // The heading's characters form one band of ink rows; first and last are its top and
        // bottom rows.
        QCOMPARE(bands.size(), 1);
        const auto [first, last] = bands.front();
        // As tall as the characters drawn where nothing covers them.
        QImage free(window.width(), 4 * metrics.height(), QImage::Format_RGB32);
        free.fill(window.pixel(inside.left(), inside.top()));
        QPainter painter(&free);
        painter.setFont(heading->font());
        painter.setPen(heading->palette().color(QPalette::WindowText));
        painter.drawText(QPoint(0, 2 * metrics.height()), heading->caption());
        painter.end();
        const QList<std::pair<int, int>> whole = inkBands(free, {}, bluish);
        QCOMPARE(whole.size(), 1);
        QVERIFY2(last - first == whole.front().second - whole.front().first,
                 qPrintable(QStringLiteral("ink rows %1 to %2").arg(first).arg(last)));
        // At least one clear row between the label's inner top and the ink, and at least one clear
        // row, boxTop - 1, between the ink and the box.
        QVERIFY2(first >= inside.top() + 1, qPrintable(QString::number(first - inside.top())));
        QVERIFY2(last <= boxTop - 2, qPrintable(QString::number(boxTop - last)));
    }

    void typeListFollowsTheSection_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("types");
        const QStringList all{"选择题", "填空题", "操作题"};
        QTest::newRow("excel") << 4 << 7 << all;
        QTest::newRow("powerpoint") << 5 << 0 << all;
        QTest::newRow("network concepts") << 6 << 0 << QStringList{"选择题", "填空题"};
        QTest::newRow("internet basics") << 6 << 1 << all;
        QTest::newRow("internet use") << 6 << 2 << all;
    }
    // The fill-in window copies the type list Form8 shows for the same section.
    void typeListFollowsTheSection()
    {
        QFETCH(int, module);
        QFETCH(int, section);
        QFETCH(QStringList, types);
        TestApp t;
        Form8 &choice = openChoiceDrill(t, module, section);
        QCOMPARE(itemsOf(choice.Combo3), types);
        pick(choice.Combo3, QStringLiteral("填空题"));
        QCOMPARE(itemsOf(t.forms().get<Form5>().Combo3), types);
    }

    // Each row pairs a chapter study section with the fill-in group it drills. The group names are
    // the bank's, not the window captions: 4/0 drills "Excel2003的使用"/"概述" while the window shows
    // Excel 2010 captions.
    void nextWalksTheGroupAndStopsAtItsEnd_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("groupModule");
        QTest::addColumn<QString>("groupSection");
        QTest::newRow("two questions") << 5 << 0 << "PowerPoint2003的使用" << "概述";
        QTest::newRow("four questions") << 4 << 0 << "Excel2003的使用" << "概述";
        QTest::newRow("ten questions") << 4 << 1 << "Excel2003的使用" << "工作表";
        QTest::newRow("internet") << 6 << 2 << "因特网的初步知识和简单应用" << "因特网的简单应用";
    }
    void nextWalksTheGroupAndStopsAtItsEnd()
    {
        QFETCH(int, module);
        QFETCH(int, section);
        QFETCH(QString, groupModule);
        QFETCH(QString, groupSection);
        // The UTF-8 copies are held in named arrays, so the pointers passed to findFillInGroup
        // stay valid.
        const QByteArray gm = groupModule.toUtf8(), gs = groupSection.toUtf8();
        const FillInGroup *group = findFillInGroup(gm.constData(), gs.constData());
        QVERIFY(group);
        const int n = questionCount(*group);
        TestApp t;
        Form5 &fill = openFillDrill(t, module, section);
        // Text is typed before each step, so each step can be seen to empty the box. A question
        // caption is left-aligned, unlike the centred start prompt, and focus returns to the box.
        for (int k = 1; k <= n; ++k) {
            type(fill, QStringLiteral("答案"));
            click(fill.Command1[1]);
            QCOMPARE(t.app->CurrentQuestionNo, k);
            QCOMPARE(fill.Label2->caption(), QString::fromUtf8(fillInQuestion(*group, k)));
            QCOMPARE(horizontal(fill.Label2), Qt::AlignLeft);
            QCOMPARE(fill.Text1->text(), QString());
            QCOMPARE(fill.focusWidget(), static_cast<QWidget *>(fill.Text1));
            QCOMPARE(notice(t), QString());
        }
        // Stepping past the end twice raises the end notice both times, keeps the last question
        // and its number, and still empties the box.
        for (int again = 0; again < 2; ++again) {
            type(fill, QStringLiteral("x"));
            click(fill.Command1[1]);
            QCOMPARE(notice(t), endNotice);
            QCOMPARE(t.app->CurrentQuestionNo, n);
            QCOMPARE(fill.Label2->caption(), QString::fromUtf8(fillInQuestion(*group, n)));
            QCOMPARE(fill.Text1->text(), QString());
        }
        // Once the notice is closed, the previous-question button steps back to n - 1 without
        // raising a notice.
        closeNotice(t);
        click(fill.Command1[0]);
        QCOMPARE(t.app->CurrentQuestionNo, n - 1);
        QCOMPARE(fill.Label2->caption(), QString::fromUtf8(fillInQuestion(*group, n - 1)));
        QCOMPARE(notice(t), QString());
    }

    // The previous-question button before any question: the start notice appears, the number stays
    // 0 and the prompt stays, now left-aligned.
    void previousBeforeAndAtTheFirstQuestion()
    {
        TestApp t;
        Form5 &fill = openFillDrill(t, 5, 1);  // 制作简单演示文稿
        type(fill, QStringLiteral("空"));
        click(fill.Command1[0]);
        QCOMPARE(notice(t), startNotice);
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QCOMPARE(fill.Label2->caption(), fillPrompt);
        QCOMPARE(horizontal(fill.Label2), Qt::AlignLeft);
        QCOMPARE(fill.Text1->text(), QString());

        click(fill.Command1[1]);
        const QString first = questionText("PowerPoint2003的使用", "创建演示文稿", 1);
        QCOMPARE(fill.Label2->caption(), first);
        type(fill, QStringLiteral("空演示文稿"));
        click(fill.Command1[0]);  // a notice while the first is still open: one window, the new text
        QCOMPARE(notice(t), startNotice);
        // At the first question the button does not step back to 0: the question and number stay,
        // and only the box is emptied.
        QCOMPARE(t.app->CurrentQuestionNo, 1);
        QCOMPARE(fill.Label2->caption(), first);
        QCOMPARE(fill.Text1->text(), QString());
        // Closing the notice unloads it once events have been processed.
        closeNotice(t);
        settle();
        QVERIFY(!t.forms().isLoaded<Form58>());
    }

    // Steps is the number of next-question clicks before typing. The review shows the typed answer
    // beside the correct one without judging it, so equal, blank-padded, other-case and empty
    // answers all take the same form. Markup, angle brackets and a 300-character answer are shown
    // as they are.
    void reviewPutsTheTypedAnswerBesideTheCorrectOne_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("equal") << 4 << 1 << 2 << "$R$8" << "正确答案是：$R$8";
        QTest::newRow("differs by a blank") << 4 << 1 << 2 << "$R$8 " << "正确答案是：$R$8";
        QTest::newRow("differs by case") << 6 << 1 << 2 << "arpanet" << "正确答案是：ARPAnet";
        QTest::newRow("empty") << 5 << 0 << 2 << "" << "正确答案是：视图";
        QTest::newRow("both create questions, 1") << 5 << 1 << 1 << "空白" << "正确答案是：空演示文稿";
        QTest::newRow("both create questions, 2") << 5 << 1 << 2 << "空白" << "正确答案是：空演示文稿";
        QTest::newRow("markup") << 4 << 0 << 3 << "<b>单元格</b>&amp;" << "正确答案是：单元格";
        QTest::newRow("angle brackets in the answer")
            << 6 << 2 << 4 << "someone@example.com" << "正确答案是：<用户标识>@<主机域名>";
        QTest::newRow("long") << 4 << 4 << 1 << QString(300, QChar(u'表')) << "正确答案是：工作表";
    }

    void reviewPutsTheTypedAnswerBesideTheCorrectOne()
    {
        QFETCH(int, module);
        QFETCH(int, section);
        QFETCH(int, steps);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        TestApp t;
        Form5 &fill = openFillDrill(t, module, section);
        for (int i = 0; i < steps; ++i)
            click(fill.Command1[1]);
        const QString question = fill.Label2->caption();
        type(fill, typed);
        click(fill.Command2);
        Form9 &review = t.forms().get<Form9>();
        QVERIFY(review.isVisible());
        // First line: the heading and the isolated typed answer. Second line, after CRLF: the
        // correct answer.
        const QString expected = QStringLiteral("你输入的答案是：") + isolated(typed) + crlf + answer;
        QCOMPARE(review.Text1->text(), expected);
        // text() keeps the CRLF, and the displayed plain text has a single line break in its
        // place.
        QCOMPARE(review.Text1->toPlainText(), QString(expected).replace(crlf, QStringLiteral("\n")));
        // Nothing else changes.
        QCOMPARE(t.app->CurrentQuestionNo, steps);
        QCOMPARE(fill.Text1->text(), typed);
        QCOMPARE(fill.Label2->caption(), question);
        QVERIFY(fill.isVisible());
    }

    void pastedAnswerKeepsItsFirstLine()
    {
        TestApp t;
        Form5 &fill = openFillDrill(t, 4, 0);
        click(fill.Command1[1]);
        // Enter adds no line to the one-line box.
        type(fill, QStringLiteral("25"));
        // Return and Shift+Return add nothing to the one-line box, so "25" followed by "5" gives
        // "255".
        QTest::keyClick(fill.Text1, Qt::Key_Return);
        QTest::keyClick(fill.Text1, Qt::Key_Return, Qt::ShiftModifier);
        type(fill, QStringLiteral("5"));
        QCOMPARE(fill.Text1->text(), QStringLiteral("255"));
        // A pasted text is taken up to its first line break.
        fill.Text1->selectAll();
        // A pasted text replaces the selection only up to its first line break, so "二百\n五十五"
        // leaves "二百".
        QApplication::clipboard()->setText(QStringLiteral("二百\n五十五"));
        QTest::keySequence(fill.Text1, QKeySequence::Paste);
        QCOMPARE(fill.Text1->text(), QStringLiteral("二百"));
        click(fill.Command2);
        QCOMPARE(t.forms().get<Form9>().Text1->text(),
                 QStringLiteral("你输入的答案是：\u2068二百\u2069") + crlf + QStringLiteral("正确答案是：255"));
    }

    // A right-to-left mark typed before the digits would show them backwards
    // ("738502648372") beside the message's own words: the review shows the
    // typed text isolated, without controls of its own.
    void reviewShowsTheTypedTextInItsOwnOrder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("right-to-left mark") << QStringLiteral("\u200F273846205837") << QStringLiteral("273846205837");
        QTest::newRow("right-to-left override") << QStringLiteral("\u202E273846205837") << QStringLiteral("273846205837");
        QTest::newRow("isolate closed early") << QStringLiteral("2738\u2069\u202E46205837")
                                              << QStringLiteral("273846205837");
        QTest::newRow("Arabic letter mark") << QStringLiteral("\u061C255") << QStringLiteral("255");
        QTest::newRow("tab and control") << QStringLiteral("25\t5\u0007") << QStringLiteral("25 5");
    }
    void reviewShowsTheTypedTextInItsOwnOrder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TestApp t;
        Form5 &fill = openFillDrill(t, 4, 0);
        click(fill.Command1[1]);
        fill.Text1->setFocus();
        QApplication::clipboard()->setText(typed);
        QTest::keySequence(fill.Text1, QKeySequence::Paste);
        // The box itself keeps the pasted characters unchanged; only the review filters them.
        QCOMPARE(fill.Text1->text(), typed);
        click(fill.Command2);
        const QString review = t.forms().get<Form9>().Text1->text();
        QCOMPARE(review, QStringLiteral("你输入的答案是：\u2068") + shown + QStringLiteral("\u2069") + crlf
                             + QStringLiteral("正确答案是：255"));
        // Only the isolate's own two marks: no control typed by the learner.
        const QString firstLine = review.section(crlf, 0, 0);
        int controls = 0;
        for (QChar c : firstLine)
            controls += c.category() == QChar::Other_Format || c.category() == QChar::Other_Control ? 1 : 0;
        // The two format characters left are the review's own U+2068 and U+2069.
        QCOMPARE(controls, 2);
    }

    void reviewWithoutAQuestionShowsTheTextItHolds()
    {
        TestApp t;
        Form5 &fill = openFillDrill(t, 4, 0);
        type(fill, QStringLiteral("工作簿"));
        click(fill.Command2);  // no question yet: a review window loaded now keeps its design text
        Form9 &review = t.forms().get<Form9>();
        QVERIFY(review.isVisible());
        // Review reads the design text "Text1", because the click without a question leaves the
        // newly loaded review unchanged.
        QCOMPARE(review.Text1->text(), QStringLiteral("Text1"));

        click(fill.Command1[1]);
        click(fill.Command1[1]);
        type(fill, QStringLiteral("工作簿"));
        click(fill.Command2);
        const QString second = QStringLiteral("你输入的答案是：\u2068工作簿\u2069") + crlf + QStringLiteral("正确答案是：工作簿");
        // The second question of group 4/0 has the answer 工作簿, so typed and correct text match
        // here.
        QCOMPARE(review.Text1->text(), second);
        // A step changes the question and empties the box but leaves the review as it was.
        click(fill.Command1[1]);
        QCOMPARE(review.Text1->text(), second);
        QVERIFY(review.isVisible());
        // Hidden in the meantime, it comes back with the next click.
        t.forms().hide(review);
        click(fill.Command2);
        QVERIFY(review.isVisible());
        // The typed part is empty because the step emptied the box; the correct answer is that of
        // the third question.
        QCOMPARE(review.Text1->text(), QStringLiteral("你输入的答案是：\u2068\u2069") + crlf + QStringLiteral("正确答案是：单元格"));
        // After the end-of-set notice the review answers the last question.
        click(fill.Command1[1]);
        click(fill.Command1[1]);
        QCOMPARE(notice(t), endNotice);
        click(fill.Command2);
        // Group 4/0 has four questions: the second click past the third raises the end notice, and
        // the review answers question 4.
        QCOMPARE(review.Text1->text(), QStringLiteral("你输入的答案是：\u2068\u2069") + crlf + QStringLiteral("正确答案是：工作表标签"));
    }

    void sectionWithoutAGroupSaysSo()
    {
        TestApp t;
        Form5 &fill = openFillDrill(t, 4, 3);  // 公式与函数
        QCOMPARE(fill.Label2->caption(), Form5::noGroupNotice());
        QCOMPARE(horizontal(fill.Label2), Qt::AlignHCenter);
        // Without a group, each step still counts CurrentQuestionNo up, here to 12, and never
        // raises the end notice.
        for (int k = 1; k <= 12; ++k) {
            type(fill, QStringLiteral("SUM"));
            click(fill.Command1[1]);
            QCOMPARE(t.app->CurrentQuestionNo, k);
            QCOMPARE(fill.Label2->caption(), Form5::noGroupNotice());
            QCOMPARE(fill.Text1->text(), QString());
        }
        QCOMPARE(notice(t), QString());
        // The review's text is set by hand to show that the review button leaves it unchanged for
        // a section without a group, while still showing the window.
        t.forms().get<Form9>().Text1->setText(QStringLiteral("上一次的评析"));
        click(fill.Command2);
        QCOMPARE(t.forms().get<Form9>().Text1->text(), QStringLiteral("上一次的评析"));
        QVERIFY(t.forms().get<Form9>().isVisible());
    }

    void returnGoesBackToChapterStudy()
    {
        TestApp t;
        Form5 &fill = openFillDrill(t, 6, 1);
        click(fill.Command1[1]);
        click(fill.Command1[1]);
        click(fill.Command1[1]);
        click(fill.Command1[1]);
        click(fill.Command1[1]);
        // Group 6/1 has four questions, so the fifth click raises the end notice and the number
        // stays at 4.
        QCOMPARE(notice(t), endNotice);
        click(fill.Command2);
        click(fill.Command3);
        settle();
        // Return unloads the fill-in window and shows chapter study. Form8 stays loaded and
        // hidden, and CurrentQuestionNo keeps its value.
        QCOMPARE(windows(t), QStringLiteral("2:shown 5:- 6:- 7:- 8:hidden"));
        QCOMPARE(t.app->CurrentQuestionNo, 4);
        Form2 &study = t.forms().get<Form2>();
        QVERIFY(study.Optton[6]->value());
        QCOMPARE(study.List1->listIndex(), 1);
        // The notice and review windows stay open.
        QCOMPARE(notice(t), endNotice);
        QVERIFY(t.forms().get<Form9>().isVisible());

        // The next opening starts afresh.
        click(study.Command1);
        pick(t.forms().get<Form8>().Combo3, QStringLiteral("填空题"));
        Form5 &again = t.forms().get<Form5>();
        // The next opening resets the number to 0 and shows the start prompt again.
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QCOMPARE(again.Label2->caption(), fillPrompt);
        QCOMPARE(again.Label3->caption(), QStringLiteral("因特网基础"));
    }

    // The hand-overs of the type switch as a learner walks them, with the
    // windows each leaves: "-" not loaded, hidden or shown.
    void switchWalk()
    {
        TestApp t;
        Form8 &choice = openChoiceDrill(t, 4, 4);  // Excel 2010的使用, 图表
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:- 6:- 7:- 8:shown"));
        // Picking the window's own type changes nothing.
        pick(choice.Combo3, QStringLiteral("选择题"));  // its own type
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:- 6:- 7:- 8:shown"));

        // Form8 "填空题"
        click(choice.cmd[1]);
        pick(choice.Combo3, QStringLiteral("填空题"));
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:shown 6:- 7:- 8:hidden"));
        Form5 &fill = t.forms().get<Form5>();
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        click(fill.Command1[1]);
        click(fill.Command1[1]);
        type(fill, QStringLiteral("图表工具"));

        // Form5 "填空题": its own type, nothing changes
        pick(fill.Combo3, QStringLiteral("填空题"));
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:shown 6:- 7:- 8:hidden"));
        QCOMPARE(t.app->CurrentQuestionNo, 2);
        QCOMPARE(fill.Text1->text(), QStringLiteral("图表工具"));

        // Form5 "选择题"
        pick(fill.Combo3, QStringLiteral("选择题"));
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:hidden 6:- 7:- 8:shown"));
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QCOMPARE(choice.Combo3->text(), QStringLiteral("选择题"));
        QCOMPARE(choice.Label1->caption(), choicePrompt);
        QCOMPARE(horizontal(choice.Label1), Qt::AlignHCenter);
        QCOMPARE(choice.Label3->caption(), QStringLiteral("Excel 2010的使用"));
        QCOMPARE(choice.Label4->caption(), QStringLiteral("图表"));
        QCOMPARE(choice.List1->listIndex(), 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(choice.Optbutton[std::size_t(i)]->text(), drill::optionPlaceholders().at(i));

        // Form8 "填空题" again: the same fill-in window, reset
        pick(choice.Combo3, QStringLiteral("填空题"));
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:shown 6:- 7:- 8:hidden"));
        // Form8's second 填空题 pick reuses the hidden fill-in window, reset to its start prompt with
        // an empty box.
        QCOMPARE(&t.forms().get<Form5>(), &fill);
        QCOMPARE(fill.Label2->caption(), fillPrompt);
        QCOMPARE(horizontal(fill.Label2), Qt::AlignHCenter);
        QCOMPARE(fill.Text1->text(), QString());
        QCOMPARE(itemsOf(fill.List1), QStringList{"共一套"});
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        click(fill.Command1[1]);

        // Form5 "操作题": the hide of the first multiple-choice window loads it, hidden
        pick(fill.Combo3, QStringLiteral("操作题"));
        // The operation window keeps question number 1, and its own type list leaves out 填空题.
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:hidden 6:hidden 7:shown 8:hidden"));
        Form7 &tasks = t.forms().get<Form7>();
        QCOMPARE(tasks.Label5->caption(), QStringLiteral("Excel 2010的使用"));
        QCOMPARE(tasks.Label4->caption(), QStringLiteral("图表"));
        QCOMPARE(tasks.Combo3->text(), QStringLiteral("操作题"));
        QCOMPARE(itemsOf(tasks.Combo3), (QStringList{"选择题", "操作题"}));
        QCOMPARE(tasks.List1->listIndex(), 0);
        QCOMPARE(t.app->CurrentQuestionNo, 1);

        // Form7 "操作题": its own type
        pick(tasks.Combo3, QStringLiteral("操作题"));
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:hidden 6:hidden 7:shown 8:hidden"));

        // Form7 "选择题"
        pick(tasks.Combo3, QStringLiteral("选择题"));
        // 选择题 from the operation window unloads the hidden fill-in window and leaves the operation
        // window hidden.
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:- 6:hidden 7:hidden 8:shown"));
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QCOMPARE(choice.Label1->caption(), choicePrompt);

        // Form8 "操作题": the same operation window, first set again
        click(choice.cmd[1]);
        pick(choice.Combo3, QStringLiteral("操作题"));
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:- 6:hidden 7:shown 8:hidden"));
        // Form8's 操作题 pick reuses the hidden operation window at list row 0 and keeps question
        // number 1 from the step just taken.
        QCOMPARE(&t.forms().get<Form7>(), &tasks);
        QCOMPARE(tasks.List1->listIndex(), 0);
        QCOMPARE(t.app->CurrentQuestionNo, 1);

        // Form7 "选择题", then Form8 "填空题": the operation window goes
        pick(tasks.Combo3, QStringLiteral("选择题"));
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:- 6:hidden 7:hidden 8:shown"));
        pick(choice.Combo3, QStringLiteral("填空题"));
        // Form8's 填空题 pick unloads the hidden operation window.
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:shown 6:hidden 7:- 8:hidden"));

        // Form5 "返回"
        click(t.forms().get<Form5>().Command3);
        // Return from the fill-in window unloads it; Form6 and Form8 stay loaded and hidden.
        QCOMPARE(windows(t), QStringLiteral("2:shown 5:- 6:hidden 7:- 8:hidden"));

        // Chapter study's next opening unloads every drill window first.
        click(t.forms().get<Form2>().Command1);
        // Form6 is unloaded here too, unlike the return above.
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:- 6:- 7:- 8:shown"));
    }

    void choiceFromTheFillInWindowWhileTheOperationWindowIsLoaded()
    {
        TestApp t;
        Form5 &fill = openFillDrill(t, 5, 2);  // 演示文稿的显示视图: no group of its own
        QCOMPARE(fill.Label2->caption(), Form5::noGroupNotice());
        pick(fill.Combo3, QStringLiteral("操作题"));
        // Without a fill-in group the switch to 操作题 still works and leaves the same window states
        // as with a group.
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:hidden 6:hidden 7:shown 8:hidden"));
        // The fill-in window is hidden, not gone: "选择题" from the operation window unloads it.
        pick(t.forms().get<Form7>().Combo3, QStringLiteral("选择题"));
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:- 6:hidden 7:hidden 8:shown"));
    }

    void operationWindowWithoutTaskSetsSaysSo()
    {
        TestApp t;
        // From the second multiple-choice window ...
        Form8 &choice = openChoiceDrill(t, 6, 1);  // 因特网基础
        pick(choice.Combo3, QStringLiteral("操作题"));
        Form7 &tasks = t.forms().get<Form7>();
        QVERIFY(tasks.isVisible());
        QCOMPARE(tasks.List1->count(), 0);
        QCOMPARE(tasks.List1->listIndex(), -1);
        QCOMPARE(tasks.Label3->caption(), Form7::noSetNotice());
        QCOMPARE(tasks.Label4->caption(), QStringLiteral("因特网基础"));
        // Opened from Form8, the operation window leaves Form6 unloaded. Opened from Form5, Form6
        // gets loaded hidden.
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:- 6:- 7:shown 8:hidden"));

        // ... and from the fill-in window.
        pick(tasks.Combo3, QStringLiteral("选择题"));
        pick(choice.Combo3, QStringLiteral("填空题"));
        pick(t.forms().get<Form5>().Combo3, QStringLiteral("操作题"));
        Form7 &again = t.forms().get<Form7>();
        QVERIFY(again.isVisible());
        // With no task set, the list stays at index -1 and the caption shows noSetNotice,
        // whichever window the switch came from.
        QCOMPARE(again.List1->listIndex(), -1);
        QCOMPARE(again.Label3->caption(), Form7::noSetNotice());
    }

    // The type lists that the fill-in and operation windows build when they
    // load, by chapter study's choice at that moment.
    void typeListsOnLoad_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("fillTypes");
        QTest::addColumn<QStringList>("operationTypes");
        const QStringList all{"选择题", "填空题", "操作题"};
        const QStringList twoFill{"选择题", "填空题"};
        const QStringList twoOperation{"选择题", "操作题"};
        const QStringList choiceOnly{"选择题"};
        // Rows are module/section. The fill-in list lacks 操作题 for module 0 and 6/0. The operation
        // list lacks 填空题 everywhere and offers 操作题 only from 2/3 on, except 6/0.
        QTest::newRow("0/0") << 0 << 0 << twoFill << choiceOnly;
        QTest::newRow("0/3") << 0 << 3 << twoFill << choiceOnly;
        QTest::newRow("2/0") << 2 << 0 << all << choiceOnly;
        QTest::newRow("2/2") << 2 << 2 << all << choiceOnly;
        QTest::newRow("2/3") << 2 << 3 << all << twoOperation;
        QTest::newRow("3/4") << 3 << 4 << all << twoOperation;
        QTest::newRow("4/0") << 4 << 0 << all << twoOperation;
        QTest::newRow("5/7") << 5 << 7 << all << twoOperation;
        QTest::newRow("6/0") << 6 << 0 << twoFill << choiceOnly;
        QTest::newRow("6/1") << 6 << 1 << all << twoOperation;
        QTest::newRow("6/2") << 6 << 2 << all << twoOperation;
    }
    void typeListsOnLoad()
    {
        QFETCH(int, module);
        QFETCH(int, section);
        QFETCH(QStringList, fillTypes);
        QFETCH(QStringList, operationTypes);
        TestApp t;
        // Only a section is chosen. get loads each window, which builds its type list from chapter
        // study's choice at that moment. Form5's set list stays empty because no drill was opened.
        chooseSection(openChapterStudy(t), module, section);
        Form5 &fill = t.forms().get<Form5>();
        QCOMPARE(itemsOf(fill.Combo3), fillTypes);
        QCOMPARE(fill.List1->count(), 0);
        QCOMPARE(itemsOf(t.forms().get<Form8>().Combo3), fillTypes);
        QCOMPARE(itemsOf(t.forms().get<Form7>().Combo3), operationTypes);
    }

    void switchWalkThroughTheFirstMultipleChoiceWindow()
    {
        TestApp t;
        Form2 &study = openChapterStudy(t);
        chooseSection(study, 3, 2);  // Word的排版技术
        click(study.Command1);
        Form6 &choice = t.forms().get<Form6>();
        // Module 3 leads to Form6, not Form8, so Form8 is never loaded on this road.
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:- 6:shown 7:- 8:-"));
        click(choice.cmd[1]);
        pick(choice.Combo3, QStringLiteral("操作题"));
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:- 6:hidden 7:shown 8:-"));
        // The switch from Form6 keeps question number 1.
        QCOMPARE(t.app->CurrentQuestionNo, 1);
        Form7 &tasks = t.forms().get<Form7>();
        QCOMPARE(tasks.Label5->caption(), QStringLiteral("Word 2010的使用"));
        QCOMPARE(tasks.Label4->caption(), QStringLiteral("Word的排版技术"));
        pick(tasks.Combo3, QStringLiteral("选择题"));
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:- 6:shown 7:hidden 8:-"));
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        // Form6's own start prompt, reset on the way back with the number at 0.
        QCOMPARE(choice.Label1->caption(), QStringLiteral("请单击“下一题”按钮开始做题!"));
        QCOMPARE(choice.Label4->caption(), QStringLiteral("Word的排版技术"));
        pick(choice.Combo3, QStringLiteral("操作题"));
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:- 6:hidden 7:shown 8:-"));
        // Form6's 操作题 pick reuses the hidden operation window.
        QCOMPARE(&t.forms().get<Form7>(), &tasks);
    }

    void typingATypeNameIsNoPick()
    {
        TestApp t;
        Form5 &fill = openFillDrill(t, 4, 0);
        // Typing a type name into the editable combo and confirming it with Return or focus-out
        // switches nothing; only a pick from the list does.
        fill.Combo3->lineEdit()->setText(QStringLiteral("操作题"));
        QTest::keyClick(fill.Combo3->lineEdit(), Qt::Key_Return);
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(fill.Combo3->lineEdit(), &out);
        QCOMPARE(windows(t), QStringLiteral("2:hidden 5:shown 6:- 7:- 8:hidden"));
    }

    // Every section of the modules that offer fill-in drills, as a learner
    // walks them one after another from chapter study.
    void roadThroughEverySection()
    {
        TestApp t;
        Form2 &study = openChapterStudy(t);
        int groupsWalked = 0;
        for (int module : {4, 5, 6}) {
            click(study.Optton[std::size_t(module)]);
            // The list is read again for each module, because ticking a module fills List1 with
            // that module's sections.
            for (int section = 0; section < study.List1->count(); ++section) {
                clickRow(study.List1, section);
                click(study.Command1);
                pick(t.forms().get<Form8>().Combo3, QStringLiteral("填空题"));
                Form5 &fill = t.forms().get<Form5>();
                const QString where = fill.Label6->caption() + u'/' + fill.Label3->caption();
                QCOMPARE(fill.Label3->caption(), study.List1->item(section)->text());
                const FillInGroup *group = fill.currentGroup();
                if (!group) {
                    QVERIFY2(fill.Label2->caption() == Form5::noGroupNotice(), qPrintable(where));
                } else {
                    QVERIFY2(fill.Label2->caption() == fillPrompt, qPrintable(where));
                    ++groupsWalked;
                    for (int k = 1; k <= questionCount(*group); ++k) {
                        click(fill.Command1[1]);
                        QCOMPARE(fill.Label2->caption(), QString::fromUtf8(fillInQuestion(*group, k)));
                        type(fill, QStringLiteral("ok"));
                        click(fill.Command2);
                        QCOMPARE(t.forms().get<Form9>().Text1->text(),
                                 QStringLiteral("你输入的答案是：\u2068ok\u2069") + crlf + QString::fromUtf8(fillInAnswer(*group, k)));
                    }
                    click(fill.Command1[1]);
                    QCOMPARE(notice(t), endNotice);
                    closeNotice(t);
                }
                click(fill.Command3);
                settle();
                QVERIFY(study.isVisible());
            }
        }
        // Twelve sections of modules 4 to 6 have a fill-in group; the rest show noGroupNotice.
        QCOMPARE(groupsWalked, 12);
    }

    void closingByTheTitleBarGoesBackToChapterStudy()
    {
        TestApp t;
        Form5 &fill = openFillDrill(t, 4, 0);
        // Closing by the title bar acts like 返回: the fill-in window is unloaded and Form8 stays
        // loaded, hidden.
        fill.close();
        settle();
        QCOMPARE(windows(t), QStringLiteral("2:shown 5:- 6:- 7:- 8:hidden"));
    }
};

QTEST_MAIN(TestFillDrill)
#include "test_fill_drill.moc"
