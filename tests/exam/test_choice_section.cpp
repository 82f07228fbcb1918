// The multiple-choice window as a learner uses it: the answer card, previous
// and next with their messages at the bounds, the review button, leaving the
// section, and the recording of an answer into three windows.
#include "clicks.h"
#include "fakes.h"

#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form15_answer_progress.h"
#include "exam/form16_operation_sections.h"
#include "exam/form1_grading.h"
#include "exam/form20_toolbar.h"
#include "exam/form21_mode_chooser.h"
#include "papers/form19_operation_loader.h"
#include "runtime/units.h"
#include "small_windows/form9_review.h"

#include <QtTest>

namespace {
// Expected answer-card colours after a question is answered: the number is drawn red on green, and
// its shape is filled solid green.
const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);

// Training on the paper, inside the multiple-choice section at question 1.
Form11 &enterTraining(TestApp &t, const QString &paper)
{
    // The mode chooser is shown with its option left as it starts, and its Command4 leads to the
    // paper chooser; the paper name is put into Combo1 before Command2 is clicked, so that click
    // opens the named paper.
    click(t.forms().show<Form21>().Command4);
    Form10 &chooser = t.forms().get<Form10>();
    chooser.Combo1->setText(paper);
    click(chooser.Command2);
    // Image3 of the operation-section window is the start of the multiple-choice section, which
    // opens Form11 at question 1.
    click(t.forms().get<Form16>().Image3);
    return t.forms().get<Form11>();
}

// The same in an examination: the mode chooser on 考试模式, the toolbar on 交卷.
Form11 &enterExamination(TestApp &t, const QString &paper)
{
    Form21 &modes = t.forms().show<Form21>();
    // Option1[1] selects examination mode, and the chooser is hidden before the toolbar appears.
    click(modes.Option1[1]);
    t.forms().hide(modes);
    t.forms().get<Form10>().Combo1->setText(paper);
    t.forms().show<Form20>();
    // The paper is loaded through Form19 before Image3 is clicked, so Form11 opens with that
    // paper's items.
    runPaperLoader<Form19>(t.forms());
    click(t.forms().show<Form16>().Image3);
    return t.forms().get<Form11>();
}

// Collects the text of every recorded message box and adds "(wrong box)" after any box whose
// title, buttons or icon differ from a 提示 box with only OK and no icon, so one QCOMPARE on the
// list checks both the wording and the kind of box.
QStringList asked(const TestApp &t)
{
    QStringList texts;
    for (const auto &a : t.messages.asked) {
        texts << a.request.text;
        if (a.request.title != QStringLiteral("提示") || a.request.buttons != MsgButtons::Ok
            || a.request.icon != MsgIcon::None)
            texts << QStringLiteral("(wrong box)");
    }
    return texts;
}

// The answer card marks the question on display by giving its number label a bold font; k runs
// from 1 to 20.
bool boldNumber(Form11 &f, int k)
{
    return f.Label3[k]->font().bold();
}

// Counts bold numbers over indexes 1 to 20 only, so after each move exactly one should be bold.
int boldCount(Form11 &f)
{
    int n = 0;
    for (int k = 1; k <= 20; ++k)
        n += boldNumber(f, k) ? 1 : 0;
    return n;
}

// True as soon as any of the option buttons holds a tick.
bool anyTicked(Form11 &f)
{
    for (auto *o : f.Option1)
        if (o->value())
            return true;
    return false;
}

// The letter's option button as the learner clicks it.
void choose(Form11 &f, QChar letter)
{
    // The letter gives the index: 'A' is 0 and 'C' is 2. The click lands 8 pixels in, at half
    // height, so it hits the round box and not the answer text.
    vb::OptionButton *option = f.Option1[letter.unicode() - 'A'];
    QVERIFY(option->isVisible());
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));  // on its round box
}
} // namespace

// Each slot builds its own TestApp, so no window or answer carries over from one slot to the next.
class TestChoiceSection : public QObject {
    Q_OBJECT
private slots:
    // The drawn buttons and the question-number field lie whole inside the
    // window, each under its click area.
    void drawnButtonsFitTheWindow()
    {
        // The width is checked first because the pixel walk below depends on the window's real
        // size.
        TestApp t;
        Form11 &f = enterTraining(t, QStringLiteral("第1套"));
        const QImage shot = f.grab().toImage();
        QCOMPARE(shot.width(), 1016);
        // A pixel counts as part of a drawn button when its blue channel is above 150 and its red
        // channel is below 140.
        auto blue = [&](int x, int y) {
            const QColor c = shot.pixelColor(x, y);
            return c.blue() > 150 && c.red() < 140;
        };
        for (vb::ClickArea *area : f.Image2) {
            // Each click area is first clipped to the window, so an area that sticks out is
            // measured only where it can be seen.
            const QRect r = area->geometry().intersected(f.rect());
            const int y = r.center().y();
            QVERIFY2(blue(r.left() + 4, y), qPrintable(area->accessibleName()));
            // The drawn button closes before the window's edge: light again at its right.
            int x = r.left() + 4;
            // Walks right from 4 pixels inside the left edge while the pixels stay blue; reaching
            // the last column would mean the drawn button runs past the window's edge.
            while (x < shot.width() && blue(x, y))
                ++x;
            QVERIFY2(x < shot.width() - 1, qPrintable(area->accessibleName()));
        }
    }

    void designState()
    {
        TestApp t;
        // Form11 is only loaded and not entered, so the values checked here are the ones it has
        // before any navigation.
        Form11 &f = t.forms().get<Form11>();
        QCOMPARE(f.windowTitle(), QStringLiteral("一级计算机基础及MS Office应用_模拟考试系统_姓名：模拟者，准考证号：273846205837"));
        QCOMPARE(f.size(), QSize(vb::px(15240), vb::px(9570)));
        QCOMPARE(f.Label2->caption(), QStringLiteral("1"));
        QCOMPARE(f.Label4->caption(), QStringLiteral("1/20"));
        QCOMPARE(f.Label7->caption(), QStringLiteral("273846205837"));
        QCOMPARE(f.Label8->caption(), QStringLiteral("模拟者"));
        QCOMPARE(f.Command1->caption(), QStringLiteral("试题评析"));
        QCOMPARE(f.Image2[0]->accessibleName(), QStringLiteral("上一题"));
        QCOMPARE(f.Image2[1]->accessibleName(), QStringLiteral("下一题"));
        QCOMPARE(f.Image3->accessibleName(), QStringLiteral("结束选择题"));
        QCOMPARE(f.Option1[2]->text(), QStringLiteral("C)"));
        QVERIFY(!anyTicked(f));
        for (int k = 1; k <= 20; ++k) {
            QCOMPARE(f.Label3[k]->caption(), QString::number(k));
            // Numbers sit 480 units apart: question 3, for example, starts at 240 + 480 × 2 =
            // 1200, with top 360 and a 195 by 195 square.
            QCOMPARE(f.Label3[k]->geometry(), vb::rect(240 + 480 * (k - 1), 360, 195, 195));
            QCOMPARE(f.Shape2[k]->fillStyle(), vb::FillTransparent);
        }
    }

    void answerCardShowsEveryQuestion()
    {
        TestApp t;
        Form11 &f = enterTraining(t, QStringLiteral("第2套"));
        const PaperItems &items = t.app->items;
        // The order includes a jump backward, a jump to both ends and a repeat of 13. An 'A' is
        // ticked before every jump, so each pass shows that moving clears the tick, the feedback
        // and the review button.
        for (int k : {7, 20, 1, 13, 13}) {
            choose(f, 'A');
            click(f.Label3[k]);
            QCOMPARE(t.app->CurrentQuestionNo, k);
            QCOMPARE(f.Label2->caption(), QString::number(k));
            QCOMPARE(f.Label4->caption(), QStringLiteral("%1/20").arg(k));
            QVERIFY(boldNumber(f, k));
            QCOMPARE(boldCount(f), 1);
            QCOMPARE(f.Text1->text(), items.ItemStem[k]);
            QVERIFY(f.Text1->text().startsWith(QString::number(k) + QLatin1Char('.')));
            QCOMPARE(f.Option1[0]->text(), items.ItemOptionA[k]);
            QCOMPARE(f.Option1[1]->text(), items.ItemOptionB[k]);
            QCOMPARE(f.Option1[2]->text(), items.ItemOptionC[k]);
            QCOMPARE(f.Option1[3]->text(), items.ItemOptionD[k]);
            QVERIFY(!anyTicked(f));
            QVERIFY(f.Label5->caption().isEmpty());
            QVERIFY(!f.Command1->isVisible());
            // Each move rebuilds the review window's text for the new question: "答案：", then the
            // key, then CRLF, "分析：" and the explanation.
            QCOMPARE(t.forms().get<Form9>().Text1->text(),
                     QStringLiteral("答案：") + items.ItemAnswer[k] + QStringLiteral("\r\n分析：") + items.ItemExplanation[k]);
        }
    }

    void previousAndNextWithinTheBounds()
    {
        TestApp t;
        Form11 &f = enterTraining(t, QStringLiteral("第3套"));
        // Previous at question 1: message, then question 1 again.
        click(f.Image2[0]);
        // Previous at question 1 only shows the hint and leaves the counter at 1.
        QCOMPARE(asked(t), QStringList{QStringLiteral("请单击“下一题”按钮！")});
        QCOMPARE(t.app->CurrentQuestionNo, 1);
        QVERIFY(boldNumber(f, 1));
        QCOMPARE(f.Label4->caption(), QStringLiteral("1/20"));
        // Nineteen clicks on Next take the counter from 1 to 20.
        for (int k = 2; k <= 20; ++k) {
            click(f.Image2[1]);
            QCOMPARE(t.app->CurrentQuestionNo, k);
            QCOMPARE(f.Label4->caption(), QStringLiteral("%1/20").arg(k));
        }
        click(f.Image2[0]);
        QCOMPARE(t.app->CurrentQuestionNo, 19);
        // Back to 20 again, so the next click tests Next at the upper bound.
        click(f.Image2[1]);
        // Next at 20 with the review window closed.
        click(f.Image2[1]);
        QCOMPARE(asked(t).last(), QStringLiteral("选择题到此全部完毕！"));
        QCOMPARE(t.app->CurrentQuestionNo, 20);
        // After the end message no number is bold, although the counter, both labels and the stem
        // still show question 20.
        QCOMPARE(boldCount(f), 0);
        QCOMPARE(f.Label2->caption(), QStringLiteral("20"));
        QCOMPARE(f.Label4->caption(), QStringLiteral("20/20"));
        QCOMPARE(f.Text1->text(), t.app->items.ItemStem[20]);
        // And with the review window on screen.
        t.forms().show<Form9>();
        click(f.Image2[1]);
        QCOMPARE(asked(t).last(), QStringLiteral("请单击“上一题”按钮！"));
        QCOMPARE(t.app->CurrentQuestionNo, 20);
        // Three boxes in all: the hint at 1, the end message, and the 上一题 hint, which replaces the
        // end message while the review window is visible.
        QCOMPARE(t.messages.asked.size(), 3);
    }

    void counterLeftOutsideTheSectionByAnotherWindow()
    {
        TestApp t;
        Form11 &f = enterTraining(t, QStringLiteral("第3套"));
        // With the counter at 0, Previous shows the Next hint, keeps 0 and leaves every number
        // plain; Next then goes to question 1.
        t.app->CurrentQuestionNo = 0;  // as the grading window's 退出 leaves it
        click(f.Image2[0]);
        QCOMPARE(asked(t), QStringList{QStringLiteral("请单击“下一题”按钮！")});
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QCOMPARE(boldCount(f), 0);
        click(f.Image2[1]);
        QCOMPARE(t.app->CurrentQuestionNo, 1);
        QVERIFY(boldNumber(f, 1));
        // A counter above 20, such as 33 or 21, makes Previous show the end message and clamp the
        // counter to 20.
        for (int above : {33, 21}) {
            t.app->CurrentQuestionNo = above;  // set by a drill window
            click(f.Image2[0]);
            QCOMPARE(asked(t).last(), QStringLiteral("选择题到此全部完毕！"));
            QCOMPARE(t.app->CurrentQuestionNo, 20);
        }
    }

    void reviewButtonShowsThePlainAnswer()
    {
        TestApp t;
        Form11 &f = enterTraining(t, QStringLiteral("第1套"));
        // C is the key for question 1 of this paper, as the review text checked below shows.
        choose(f, 'C');
        QCOMPARE(f.Label5->caption(), QStringLiteral("恭喜您，选择正确！"));
        QVERIFY(f.Command1->isVisible());
        click(f.Command1);
        Form9 &review = t.forms().get<Form9>();
        QVERIFY(review.isVisible());
        // Opened by its button, the review window shows the bare key and explanation, without the
        // labels that a move adds.
        QCOMPARE(review.Text1->text(),
                 QStringLiteral("C\r\n1946年美国宾夕法尼亚大学研制的ENIAC是世界上第一台真正的电子计算机。"));
        // Moving on keeps the window open with the next question's labelled text.
        click(f.Image2[1]);
        QVERIFY(review.isVisible());
        QVERIFY(review.Text1->text().startsWith(QStringLiteral("答案：") + t.app->items.ItemAnswer[2] + QStringLiteral("\r\n分析：")));
        // The next answer hides it.
        choose(f, 'A');
        QVERIFY(!review.isVisible());
    }

    void trainingFeedback()
    {
        TestApp t;
        Form11 &f = enterTraining(t, QStringLiteral("第1套"));
        choose(f, 'C');
        QCOMPARE(f.Label5->caption(), QStringLiteral("恭喜您，选择正确！"));
        QVERIFY(f.Command1->isVisible());
        // A wrong answer after a right one still leaves the review button shown.
        choose(f, 'B');
        QCOMPARE(f.Label5->caption(), QStringLiteral("您的选择不正确，请重新选择！"));
        QVERIFY(f.Command1->isVisible());
        // Clicking the number of the current question resets it, so a wrong answer now leaves the
        // review button hidden: it appears only after a correct answer given since the last move.
        click(f.Label3[1]);
        choose(f, 'D');
        QCOMPARE(f.Label5->caption(), QStringLiteral("您的选择不正确，请重新选择！"));
        QVERIFY(!f.Command1->isVisible());
    }

    void examinationGivesNoSignAndNoReviewText()
    {
        TestApp t;
        Form11 &f = enterExamination(t, QStringLiteral("第1套"));
        QVERIFY(!t.forms().get<Form9>().Text1->text().contains(QStringLiteral("答案：")));
        // In an examination neither answer gives feedback or the review button, but the last
        // choice, C, is still scored "1" in the grading window.
        for (QChar letter : {'A', 'C'}) {
            choose(f, letter);
            QVERIFY(f.Label5->caption().isEmpty());
            QVERIFY(!f.Command1->isVisible());
        }
        click(f.Image2[1]);
        QVERIFY(!t.forms().get<Form9>().Text1->text().contains(QStringLiteral("答案：")));
        QCOMPARE(t.forms().get<Form1>().Text3[1]->text(), QStringLiteral("1"));
    }

    void oneAnswerIsWrittenIntoThreeWindows()
    {
        TestApp t;
        Form11 &f = enterTraining(t, QStringLiteral("第1套"));
        // Neither the progress window nor the grading window exists before the first answer; the
        // answer loads both, hidden.
        QVERIFY(!t.forms().isLoaded<Form15>());
        QVERIFY(!t.forms().isLoaded<Form1>());
        click(f.Label3[7]);
        const QString key = t.app->items.ItemAnswer[7];
        // B when the key is A, A otherwise, so the choice is wrong for any one-letter key.
        const QChar wrong = key == QStringLiteral("A") ? 'B' : 'A';
        choose(f, wrong);
        QCOMPARE(t.app->ChosenLetter, QString(wrong));
        // Answer card.
        QCOMPARE(vb::foreColor(f.Label3[7]), Red);
        QCOMPARE(vb::backColor(f.Label3[7]), Green);
        QCOMPARE(f.Shape2[7]->fillStyle(), vb::FillSolid);
        QCOMPARE(f.Shape2[7]->fillColor(), Green);
        // Answer progress, loaded hidden.
        Form15 &progress = t.forms().get<Form15>();
        QVERIFY(!progress.isVisible());
        QCOMPARE(vb::foreColor(progress.Label3[7]), Red);
        QVERIFY(progress.isAnswered(7));
        QCOMPARE(progress.Shape2[7]->fillStyle(), vb::FillSolid);
        QCOMPARE(progress.Shape2[7]->fillColor(), Green);
        // Grading window, loaded hidden with every key.
        Form1 &grading = t.forms().get<Form1>();
        QVERIFY(!grading.isVisible());
        // All twenty keys are filled when the grading window loads, but only row 7 holds an answer
        // and a score, with "0" for a wrong choice.
        for (int k = 1; k <= 20; ++k) {
            QCOMPARE(grading.Text4[k]->text(), t.app->items.ItemAnswer[k]);
            QCOMPARE(grading.Text5[k]->text(), k == 7 ? QString(wrong) : QString());
            QCOMPARE(grading.Text3[k]->text(), k == 7 ? QStringLiteral("0") : QString());
            QCOMPARE(progress.isAnswered(k), k == 7);
            QCOMPARE(f.Shape2[k]->fillStyle(), k == 7 ? vb::FillSolid : vb::FillTransparent);
        }
        // Rows 21 to 23 stay empty, because answering in this section writes only rows 1 to 20.
        for (int k = 21; k <= 23; ++k)
            QVERIFY(grading.Text3[k]->text().isEmpty() && grading.Text4[k]->text().isEmpty());
        QCOMPARE(grading.Text1->text().left(2), QStringLiteral("1."));
        // The latest choice counts.
        choose(f, key[0]);
        QCOMPARE(grading.Text5[7]->text(), key);
        QCOMPARE(grading.Text3[7]->text(), QStringLiteral("1"));
        choose(f, wrong);
        QCOMPARE(grading.Text5[7]->text(), QString(wrong));
        QCOMPARE(grading.Text4[7]->text(), key);
        QCOMPARE(grading.Text3[7]->text(), QStringLiteral("0"));
    }

    // An answer's row is its button: a click near its right end, far to the
    // right of a short answer such as "(A) 工作站", ticks it and records it.
    void aClickAtTheRightEndOfAnAnswerRecordsIt()
    {
        TestApp t;
        Form11 &f = enterExamination(t, QStringLiteral("第39套"));
        // Waiting until the window is exposed gives the options their real geometry before they
        // are clicked by position.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.Option1[0]->text(), QStringLiteral("(A) 工作站"));
        Form1 &grading = t.forms().get<Form1>();
        for (QChar letter : {'A', 'D', 'B', 'C'}) {
            vb::OptionButton *option = f.Option1[letter.unicode() - 'A'];
            // The click lands near the right end of the button, far past the short answer text.
            clickRightEnd(option);
            QVERIFY(option->value());
            QCOMPARE(t.app->ChosenLetter, QString(letter));
            QCOMPARE(grading.Text5[1]->text(), QString(letter));
            // On this paper A is the key for question 1, so only A scores "1".
            QCOMPARE(grading.Text3[1]->text(), letter == 'A' ? QStringLiteral("1") : QStringLiteral("0"));
            QCOMPARE(f.Shape2[1]->fillStyle(), vb::FillSolid);
            QVERIFY(t.forms().get<Form15>().isAnswered(1));
        }
    }

    void keysAreComparedExactly_data()
    {
        // The key is compared as it stands: a small letter, a leading blank or an empty key all
        // score "0" for the choice B.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("feedback");
        QTest::newRow("capital") << "B" << "1" << "恭喜您，选择正确！";
        QTest::newRow("small") << "b" << "0" << "您的选择不正确，请重新选择！";
        QTest::newRow("leading blank") << " B" << "0" << "您的选择不正确，请重新选择！";
        QTest::newRow("empty") << "" << "0" << "您的选择不正确，请重新选择！";
    }
    void keysAreComparedExactly()
    {
        QFETCH(QString, key);
        QFETCH(QString, score);
        QFETCH(QString, feedback);
        TestApp t;
        Form11 &f = enterTraining(t, QStringLiteral("第1套"));
        // The grading window is loaded before the key is changed, yet Text4 of row 5 shows the
        // changed key, so answering writes the key as it is at that moment.
        t.forms().get<Form1>();  // loaded before the key is changed
        t.app->items.ItemAnswer[5] = key;
        click(f.Label3[5]);
        choose(f, 'B');
        QCOMPARE(t.forms().get<Form1>().Text3[5]->text(), score);
        QCOMPARE(t.forms().get<Form1>().Text4[5]->text(), key);
        QCOMPARE(f.Label5->caption(), feedback);
    }

    void aQuestionNumberOutsideTheSectionRecordsAndJudgesNothing()
    {
        TestApp t;
        Form11 &f = enterTraining(t, QStringLiteral("第1套"));
        // With any counter outside 1 to 20, such as 0, 21, -3 or 32767, a choice sets only
        // ChosenLetter: there is no feedback, no window is loaded and no card shape is filled.
        for (int outside : {0, 21, 70, 71, -3, 32767}) {
            t.app->CurrentQuestionNo = outside;
            choose(f, 'C');
            QVERIFY(f.Label5->caption().isEmpty());
            QVERIFY(!f.Command1->isVisible());
            QCOMPARE(t.app->ChosenLetter, QStringLiteral("C"));
        }
        QVERIFY(!t.forms().isLoaded<Form15>());
        QVERIFY(!t.forms().isLoaded<Form1>());
        for (int k = 1; k <= 20; ++k)
            QCOMPARE(f.Shape2[k]->fillStyle(), vb::FillTransparent);
    }

    void leavingTheSectionAndComingBack()
    {
        TestApp t;
        Form11 &f = enterTraining(t, QStringLiteral("第6套"));
        click(f.Label3[4]);
        choose(f, 'A');
        // Image3 ends the section: the counter goes back to 0, Form11 is unloaded and the sections
        // window returns to the front.
        click(f.Image3);
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QVERIFY(!t.forms().isLoaded<Form11>());
        Form16 &sections = t.forms().get<Form16>();
        QVERIFY(sections.isVisible());
        click(sections.Image3);
        Form11 &again = t.forms().get<Form11>();
        // The reopened window starts with a fresh card and no bold number, while the progress and
        // grading windows still hold the answer to question 4.
        QCOMPARE(again.Shape2[4]->fillStyle(), vb::FillTransparent);  // a fresh card
        QVERIFY(t.forms().get<Form15>().isAnswered(4));            // the record stays
        QCOMPARE(t.forms().get<Form1>().Text5[4]->text(), QStringLiteral("A"));
        QCOMPARE(again.Label4->caption(), QStringLiteral("1/20"));
        QCOMPARE(boldCount(again), 0);
    }
};

// QTEST_MAIN supplies main(), which runs every private slot in turn, each data row as its own run.
QTEST_MAIN(TestChoiceSection)
#include "test_choice_section.moc"
