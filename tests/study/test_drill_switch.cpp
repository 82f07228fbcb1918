// The drill-type switch between the second multiple-choice window, the
// fill-in window and the operation window: which window shows, which keep
// their state hidden and which are discarded.
#include "study_clicks.h"

#include "study/form5_fill_drill.h"
#include "study/form6_choice_drill.h"
#include "study/form7_operation_drill.h"
#include "study/form8_choice_drill.h"

namespace {
// The start prompt of the second window, or its notice for a section without a set.
QString startPromptOf(const Form8 &drill)
{
    return drill.currentSet() ? QStringLiteral("请单击“下一题”按钮开始做第一套题") : Form8::noSetNotice();
}
Form8 &openSecondDrill(TestApp &t, int module, int section)
{
    Form2 &study = openChapterStudy(t);
    chooseSection(study, module, section);
    QTest::mouseClick(study.Command1, Qt::LeftButton);
    return t.forms().get<Form8>();
}

QStringList placeholders()
{
    return {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
}

QStringList optionCaptions(const Form8 &drill)
{
    QStringList captions;
    for (const vb::OptionButton *option : drill.Optbutton)
        captions << option->text();
    return captions;
}
} // namespace

class TestDrillSwitch : public QObject {
    Q_OBJECT
private slots:
    void typesOfTheSecondWindow_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("types");
        const QStringList all = {"选择题", "填空题", "操作题"};
        QTest::newRow("4/0") << 4 << 0 << all;
        QTest::newRow("5/7") << 5 << 7 << all;
        QTest::newRow("6/0") << 6 << 0 << QStringList{"选择题", "填空题"};
        QTest::newRow("6/1") << 6 << 1 << all;
        QTest::newRow("6/2") << 6 << 2 << all;
    }
    void typesOfTheSecondWindow()
    {
        QFETCH(int, module);
        QFETCH(int, section);
        QFETCH(QStringList, types);
        TestApp t;
        Form8 &drill = openSecondDrill(t, module, section);
        QCOMPARE(drill.windowTitle(), QStringLiteral("选择题"));
        QCOMPARE(itemsOf(drill.Combo3), types);
        QCOMPARE(drill.Combo3->text(), QStringLiteral("选择题"));
        QCOMPARE(drill.Label1->caption(), startPromptOf(drill));
        QCOMPARE(optionCaptions(drill), placeholders());
    }

    void fillInFromTheSecondWindowAndBack()
    {
        TestApp t;
        Form8 &drill = openSecondDrill(t, 4, 3);
        t.app->CurrentQuestionNo = 5;
        pick(drill.Combo3, QStringLiteral("填空题"));
        Form5 &fill = t.forms().get<Form5>();
        QVERIFY(fill.isVisible());
        QCOMPARE(fill.windowTitle(), QStringLiteral("填空题"));
        QCOMPARE(fill.Label6->caption(), QStringLiteral("Excel 2010的使用"));
        QCOMPARE(fill.Label3->caption(), QStringLiteral("公式与函数"));
        // The section has no fill-in group of its own, and the prompt says so.
        QCOMPARE(fill.Label2->caption(), Form5::noGroupNotice());
        QCOMPARE(fill.Label2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(fill.Combo3->text(), QStringLiteral("填空题"));
        QCOMPARE(itemsOf(fill.Combo3), (QStringList{"选择题", "填空题", "操作题"}));
        QCOMPARE(itemsOf(fill.List1), QStringList{"共一套"});
        QCOMPARE(fill.List1->listIndex(), 0);
        QCOMPARE(fill.Text1->text(), QString());
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QVERIFY(t.forms().isLoaded<Form8>() && !drill.isVisible());
        QVERIFY(!t.forms().isLoaded<Form7>());
        QVERIFY(!t.forms().isLoaded<Form6>());

        pick(fill.Combo3, QStringLiteral("填空题"));  // its own type
        QVERIFY(fill.isVisible());

        pick(fill.Combo3, QStringLiteral("选择题"));
        QVERIFY(drill.isVisible());
        QVERIFY(!fill.isVisible());
        QCOMPARE(drill.Label3->caption(), QStringLiteral("Excel 2010的使用"));
        QCOMPARE(drill.Label4->caption(), QStringLiteral("公式与函数"));
        QCOMPARE(drill.Combo3->text(), QStringLiteral("选择题"));
        QCOMPARE(drill.Label1->caption(), startPromptOf(drill));
        QCOMPARE(optionCaptions(drill), placeholders());
        QVERIFY(!t.forms().isLoaded<Form6>());
    }

    void operationTasksFromEachWindow()
    {
        TestApp t;
        Form8 &drill = openSecondDrill(t, 5, 4);
        t.app->CurrentQuestionNo = 3;
        pick(drill.Combo3, QStringLiteral("操作题"));
        Form7 &tasks = t.forms().get<Form7>();
        QVERIFY(tasks.isVisible());
        QCOMPARE(tasks.windowTitle(), QStringLiteral("操作题"));
        QCOMPARE(tasks.Label5->caption(), QStringLiteral("PowerPoint 2010的使用"));
        QCOMPARE(tasks.Label4->caption(), QStringLiteral("插入图片、形状和艺术字"));
        QCOMPARE(tasks.Combo3->text(), QStringLiteral("操作题"));
        QCOMPARE(tasks.List1->listIndex(), 0);
        QCOMPARE(t.app->CurrentQuestionNo, 3);
        QVERIFY(!drill.isVisible());

        // Back to multiple choice, then fill-in, then on to the operation tasks from there.
        pick(tasks.Combo3, QStringLiteral("选择题"));
        QVERIFY(drill.isVisible());
        QVERIFY(t.forms().isLoaded<Form7>() && !tasks.isVisible());
        pick(drill.Combo3, QStringLiteral("填空题"));
        QVERIFY(!t.forms().isLoaded<Form7>());
        Form5 &fill = t.forms().get<Form5>();
        pick(fill.Combo3, QStringLiteral("操作题"));
        Form7 &fresh = t.forms().get<Form7>();
        QVERIFY(fresh.isVisible());
        QCOMPARE(fresh.Label5->caption(), QStringLiteral("PowerPoint 2010的使用"));
        QCOMPARE(fresh.Label4->caption(), QStringLiteral("插入图片、形状和艺术字"));
        QVERIFY(!fill.isVisible() && t.forms().isLoaded<Form5>());
        QVERIFY(!drill.isVisible());
        // The fill-in window's switch hides the first multiple-choice window too, which loads it, hidden.
        QVERIFY(t.forms().isLoaded<Form6>() && !t.forms().get<Form6>().isVisible());

        pick(fresh.Combo3, QStringLiteral("选择题"));
        settle();
        QVERIFY(drill.isVisible());
        QVERIFY(!t.forms().isLoaded<Form5>());
        QCOMPARE(t.app->CurrentQuestionNo, 0);
    }

    void internetBasicsHasNoTaskSet()
    {
        TestApp t;
        Form8 &drill = openSecondDrill(t, 6, 1);
        pick(drill.Combo3, QStringLiteral("操作题"));
        Form7 &tasks = t.forms().get<Form7>();
        QVERIFY(tasks.isVisible());
        QCOMPARE(tasks.List1->count(), 0);
        QCOMPARE(tasks.Label4->caption(), QStringLiteral("因特网基础"));
    }

    void returnFromEveryWindowShowsChapterStudy()
    {
        TestApp t;
        Form8 &drill = openSecondDrill(t, 4, 1);
        click(drill.Command5);
        settle();
        Form2 &study = t.forms().get<Form2>();
        QVERIFY(study.isVisible());
        QVERIFY(!t.forms().isLoaded<Form8>());
        QCOMPARE(study.List1->listIndex(), 1);

        click(study.Command1);
        pick(t.forms().get<Form8>().Combo3, QStringLiteral("填空题"));
        click(t.forms().get<Form5>().Command3);
        settle();
        QVERIFY(study.isVisible());
        QVERIFY(!t.forms().isLoaded<Form5>());

        click(study.Command1);
        pick(t.forms().get<Form8>().Combo3, QStringLiteral("操作题"));
        click(t.forms().get<Form7>().Command8);
        settle();
        QVERIFY(study.isVisible());
        QVERIFY(!t.forms().isLoaded<Form7>());
        QCOMPARE(study.tickedModule(), 4);
        QCOMPARE(study.List1->listIndex(), 1);
    }
};

QTEST_MAIN(TestDrillSwitch)
#include "test_drill_switch.moc"
