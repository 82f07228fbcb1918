// The examination road as a learner clicks it: from the main menu through the
// mode chooser, login, confirmation and instructions to the running
// examination, its submission and the answer-progress window.
#include "exam_road.h"

#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form15_answer_progress.h"
#include "exam/form16_operation_sections.h"
#include "exam/form1_grading.h"
#include "exam/form20_toolbar.h"
#include "shell/form59_main_menu.h"
#include "shell/form70_welcome.h"

#include <set>


class TestExamRoad : public QObject {
    Q_OBJECT
private slots:
    // Round after round, the windows share one icon and a window's drawing is
    // rendered once and kept: nothing piles up in the pixmap cache.
    void repeatedRunsShareTheirIconAndDrawings()
    {
        std::set<qint64> icons;
        QList<qint64> confirmation;
        for (int round = 0; round < 3; ++round) {
            TestApp t;
            road::start(t, 0.26);
            settle();
            for (Form *form : t.forms().loaded())
                icons.insert(form->windowIcon().cacheKey());
            Form13 &examinee = t.forms().get<Form13>();  // loaded again for this round
            confirmation << examinee.Image1->rendered().cacheKey();
            QVERIFY(!examinee.Image1->rendered().isNull());
        }
        QCOMPARE(int(icons.size()), 1);
        QCOMPARE(confirmation[1], confirmation[0]);
        QCOMPARE(confirmation[2], confirmation[0]);
    }

    void fromTheMainMenuToTheAnswerProgress()
    {
        TestApp t;
        Forms &forms = t.forms();
        click(forms.show<Form70>().Image1);
        Form59 &menu = forms.get<Form59>();
        click(menu.Command4);
        Form21 &mode = forms.get<Form21>();
        QVERIFY(mode.isVisible());
        click(mode.Option1[1]);
        QCOMPARE(mode.Label2->caption(),
                 QStringLiteral("完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。"));
        click(mode.Command4);

        Form12 &login = forms.get<Form12>();
        QVERIFY(login.isVisible());
        QVERIFY(!mode.isVisible());
        t.messages.answers.push_back(MsgAnswer::Yes);
        click(login.Image5);

        Form13 &examinee = forms.get<Form13>();
        QVERIFY(examinee.isVisible());
        QVERIFY(!login.isVisible());
        click(examinee.Image4);
        QVERIFY(!forms.isLoaded<Form13>());

        Form14 &instructions = forms.get<Form14>();
        QVERIFY(instructions.isVisible());
        t.random.values.push_back(0.26);  // paper 11
        instructions.Timer1_Timer();      // about 100 ms after the window came
        QCOMPARE(forms.get<Form10>().Combo1->text(), QStringLiteral("第11套"));
        QVERIFY(!forms.get<Form10>().isVisible());
        click(instructions.Check1);
        click(instructions.Image3);
        settle();

        Form20 &toolbar = forms.get<Form20>();
        Form16 &sections = forms.get<Form16>();
        QVERIFY(toolbar.isVisible());
        QVERIFY(sections.isVisible());
        QVERIFY(!forms.isLoaded<Form14>());
        QCOMPARE(sections.Text[1]->text(), t.app->items.ItemStem[21]);
        QVERIFY(!t.app->items.ItemStem[21].isEmpty());

        // A minute passes on the clock; the learner opens the examinee folder.
        toolbar.Timer1->setEnabled(false);
        toolbar.Timer2->setEnabled(false);
        for (int s = 1; s <= 63; ++s) {
            toolbar.Timer2_Timer();
            if (s == 63)
                toolbar.Timer1_Timer();
        }
        QCOMPARE(toolbar.Label5->caption() + toolbar.Label4->caption() + toolbar.Label3->caption(),
                 QStringLiteral("88:57"));
        click(toolbar.Label1);
        QCOMPARE(t.desktop.folders.size(), 1);

        // An answer marks its cell (as the answer recording does).
        forms.get<Form15>().markAnswered(1);
        click(toolbar.Label8);
        Form15 &progress = forms.get<Form15>();
        QVERIFY(progress.isVisible());
        QCOMPARE(progress.Label21->caption(), QStringLiteral(" 1"));
        QCOMPARE(progress.Label5->caption(), QStringLiteral(" 24"));
        click(progress.Command1);
        QVERIFY(forms.get<Form1>().isVisible());
        QVERIFY(!forms.isLoaded<Form20>());
        QVERIFY(!forms.isLoaded<Form15>());
        settle();
        QCOMPARE(t.ended, 0);
    }
};

QTEST_MAIN(TestExamRoad)
#include "test_exam_road.moc"
