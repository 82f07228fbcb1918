// The examination under real message boxes, which wait in an event loop of
// their own until a timer answers them: the clock runs out while a box of the
// operation-section window or the start's examinee-folder box is open, a
// window is unloaded under its own box, and the whole examination is sat
// through the accessibility interface alone.
#include "exam_road.h"

#include "exam/answered_mark.h"
#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form15_answer_progress.h"
#include "exam/form16_operation_sections.h"
#include "exam/form17_warning.h"
#include "exam/form1_grading.h"
#include "exam/form20_toolbar.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QPointer>

namespace {

// The first accessible object below `root` (depth first) with this name.
QAccessibleInterface *findByName(QAccessibleInterface *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->text(QAccessible::Name) == name && !root->state().invisible)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface *found = findByName(root->child(i), name))
            return found;
    }
    return nullptr;
}

// What a screen reader does: find the control by its name in the window and
// run its action.
void act(QWidget *window, const QString &name, const QString &action)
{
    QAccessibleInterface *iface = findByName(QAccessible::queryAccessibleInterface(window), name);
    QVERIFY2(iface, qPrintable(name));
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY2(actions, qPrintable(name));
    QVERIFY2(actions->actionNames().contains(action), qPrintable(name + QLatin1Char(' ') + action));
    actions->doAction(action);
}

void press(QWidget *window, const QString &name)
{
    act(window, name, QAccessibleActionInterface::pressAction());
}

void toggle(QWidget *window, const QString &name)
{
    act(window, name, QAccessibleActionInterface::toggleAction());
}

} // namespace

class TestExamBoxes : public QObject {
    Q_OBJECT
private slots:
    void timeRunsOutWhileABoxOfTheSectionsIsOpen_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("expectedBox");
        QTest::newRow("examinee folder missing") << "folder" << "考生文件夹";
        QTest::newRow("no word processor") << "word" << "Word";
        QTest::newRow("no spreadsheet") << "excel" << "Excel";
        QTest::newRow("no presentation program") << "powerpoint" << "PowerPoint";
        QTest::newRow("no browser") << "browser" << "网页";
    }
    void timeRunsOutWhileABoxOfTheSectionsIsOpen()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, expectedBox);
        TestApp t;
        road::start(t, 0.26);
        settle();
        Forms &forms = t.forms();
        QPointer<Form16> sections = &forms.get<Form16>();
        Form20 &toolbar = forms.get<Form20>();
        QVERIFY(sections->isVisible());
        toolbar.Timer1->setEnabled(false);
        toolbar.Timer2->setEnabled(false);
        toolbar.ClockMinutes = 1;  // the next minute is the last

        t.messages.asked.clear();
        t.messages.real = true;
        t.office.installed = false;
        t.desktop.works = false;
        QVERIFY(QDir(t.driveRoot.path() + QStringLiteral("/wexam/15010001")).removeRecursively());
        // Inside the box's loop the minute timer fires, as the clock would.
        t.messages.whileOpen.push_back([&] { vb::runHandler(toolbar.Timer1, toolbar.Timer1->onTimer); });

        vb::ClickArea *area = trigger == QLatin1String("folder")   ? sections->Image5[0]
                              : trigger == QLatin1String("word")   ? sections->Image10[0]
                              : trigger == QLatin1String("excel")  ? sections->Image11[1]
                              : trigger == QLatin1String("powerpoint") ? sections->Image12[2]
                                                                   : sections->Image4[3];
        QTest::mouseClick(area, Qt::LeftButton);

        QCOMPARE(t.messages.realBoxes, 2);
        QCOMPARE(t.messages.asked.size(), 2);
        QVERIFY2(t.messages.asked[0].request.text.contains(expectedBox), qPrintable(t.messages.asked[0].request.text));
        QCOMPARE(t.messages.asked[1].request.text, QStringLiteral("时间已到，考试结束！"));
        // The time-up box was answered; the section's box closed with its window.
        QCOMPARE(t.messages.closedUnanswered(), 1);
        QVERIFY(!anyBoxOpen());
        QVERIFY(!forms.isLoaded<Form16>());
        settle();
        QVERIFY(sections.isNull());  // destroyed once the handler returned, not inside the box
        Form15 &progress = forms.get<Form15>();
        QVERIFY(progress.isVisible());
        // The handler of the unloaded window stopped after its box: no section marked.
        QVERIFY(!progress.isAnswered(21));
        QCOMPARE(t.ended, 0);
    }

    // The start reports an examinee folder it could not prepare in a box; the
    // clock runs out while that box is up. Time-up ends the examination, and
    // nothing of the start comes back afterwards.
    void timeRunsOutWhileTheStartsFolderBoxIsOpen()
    {
        TestApp t;
        Forms &forms = t.forms();
        QVERIFY(QDir().mkpath(t.driveRoot.path() + QStringLiteral("/wexam")));
        QFile file(t.driveRoot.path() + QStringLiteral("/wexam/15010001"));  // a file where the folder belongs
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Form14 &instructions = road::instructions(t, 0.26);
        QPointer<Form14> guard = &instructions;
        click(instructions.Check1);

        t.messages.asked.clear();
        t.messages.real = true;
        // Inside the folder box's loop the clock reaches its last minute.
        t.messages.whileOpen.push_back([&] {
            Form20 &toolbar = forms.get<Form20>();
            toolbar.Timer1->setEnabled(false);
            toolbar.Timer2->setEnabled(false);
            toolbar.ClockMinutes = 1;
            vb::runHandler(toolbar.Timer1, toolbar.Timer1->onTimer);
        });
        click(instructions.Image3);

        QCOMPARE(t.messages.realBoxes, 2);
        QCOMPARE(t.messages.asked.size(), 2);
        QVERIFY2(t.messages.asked[0].request.text.contains(QStringLiteral("无法使用：这里有一个同名的文件，不是文件夹")),
                 qPrintable(t.messages.asked[0].request.text));
        QCOMPARE(t.messages.asked[0].parent, static_cast<QWidget *>(&instructions));  // the box has an owner
        QCOMPARE(t.messages.asked[1].request.text, QStringLiteral("时间已到，考试结束！"));
        QVERIFY(!anyBoxOpen());

        auto examinationStaysOver = [&] {
            // The progress window of time-up stays in front, without "取消".
            Form15 &progress = forms.get<Form15>();
            QVERIFY(progress.isVisible());
            QVERIFY(!progress.Command2->isVisible());
            // No sections window, no multiple-choice window, no warning, no instructions.
            QVERIFY(!forms.isLoaded<Form16>() || !forms.get<Form16>().isVisible());
            QVERIFY(!forms.isLoaded<Form11>() || !forms.get<Form11>().isVisible());
            QVERIFY(!forms.isLoaded<Form17>());
            QVERIFY(!forms.isLoaded<Form14>());
            QVERIFY(guard.isNull() || !guard->isVisible());
            // The toolbar keeps the clock where time ran out.
            Form20 &toolbar = forms.get<Form20>();
            QCOMPARE(toolbar.Label5->caption(), QStringLiteral("0"));
            QCOMPARE(t.ended, 0);
        };
        examinationStaysOver();
        if (QTest::currentTestFailed())
            return;
        settle();
        examinationStaysOver();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(guard.isNull());  // destroyed once the start's handler returned
    }

    // While the time-up box waits, a screen reader presses the progress
    // window's "确定": the submission ends the examination, the time-up box
    // closes unanswered, and time-up's steps still run.
    void theSubmissionIsConfirmedWhileTheTimeUpBoxIsUp()
    {
        TestApp t;
        Forms &forms = t.forms();
        Form20 &toolbar = road::examination(t, 0.26);
        Form16 &sections = forms.get<Form16>();
        click(sections.Image3);  // 开始作答
        Form11 &choice = forms.get<Form11>();
        click(choice.Option1[1]);
        click(choice.Image3);  // 结束选择题: the sections are in front again
        QVERIFY(sections.isVisible());
        QCOMPARE(forms.get<Form1>().Text5[1]->text(), QStringLiteral("B"));
        click(toolbar.Label8);  // 交卷
        Form15 &progress = forms.get<Form15>();
        QVERIFY(progress.isVisible());

        t.messages.asked.clear();
        t.messages.real = true;
        t.messages.whileOpen.push_back([&] {
            press(&progress, QStringLiteral("确定"));
            QTRY_VERIFY(!forms.isLoaded<Form20>());  // the press lands a moment later
        });
        road::timeRunsOut(toolbar);

        QCOMPARE(t.messages.realBoxes, 1);
        QCOMPARE(t.messages.asked[0].request.text, QStringLiteral("时间已到，考试结束！"));
        QCOMPARE(t.messages.closedUnanswered(), 1);
        QVERIFY(!anyBoxOpen());
        settle();
        // The grading is in front; the toolbar, the progress window and the
        // operation sections are gone, and nothing brings the sections back.
        Form1 &grading = forms.get<Form1>();
        QVERIFY(grading.isVisible());
        QVERIFY(!forms.isLoaded<Form20>());
        QVERIFY(!forms.isLoaded<Form15>());
        QVERIFY(!forms.isLoaded<Form16>());
        QVERIFY(!forms.isLoaded<Form14>());
        // The multiple-choice window, opened again, takes no answer.
        Form11 &again = forms.get<Form11>();
        again.Label3_Click(2);
        QVERIFY(!again.Option1[0]->isEnabled());
        again.Option1[0]->setValue(true);
        QCOMPARE(grading.Text5[1]->text(), QStringLiteral("B"));
        QVERIFY(grading.Text5[2]->text().isEmpty());
        QCOMPARE(t.ended, 0);
    }

    void aWindowUnloadedUnderItsOwnBoxStopsItsHandler()
    {
        TestApp t;
        Form12 &login = road::login(t);
        QPointer<Form12> guard = &login;
        t.messages.real = true;
        t.messages.answers.push_back(MsgAnswer::Yes);
        t.messages.whileOpen.push_back([&] { t.forms().unload<Form12>(); });
        QTest::mouseClick(login.Image5, Qt::LeftButton);
        QCOMPARE(t.messages.realBoxes, 1);
        // The box closed with its window, before its timer could answer it.
        QCOMPARE(t.messages.closedUnanswered(), 1);
        QVERIFY(!anyBoxOpen());
        // The confirmation was never given: the examinee window stays hidden.
        QVERIFY(!t.forms().isLoaded<Form13>() || !t.forms().get<Form13>().isVisible());
        settle();
        QVERIFY(guard.isNull());
    }

    void theToolbarStaysWhenTheWindowManagerAsksItToClose()
    {
        TestApp t;
        road::start(t, 0.26);
        settle();
        Form20 &toolbar = t.forms().get<Form20>();
        QVERIFY(toolbar.isVisible());
        QCOMPARE(toolbar.accessibleName(), QStringLiteral("考试工具栏"));
        toolbar.close();  // Alt+F4
        settle();
        QVERIFY(t.forms().isLoaded<Form20>());
        QVERIFY(toolbar.isVisible());
    }

    void aScreenReaderUserSitsAWholeExamination()
    {
        TestApp t;
        Forms &forms = t.forms();
        Form21 &mode = forms.show<Form21>();
        toggle(&mode, mode.Option1[1]->text());
        QVERIFY(mode.Option1[1]->value());
        press(&mode, mode.Command4->text());
        QTRY_VERIFY(forms.isLoaded<Form12>() && forms.get<Form12>().isVisible());

        Form12 &login = forms.get<Form12>();
        QVERIFY(findByName(QAccessible::queryAccessibleInterface(&login), QStringLiteral("准考证号")));
        t.messages.answers.push_back(MsgAnswer::Yes);
        press(&login, QStringLiteral("下一步"));
        Form13 &examinee = forms.get<Form13>();
        QVERIFY(examinee.isVisible());
        press(&examinee, QStringLiteral("下一步"));

        Form14 &instructions = forms.get<Form14>();
        QVERIFY(instructions.isVisible());
        t.random.values.push_back(0.26);
        QTRY_COMPARE(forms.get<Form10>().Combo1->text(), QStringLiteral("第11套"));  // the draw's own timer
        toggle(&instructions, QStringLiteral("已阅读"));
        press(&instructions, QStringLiteral("开始考试"));
        settle();

        Form16 &sections = forms.get<Form16>();
        QVERIFY(sections.isVisible());
        press(&sections, QStringLiteral("开始作答"));
        Form11 &choice = forms.get<Form11>();
        QVERIFY(choice.isVisible());
        QCOMPARE(t.app->CurrentQuestionNo, 1);
        toggle(&choice, choice.Option1[0]->text());

        // The tick is recorded like a click: answer card, progress and grading row.
        QVERIFY(hasAnsweredMark(choice.Label3[1]));
        QVERIFY(forms.get<Form15>().isAnswered(1));
        QCOMPARE(forms.get<Form1>().Text5[1]->text(), QStringLiteral("A"));

        press(&choice, QStringLiteral("下一题"));
        QCOMPARE(t.app->CurrentQuestionNo, 2);
        toggle(&choice, choice.Option1[1]->text());
        press(&choice, QStringLiteral("结束选择题"));

        Form20 &toolbar = forms.get<Form20>();
        press(&toolbar, QStringLiteral("交卷"));
        Form15 &progress = forms.get<Form15>();
        QVERIFY(progress.isVisible());
        QCOMPARE(progress.Label21->caption(), QStringLiteral(" 2"));
        press(&progress, QStringLiteral("确定"));
        QTRY_VERIFY(forms.isLoaded<Form1>() && forms.get<Form1>().isVisible());
        Form1 &grading = forms.get<Form1>();
        QAccessibleInterface *answer =
            findByName(QAccessible::queryAccessibleInterface(&grading), QStringLiteral("第2题考生答案"));
        QVERIFY(answer);
        QCOMPARE(grading.Text5[2]->text(), QStringLiteral("B"));
        press(&grading, QStringLiteral("2"));
        QVERIFY(!grading.Text1->text().trimmed().isEmpty());
    }
};

QTEST_MAIN(TestExamBoxes)
#include "test_exam_boxes.moc"
