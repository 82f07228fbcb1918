// The end of an examination, by time-up or by submission: the multiple-choice
// window stays readable but takes no answer, however the tick comes, no window
// brings the operation sections back, and the grading shows what was answered
// before the end.
#include "exam_road.h"

#include "exam/answered_mark.h"
#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form15_answer_progress.h"
#include "exam/form16_operation_sections.h"

#include <QAccessible>

namespace {

// Opens the multiple-choice section from the operation-section window.
Form11 &openChoices(TestApp &t)
{
    Form16 &sections = t.forms().get<Form16>();
    click(sections.Image3);  // 开始作答
    return t.forms().get<Form11>();
}

// Every way an option can be ticked: the mouse, a screen reader's toggle and
// press, and the runtime's own setting of the value.
void tryEveryTick(vb::OptionButton *option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(option);
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    option->setValue(true);
}

// The options show disabled and a tick of each records nothing for the
// question on display: no answer-card mark, no progress mark, no grading row.
void noAnswerTaken(TestApp &t, Form11 &choice, const QList<QStringList> &rowsBefore)
{
    const int k = choice.Label2->caption().toInt();
    QVERIFY(k >= 1 && k <= 20);
    const bool markedBefore = hasAnsweredMark(choice.Label3[k]);
    for (vb::OptionButton *option : choice.Option1) {
        QVERIFY(option->isVisible());
        QVERIFY(!option->isEnabled());
        tryEveryTick(option);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(hasAnsweredMark(choice.Label3[k]), markedBefore);
    if (t.forms().isLoaded<Form15>())
        QCOMPARE(t.forms().get<Form15>().isAnswered(k), markedBefore);
    QCOMPARE(road::gradingRow(t, k), rowsBefore[k - 1]);
}

// The twenty multiple-choice rows of the grading window as they read.
QList<QStringList> gradingRows(TestApp &t)
{
    QList<QStringList> rows;
    for (int k = 1; k <= 20; ++k)
        rows.append(road::gradingRow(t, k));
    return rows;
}

// Only question 1 is answered, with "B": its row holds the answer and a
// score, the others their key alone.
void onlyFirstAnswered(const QList<QStringList> &rows)
{
    QCOMPARE(rows[0][0], QStringLiteral("B"));
    QCOMPARE(rows[0][2], rows[0][1] == QStringLiteral("B") ? QStringLiteral("1") : QStringLiteral("0"));
    for (int k = 2; k <= 20; ++k) {
        QVERIFY(rows[k - 1][0].isEmpty());
        QVERIFY(!rows[k - 1][1].isEmpty());
        QVERIFY(rows[k - 1][2].isEmpty());
    }
}

} // namespace

class TestExamEnd : public QObject {
    Q_OBJECT
private slots:
    // Time runs out with the multiple-choice window open after one answer.
    void timeUpWithTheChoiceWindowOpen()
    {
        TestApp t;
        Forms &forms = t.forms();
        Form20 &toolbar = road::examination(t);
        Form11 &choice = openChoices(t);
        QVERIFY(choice.isVisible());
        click(choice.Option1[1]);
        const QList<QStringList> rows = gradingRows(t);
        onlyFirstAnswered(rows);
        if (QTest::currentTestFailed())
            return;
        click(choice.Image2[1]);  // 下一题
        QCOMPARE(choice.Label4->caption(), QStringLiteral("2/20"));

        road::timeRunsOut(toolbar);
        Form15 &progress = forms.get<Form15>();
        QVERIFY(progress.isVisible());
        QCOMPARE(progress.Label21->caption(), QStringLiteral(" 1"));
        QVERIFY(!forms.isLoaded<Form16>());

        // Still readable, and moving on works; no option takes an answer.
        QVERIFY(choice.isVisible());
        noAnswerTaken(t, choice, rows);
        if (QTest::currentTestFailed())
            return;
        click(choice.Image2[1]);
        QCOMPARE(choice.Label4->caption(), QStringLiteral("3/20"));
        QCOMPARE(choice.Text1->text(), t.app->items.ItemStem[3]);
        noAnswerTaken(t, choice, rows);
        if (QTest::currentTestFailed())
            return;
        click(choice.Label3[1]);
        QCOMPARE(choice.Label4->caption(), QStringLiteral("1/20"));
        noAnswerTaken(t, choice, rows);
        if (QTest::currentTestFailed())
            return;

        // Neither the toolbar's hide label nor "结束选择题" brings the sections back.
        for (int i = 0; i < 2; ++i)
            click(toolbar.Label6);
        QVERIFY(!forms.isLoaded<Form16>());
        click(choice.Image3);
        settle();
        QVERIFY(!forms.isLoaded<Form11>());
        QVERIFY(!forms.isLoaded<Form16>());

        // The grading shows the one answer given before the end.
        QVERIFY(progress.isVisible());
        click(progress.Command1);
        QVERIFY(forms.get<Form1>().isVisible());
        QCOMPARE(gradingRows(t), rows);
    }

    // After the submission the multiple-choice window stays beside the
    // grading window, but a tick no longer rewrites a grading row.
    void submissionWithTheChoiceWindowOpen()
    {
        TestApp t;
        Forms &forms = t.forms();
        Form20 &toolbar = road::examination(t);
        Form11 &choice = openChoices(t);
        click(choice.Option1[1]);
        const QList<QStringList> rows = gradingRows(t);
        onlyFirstAnswered(rows);
        if (QTest::currentTestFailed())
            return;

        click(toolbar.Label8);  // 交卷
        Form15 &progress = forms.get<Form15>();
        QCOMPARE(progress.Label21->caption(), QStringLiteral(" 1"));
        click(progress.Command1);  // 确定
        settle();
        QVERIFY(forms.get<Form1>().isVisible());
        QVERIFY(!forms.isLoaded<Form20>());
        QVERIFY(choice.isVisible());

        noAnswerTaken(t, choice, rows);
        if (QTest::currentTestFailed())
            return;
        click(choice.Image2[1]);
        noAnswerTaken(t, choice, rows);
        if (QTest::currentTestFailed())
            return;

        // "结束选择题" closes the window and brings no operation sections.
        click(choice.Image3);
        settle();
        QVERIFY(!forms.isLoaded<Form11>());
        QVERIFY(!forms.isLoaded<Form16>() || !forms.get<Form16>().isVisible());
        QCOMPARE(gradingRows(t), rows);
    }

    // Submitted with the operation sections in front: they stay in view, but
    // "开始作答" opens no multiple-choice window and "考生文件夹" marks nothing.
    void submissionWithTheSectionsInFront()
    {
        TestApp t;
        Forms &forms = t.forms();
        Form20 &toolbar = road::examination(t);
        Form16 &sections = forms.get<Form16>();
        QVERIFY(sections.isVisible());
        click(toolbar.Label8);
        click(forms.get<Form15>().Command1);
        settle();
        QVERIFY(forms.get<Form1>().isVisible());
        QVERIFY(!forms.isLoaded<Form15>());

        click(sections.Image3);
        settle();
        QVERIFY(!forms.isLoaded<Form11>() || !forms.get<Form11>().isVisible());
        QVERIFY(sections.isVisible());

        click(sections.Image5[0]);
        QCOMPARE(t.desktop.folders.size(), 1);  // the folder still opens
        QVERIFY(!forms.isLoaded<Form15>());
        for (const QStringList &row : gradingRows(t))
            QVERIFY(row[0].isEmpty() && row[2].isEmpty());
    }

    // The end lasts until the next run: an examination or a training run
    // after an ended examination takes answers again.
    void theNextRunTakesAnswersAgain_data()
    {
        QTest::addColumn<bool>("training");
        QTest::newRow("examination") << false;
        QTest::newRow("training") << true;
    }
    void theNextRunTakesAnswersAgain()
    {
        QFETCH(bool, training);
        TestApp t;
        Forms &forms = t.forms();
        road::timeRunsOut(road::examination(t));
        click(forms.get<Form15>().Command1);
        settle();
        click(forms.get<Form1>().Command1);  // 退出, back to the mode chooser
        settle();

        if (training) {
            click(forms.get<Form21>().Command4);
            click(forms.get<Form10>().Command2);  // training on 第1套
        } else {
            road::examination(t, 0.5);
        }
        Form11 &choice = openChoices(t);
        QVERIFY(choice.Option1[2]->isEnabled());
        click(choice.Option1[2]);
        QCOMPARE(road::gradingRow(t, 1)[0], QStringLiteral("C"));
        QVERIFY(forms.get<Form15>().isAnswered(1));
        if (training) {
            // Training keeps its ways: the progress window's "确定" ends nothing.
            click(forms.get<Form20>().Label2);
            click(forms.get<Form15>().Command1);
            settle();
            click(choice.Option1[3]);
            QCOMPARE(road::gradingRow(t, 1)[0], QStringLiteral("D"));
        }
        click(choice.Image3);
        QVERIFY(forms.get<Form16>().isVisible());
    }
};

QTEST_MAIN(TestExamEnd)
#include "test_exam_end.moc"
