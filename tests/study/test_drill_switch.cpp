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
    // A Form8 with a current set shows the first-set prompt; without one it shows noSetNotice.
    return drill.currentSet() ? QStringLiteral("请单击“下一题”按钮开始做第一套题") : Form8::noSetNotice();
}
// Opens chapter study, picks a section and presses its drill button. The tests pass modules 4 to
// 6, whose sections lead to Form8.
Form8 &openSecondDrill(TestApp &t, int module, int section)
{
    Form2 &study = openChapterStudy(t);
    chooseSection(study, module, section);
    QTest::mouseClick(study.Command1, Qt::LeftButton);
    return t.forms().get<Form8>();
}

// The four option captions shown before any question is drawn, in A-to-D order.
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
    // Every row of the windows' list boxes is at least a line of the list's
    // font high plus two pixels, so that the characters of neighbouring rows
    // never touch.
    void listRowsLeaveRoomBetweenLines_data()
    {
        // The window column selects which list is tested: chapter study's own, Form6 for module 0,
        // Form8 for module 4, or Form5 or Form7 reached through Form8's type list.
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("section");
        QTest::newRow("chapter study") << "study" << 0 << 0;
        QTest::newRow("chapter study, Excel") << "study" << 4 << 0;
        QTest::newRow("first drill") << "first" << 0 << 1;
        QTest::newRow("second drill") << "second" << 4 << 0;
        QTest::newRow("fill-in drill") << "fill" << 4 << 0;
        QTest::newRow("operation drill") << "operation" << 4 << 0;
    }
    void listRowsLeaveRoomBetweenLines()
    {
        QFETCH(QString, window);
        QFETCH(int, module);
        QFETCH(int, section);
        TestApp t;
        Form2 &study = openChapterStudy(t);
        chooseSection(study, module, section);
        vb::ListBox *list = study.List1;
        // Every window but chapter study is reached by pressing its drill button. Which drill
        // window opens depends on the module chosen.
        if (window != QLatin1String("study")) {
            click(study.Command1);
            if (window == QLatin1String("first")) {
                list = t.forms().get<Form6>().List1;
            } else {
                Form8 &drill = t.forms().get<Form8>();
                list = drill.List1;
                if (window == QLatin1String("fill")) {
                    pick(drill.Combo3, QStringLiteral("填空题"));
                    list = t.forms().get<Form5>().List1;
                } else if (window == QLatin1String("operation")) {
                    pick(drill.Combo3, QStringLiteral("操作题"));
                    list = t.forms().get<Form7>().List1;
                }
            }
        }
        QVERIFY(list->isVisible());
        // Item rectangles only mean something once the window is laid out and on screen.
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        QVERIFY(list->count() >= 1);
        const QFontMetrics metrics(list->font());
        // A line needs the larger of height and lineSpacing. With a height of 17 and a line
        // spacing of 18, each row must be at least 20 pixels high.
        const int line = std::max(metrics.height(), metrics.lineSpacing());
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            // Scrolling first brings the row into view, so visualItemRect measures a laid-out row
            // and not one lying off screen.
            list->scrollToItem(item);
            const QRect r = list->visualItemRect(item);
            QVERIFY2(r.height() >= line + 2,
                     qPrintable(QStringLiteral("%1, row %2: %3 px for a line of %4 px").arg(item->text()).arg(row).arg(r.height()).arg(line)));
            if (row > 0) {
                const QRect previous = list->visualItemRect(list->item(row - 1));
                // Each row's top lies below the previous row's bottom, so neighbouring rows
                // neither overlap nor share a pixel row.
                QVERIFY(previous.bottom() < r.top());
            }
        }
    }

    // Form8's type list by section: every row offers all three types except 6/0, which lacks 操作题.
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
    // A freshly opened Form8 has the title 选择题, that type selected, the start prompt and the
    // placeholder options.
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

    // CurrentQuestionNo is set to 5 first, so the test can see the switch reset it to 0.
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
        // Switching hides Form8 without unloading it, and loads neither the operation window nor
        // the first multiple-choice window.
        QVERIFY(t.forms().isLoaded<Form8>() && !drill.isVisible());
        QVERIFY(!t.forms().isLoaded<Form7>());
        QVERIFY(!t.forms().isLoaded<Form6>());

        pick(fill.Combo3, QStringLiteral("填空题"));  // its own type
        QVERIFY(fill.isVisible());

        // Back to multiple choice: the hidden Form8 shows again, reset to its start prompt and
        // placeholders, and Form6 is still not loaded.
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

    // Unlike the fill-in switch, the operation switch keeps CurrentQuestionNo, here 3.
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
        // Picking 填空题 in Form8 unloads the hidden operation window, so the next operation pick
        // builds a fresh one.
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

        // From the operation window, 选择题 shows Form8 again, unloads the fill-in window and resets
        // the question number.
        pick(fresh.Combo3, QStringLiteral("选择题"));
        settle();
        QVERIFY(drill.isVisible());
        QVERIFY(!t.forms().isLoaded<Form5>());
        QCOMPARE(t.app->CurrentQuestionNo, 0);
    }

    // Section 6/1 offers 操作题 but has no task set. The operation window still opens, with an empty
    // list and the section caption.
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

    // Each drill window has its own return button: Command5 on Form8, Command3 on Form5 and
    // Command8 on Form7. Each return unloads its own window, and chapter study keeps module 4
    // ticked and row 1 selected.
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
