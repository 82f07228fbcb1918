// The two roads of the mock examination walked as a learner clicks: a whole
// examination from the mode chooser to grading and back to a fresh mode
// chooser, and a whole training run from the paper chooser to "退出".
#include "exam_road.h"

#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form15_answer_progress.h"
#include "exam/form16_operation_sections.h"
#include "exam/form1_grading.h"
#include "exam/form20_toolbar.h"
#include "exam/form21_mode_chooser.h"
#include "papers/form19_operation_loader.h"
#include "papers/form24_choice_loader.h"
#include "shell/form59_main_menu.h"
#include "shell/form70_welcome.h"
#include "small_windows/form31_prompt.h"
#include "small_windows/form9_review.h"

#include <QtTest>


namespace {
// Clicks the option with the mouse 8 pixels in from its left edge and halfway down, so the choice
// goes through the button's own mouse handling as a learner's click would. The option must be
// visible before it is clicked.
void choose(Form11 &f, int index)
{
    vb::OptionButton *option = f.Option1[index];
    QVERIFY(option->isVisible());
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

// Turns an answer key into an option index from its first letter only: "A" gives 0 and "C" gives
// 2. An empty key gives 0.
int letterIndex(const QString &key)
{
    return key.isEmpty() ? 0 : key[0].unicode() - 'A';
}
} // namespace

class TestExamRoads : public QObject {
    Q_OBJECT
private slots:
    void wholeExamination()
    {
        TestApp t;
        // The draw takes the fortieth of [0, 1) that the value falls in. 2.5/40 = 0.0625 lies in
        // [0.05, 0.075), the third fortieth, so paper 3 is drawn.
        road::start(t, 2.5 / 40);  // draws 第3套
        QCOMPARE(t.forms().get<Form10>().Combo1->text(), QStringLiteral("第3套"));
        Form16 &sections = t.forms().get<Form16>();
        QVERIFY(sections.isVisible());
        QCOMPARE(sections.pageShown(), 1);
        // In an examination none of the five Command4 buttons shows. In a training run,
        // Command4[1] brings up a reference answer.
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!sections.Command4[i]->isVisible());
        Form20 &toolbar = t.forms().get<Form20>();
        QCOMPARE(toolbar.Label8->caption(), QStringLiteral("交卷"));

        // Two sections worked in the examinee folder.
        click(sections.Image14[0]);
        click(sections.Image5[1]);
        click(sections.Image9[2]);
        click(sections.Image5[4]);
        // These four clicks on the section pictures leave two examinee folders opened on the test
        // desktop.
        QCOMPARE(t.desktop.folders.size(), 2);

        // The multiple-choice section: 18 questions answered, right but 4 and 9.
        click(sections.Image9[5]);
        click(sections.Image16[5]);
        click(sections.Image3);
        Form11 &choice = t.forms().get<Form11>();
        QVERIFY(choice.isVisible());
        const PaperItems &items = t.app->items;
        // There are 21 slots so that k can index 1–20 as the item table does, and slot 0 is never
        // used. A skipped question keeps an empty string, and the grading window must show it
        // empty.
        QStringList chosen(21);
        for (int k = 1; k <= 20; ++k) {
            // The first question shows as soon as the window opens, so only the later ones are
            // reached with Image2[1]. Label4 counts along: the third question reads "3/20".
            if (k > 1)
                click(choice.Image2[1]);
            QCOMPARE(choice.Label4->caption(), QStringLiteral("%1/20").arg(k));
            if (k == 11 || k == 16)
                continue;  // left unanswered
            const int right = letterIndex(items.ItemAnswer[k]);
            // For questions 4 and 9, the option after the right one is picked, wrapping round to
            // A. A right C (2) gives D (3) and a right D (3) gives A (0), so the pick is always
            // wrong.
            const int pick = (k == 4 || k == 9) ? (right + 1) % 4 : right;
            choose(choice, pick);
            chosen[k] = QString(QChar('A' + pick));
            // An examination gives no verdict on a choice and no analysis button. The training run
            // below shows both.
            QVERIFY(choice.Label5->caption().isEmpty());
            QVERIFY(!choice.Command1->isVisible());
        }
        QVERIFY(!t.forms().get<Form9>().isVisible());
        click(choice.Image3);  // 结束选择题
        QVERIFY(sections.isVisible());

        // Submission: 20 of 25 answered.
        click(toolbar.Label8);
        // 18 choice questions plus the two worked sections make 20 answered, and 5 are left. The
        // captions carry a leading blank.
        Form15 &progress = t.forms().get<Form15>();
        QVERIFY(progress.isVisible());
        QCOMPARE(progress.Label21->caption(), QStringLiteral(" 20"));
        QCOMPARE(progress.Label24->caption(), QStringLiteral(" 5"));
        QCOMPARE(progress.Label5->caption(), QStringLiteral(" 5"));
        click(progress.Command1);  // 确定
        settle();
        QVERIFY(!t.forms().isLoaded<Form20>());
        QVERIFY(!t.forms().isLoaded<Form15>());

        Form1 &grading = t.forms().get<Form1>();
        QVERIFY(grading.isVisible());
        // For each question, grading shows the key, the learner's letter and a score: empty when
        // skipped, "1" when the letter matches, "0" otherwise. Question 4 was picked wrong and
        // scores "0"; question 5 was right and scores "1".
        for (int k = 1; k <= 20; ++k) {
            QCOMPARE(grading.Text4[k]->text(), items.ItemAnswer[k]);
            QCOMPARE(grading.Text5[k]->text(), chosen[k]);
            const QString score = chosen[k].isEmpty() ? QString() : chosen[k] == items.ItemAnswer[k] ? "1" : "0";
            QCOMPARE(grading.Text3[k]->text(), score);
        }
        QCOMPARE(grading.Text3[4]->text(), QStringLiteral("0"));
        QCOMPARE(grading.Text3[5]->text(), QStringLiteral("1"));
        // Clicking the card cell of item 23 shows that item's stem and answer in the two text
        // boxes.
        click(grading.Label3[23]);
        QCOMPARE(grading.Text1->text(), items.ItemStem[23]);
        QCOMPARE(grading.Text2->text(), items.ItemAnswer[23]);
        QVERIFY(!grading.Text2->text().isEmpty());

        // Leaving the grading returns to a fresh mode chooser, with the first option set. Every
        // examination window and paper loader is unloaded, the question number is back at 0, and
        // the application has not ended.
        click(grading.Command1);  // 退出
        settle();
        Form21 &modes = t.forms().get<Form21>();
        QVERIFY(modes.isVisible());
        QVERIFY(modes.Option1[0]->value());
        for (bool loaded : {t.forms().isLoaded<Form1>(), t.forms().isLoaded<Form15>(), t.forms().isLoaded<Form16>(),
                            t.forms().isLoaded<Form20>(), t.forms().isLoaded<Form19>(), t.forms().isLoaded<Form24>()})
            QVERIFY(!loaded);
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QCOMPARE(t.ended, 0);
    }

    void wholeTrainingRun()
    {
        TestApp t;
        Form70 &welcome = t.forms().show<Form70>();
        click(welcome.Image1);
        click(t.forms().get<Form59>().Command4);
        // With the mode chooser's first option set, Command4 leads to the paper chooser, the way a
        // training run goes.
        click(t.forms().get<Form21>().Command4);
        Form10 &chooser = t.forms().get<Form10>();
        QVERIFY(chooser.isVisible());
        chooser.Combo1->setText(QStringLiteral("第1套"));
        click(chooser.Command2);

        Form16 &sections = t.forms().get<Form16>();
        Form20 &toolbar = t.forms().get<Form20>();
        // In training, the toolbar button reads "退出" instead of "交卷", and the countdown timer is
        // off.
        QCOMPARE(toolbar.Label8->caption(), QStringLiteral("退出"));
        QVERIFY(!toolbar.Timer1->enabled());
        // A reference answer at hand.
        click(sections.Image13[0]);
        // In training, Command4[1] opens Form31 with the reference answer of item 21, the first
        // operation section.
        click(sections.Command4[1]);
        QCOMPARE(t.forms().get<Form31>().Text1->text(), t.app->items.ItemAnswer[21]);
        click(sections.Image16[1]);
        click(sections.Image3);

        Form11 &choice = t.forms().get<Form11>();
        const PaperItems &items = t.app->items;
        // Question 1, first wrong, then right, then its analysis.
        const int right = letterIndex(items.ItemAnswer[1]);
        // (right + 2) % 4 never equals right. For example, a right B (1) makes the pick D (3).
        choose(choice, (right + 2) % 4);
        QCOMPARE(choice.Label5->caption(), QStringLiteral("您的选择不正确，请重新选择！"));
        // The analysis button shows only once the right option is chosen.
        QVERIFY(!choice.Command1->isVisible());
        choose(choice, right);
        QCOMPARE(choice.Label5->caption(), QStringLiteral("恭喜您，选择正确！"));
        click(choice.Command1);
        Form9 &review = t.forms().get<Form9>();
        QVERIFY(review.isVisible());
        // Opened from the analysis button, the review shows the bare answer, a CR LF, and then the
        // explanation.
        QCOMPARE(review.Text1->text(), items.ItemAnswer[1] + QStringLiteral("\r\n") + items.ItemExplanation[1]);
        // On through the card to the last question and past it.
        click(choice.Label3[20]);
        QCOMPARE(review.Text1->text(), QStringLiteral("答案：") + items.ItemAnswer[20] + QStringLiteral("\r\n分析：")
                                           + items.ItemExplanation[20]);
        choose(choice, letterIndex(items.ItemAnswer[20]));
        // A right choice on question 20 hides the review window.
        QVERIFY(!review.isVisible());
        click(choice.Image2[1]);
        // Going on past question 20 brings up the end-of-choices message, and both the first and
        // the last question are marked answered in Form15.
        QCOMPARE(t.messages.asked.last().request.text, QStringLiteral("选择题到此全部完毕！"));
        QVERIFY(t.forms().get<Form15>().isAnswered(1));
        QVERIFY(t.forms().get<Form15>().isAnswered(20));

        // In training, "退出" unloads the sections, choice, toolbar and loader windows, and brings
        // back the paper chooser with the paper still chosen.
        click(toolbar.Label8);  // 退出
        settle();
        for (bool loaded : {t.forms().isLoaded<Form16>(), t.forms().isLoaded<Form11>(), t.forms().isLoaded<Form20>(),
                            t.forms().isLoaded<Form19>(), t.forms().isLoaded<Form24>()})
            QVERIFY(!loaded);
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.Combo1->text(), QStringLiteral("第1套"));
        QCOMPARE(t.ended, 0);
    }

    void noReferenceAnswerStaysInViewIntoAnExamination()
    {
        TestApp t;
        click(t.forms().show<Form21>().Command4);
        // The paper combo is left as it loads, so Command2 starts training on paper 1.
        click(t.forms().get<Form10>().Command2);  // training on 第1套
        Form16 &sections = t.forms().get<Form16>();
        click(sections.Image13[0]);
        click(sections.Command4[1]);
        click(sections.Image16[1]);
        click(sections.Image3);
        Form11 &choice = t.forms().get<Form11>();
        choose(choice, letterIndex(t.app->items.ItemAnswer[1]));
        click(choice.Command1);
        // Both the analysis and the reference answer windows are open before training is left. The
        // test then checks that neither carries over.
        QVERIFY(t.forms().get<Form9>().isVisible());
        QVERIFY(t.forms().get<Form31>().isVisible());
        click(t.forms().get<Form20>().Label8);  // 退出
        // Command1 of the paper chooser goes back to the mode chooser.
        click(t.forms().get<Form10>().Command1);  // 返回 to the mode chooser
        settle();

        // 0.5 falls in the 21st fortieth of [0, 1), so paper 21 is drawn.
        road::start(t, 0.5);
        QVERIFY(t.forms().get<Form16>().isVisible());
        QVERIFY(!t.forms().get<Form9>().isVisible());
        QVERIFY(!t.forms().get<Form31>().isVisible());
        click(t.forms().get<Form16>().Image3);
        // In the examination, the review text opened from the sections window carries no "答案："
        // label.
        QVERIFY(!t.forms().get<Form9>().Text1->text().contains(QStringLiteral("答案：")));
    }
};

QTEST_MAIN(TestExamRoads)
#include "test_exam_roads.moc"
