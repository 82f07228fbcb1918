// The examination toolbar: its clock to the second, the five-minute warning,
// time-up, its labels, the submission through the answer-progress window and
// the training exit.
#include "exam_road.h"

#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form15_answer_progress.h"
#include "exam/form16_operation_sections.h"
#include "exam/form17_warning.h"
#include "exam/form1_grading.h"
#include "exam/form20_toolbar.h"
#include "papers/form19_operation_loader.h"
#include "papers/form22_operation_loader.h"
#include "papers/form23_choice_loader.h"
#include "papers/form24_choice_loader.h"
#include "platform/screen_strip.h"
#include "runtime/units.h"

#include <QDir>
#include <QFile>


namespace {
// The clock as the learner reads it.
QString clock(const Form20 &f)
{
    // Minutes, the middle label and seconds are joined in that order, and the middle label carries
    // the separator, so the loaded clock reads "89:60" and a negative minute count reads "-1:30".
    return f.Label5->caption() + f.Label4->caption() + f.Label3->caption();
}

// Runs the clock from its load for the given number of seconds, as the two
// window timers deliver their ticks (the minutes every 63 seconds).
void runClock(Form20 &f, int fromSecond, int toSecond)
{
    // Starting at fromSecond + 1 lets runs be chained, as runClock(f, 0, 5355) then runClock(f,
    // 5355, 5607), without ticking second 5355 twice. Minute ticks are keyed to the absolute
    // second, so a chained run fires them at 63, 126, ... exactly as one long run would.
    for (int s = fromSecond + 1; s <= toSecond; ++s) {
        // The seconds tick comes before the minute tick of the same second: at second 63 the
        // seconds read 57 first and the minutes then drop to 88, giving "88:57".
        f.Timer2_Timer();
        if (s % 63 == 0)
            f.Timer1_Timer();
    }
}

using road::examination;

int timeUpMessages(const TestApp &t)
{
    int n = 0;
    // Only requests whose text is exactly the time-up message count, each adding 1 through the
    // bool, so the result is how many times time-up was announced.
    for (const auto &asked : t.messages.asked)
        n += asked.request.text == QStringLiteral("时间已到，考试结束！");
    return n;
}
} // namespace

// Each private slot is one test on a fresh TestApp, and each slot ending in _data feeds rows to
// the slot of the same name through QFETCH.
class TestExamToolbar : public QObject {
    Q_OBJECT
private slots:
    // The strip the toolbar keeps at the top of the screen: from the top edge
    // down to its bottom, as wide as the toolbar.
    void toolbarKeepsItsStripOfTheScreen()
    {
        TestApp t;
        road::start(t, 0.26);
        Form20 &toolbar = t.forms().get<Form20>();
        QVERIFY(toolbar.isVisible());
        const StripReservation r = topStripOf(&toolbar);
        // QRect::bottom() is the last row inside the rectangle, so the strip's depth is one past
        // it.
        QCOMPARE(r.values[2], unsigned(toolbar.geometry().bottom() + 1));
        QCOMPARE(r.values[8], unsigned(toolbar.geometry().left()));
        QCOMPARE(r.values[9], unsigned(toolbar.geometry().right()));
        // Every other index from 0 to 11 must read zero, so only the top edge, its depth and the
        // toolbar's horizontal extent are reserved.
        for (int i : {0, 1, 3, 4, 5, 6, 7, 10, 11})
            QCOMPARE(r.values[i], 0u);
    }

    void toolbarAsLaidOut()
    {
        TestApp t;
        // show<Form20>() loads the toolbar without starting an examination, so this checks the
        // state it has straight after loading, timers running.
        Form20 &f = t.forms().show<Form20>();
        QVERIFY(f.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(f.windowFlags().testFlag(Qt::Tool));  // no task-bar entry
        QVERIFY(f.isTopmost());
        QCOMPARE(f.geometry(), vb::rect(600, 0, 13530, 630));
        QCOMPARE(f.Image1->rendered().size(), QSize(900, 44));
        // The seconds start at 60, not 59, so the first one-second tick shows 59.
        QCOMPARE(clock(f), QStringLiteral("89:60"));
        QCOMPARE(f.Label9->caption(), QStringLiteral("一级计算机基础及MS Office应用"));
        QCOMPARE(f.Label10->caption(), QStringLiteral("273846205837"));
        QCOMPARE(f.Label11->caption(), QStringLiteral("模拟者"));
        const QStringList buttons = {f.Label1->caption(), f.Label2->caption(), f.Label6->caption(),
                                     f.Label7->caption(), f.Label8->caption()};
        QCOMPARE(buttons, (QStringList{"考生文件夹", "作答进度", "隐藏试题", "帮助", "交卷"}));
        QCOMPARE(f.Label8->geometry(), vb::rect(12480, 240, 735, 255));
        QCOMPARE(vb::foreColor(f.Label5), QColor(0, 0, 255));
        QVERIFY(f.Label5->font().bold());
        // The 63000 ms minute timer against the 1000 ms seconds timer is why runClock fires a
        // minute tick every 63 seconds.
        QCOMPARE(f.Timer1->interval(), 63000);
        QCOMPARE(f.Timer2->interval(), 1000);
        QVERIFY(f.Timer1->enabled());
        QVERIFY(f.Timer2->enabled());
        // The fields hold the same values the labels show.
        QCOMPARE(f.ClockMinutes, 89);
        QCOMPARE(f.ClockSeconds, 60);
    }

    void secondsRunFrom59DownTo0AndAround()
    {
        TestApp t;
        Form20 &f = t.forms().show<Form20>();
        // The k-th tick shows 59 - (k - 1) % 60: tick 60 shows 0 and tick 61 wraps back to 59,
        // with no minute tick involved.
        for (int k = 1; k <= 130; ++k) {
            f.Timer2_Timer();
            QCOMPARE(f.Label3->caption(), QString::number(59 - (k - 1) % 60));
        }
    }

    void clockTimeline_data()
    {
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("timeUp");
        // Each row follows runClock: the minutes fall by one every 63 seconds and the seconds show
        // 59 - (s - 1) % 60, so second 62 reads 89 and 59 - 61 % 60 = 58.
        QTest::newRow("start") << 0 << "89:60" << false << false;
        QTest::newRow("first second") << 1 << "89:59" << false << false;
        QTest::newRow("seconds at 0") << 60 << "89:0" << false << false;
        QTest::newRow("seconds around") << 61 << "89:59" << false << false;
        QTest::newRow("before first minute") << 62 << "89:58" << false << false;
        QTest::newRow("first minute") << 63 << "88:57" << false << false;
        QTest::newRow("before warning") << 5354 << "5:46" << false << false;
        // 5355 is 85 × 63, so the minutes read 89 - 85 = 4 and the seconds 59 - 5354 % 60 = 45.
        // This is the first second below five minutes, and it brings up the warning.
        QTest::newRow("warning") << 5355 << "4:45" << true << false;
        QTest::newRow("before time-up") << 5606 << "1:34" << true << false;
        // 5607 is 89 × 63, the tick that takes the minutes to 0, which is time-up; the seconds
        // read 59 - 5606 % 60 = 33.
        QTest::newRow("time-up") << 5607 << "0:33" << true << true;
        // The minutes keep falling past zero: 5670 is 90 × 63, giving -1, and the seconds read 59
        // - 5669 % 60 = 30.
        QTest::newRow("below zero") << 5670 << "-1:30" << true << true;
        QTest::newRow("further below") << 5733 << "-2:27" << true << true;
    }
    void clockTimeline()
    {
        QFETCH(int, second);
        QFETCH(QString, shown);
        QFETCH(bool, warned);
        QFETCH(bool, timeUp);
        TestApp t;
        Form20 &f = examination(t);
        runClock(f, 0, second);
        QCOMPARE(clock(f), shown);
        QCOMPARE(t.forms().isLoaded<Form17>(), warned);
        QCOMPARE(timeUpMessages(t), timeUp ? 1 : 0);
        // Before time-up the operation sections stay loaded and the progress window is hidden or
        // absent. From time-up on, the sections are unloaded and the progress window is up.
        QCOMPARE(t.forms().isLoaded<Form16>(), !timeUp);
        QCOMPARE(t.forms().isLoaded<Form15>() && t.forms().get<Form15>().isVisible(), timeUp);
    }

    void warningAndTimeUpComeOnceEach()
    {
        TestApp t;
        Form20 &f = examination(t);
        runClock(f, 0, 5355);
        Form17 &warning = t.forms().get<Form17>();
        QVERIFY(warning.isVisible());
        QCOMPARE(warning.windowTitle(), QStringLiteral("报警"));
        QCOMPARE(warning.Label1->caption(), QStringLiteral("  考试时间还有最后5分钟！"));
        QCOMPARE(warning.Command1->caption(), QStringLiteral("关闭窗口"));
        // Position and size each go through vb::rect on their own, with zero size or zero origin,
        // so each comparison checks only its half.
        QCOMPARE(warning.pos(), vb::rect(1065, 1350, 0, 0).topLeft());
        QCOMPARE(warning.size(), vb::rect(0, 0, 3960, 1980).size());
        click(warning.Command1);
        // The close button unloads the warning rather than only hiding it.
        QVERIFY(!t.forms().isLoaded<Form17>());
        runClock(f, 5355, 5607);
        const MessageRequest &r = t.messages.asked.last().request;
        QCOMPARE(r.text, QStringLiteral("时间已到，考试结束！"));
        QCOMPARE(r.title, AppContext::appTitle());
        QCOMPARE(r.buttons, MsgButtons::Ok);
        QCOMPARE(r.icon, MsgIcon::None);
        // 200 minute ticks take the minutes to 89 - 200 = -111. Neither a new warning nor a second
        // time-up message appears on the way, so each fires at a single minute value, not at every
        // minute below it.
        runClock(f, 5607, 63 * 200);
        QCOMPARE(f.Label5->caption(), QStringLiteral("-111"));
        QVERIFY(!t.forms().isLoaded<Form17>());
        QCOMPARE(timeUpMessages(t), 1);
    }

    void warningStaysOpenPastTimeUp()
    {
        TestApp t;
        Form20 &f = examination(t);
        runClock(f, 0, 5607);
        // Nothing closed the warning here, and time-up leaves it up.
        QVERIFY(t.forms().get<Form17>().isVisible());
    }

    // The warning may stay past the end of its own examination, through the
    // grading, but the next run, an examination or a training run, starts
    // without it; a new examination warns again at its own minute.
    void theWarningLeavesWithItsRun_data()
    {
        QTest::addColumn<bool>("training");
        QTest::newRow("a new examination") << false;
        QTest::newRow("a training run") << true;
    }
    void theWarningLeavesWithItsRun()
    {
        QFETCH(bool, training);
        TestApp t;
        Forms &forms = t.forms();
        runClock(examination(t), 0, 5607);
        QVERIFY(forms.get<Form17>().isVisible());
        click(forms.get<Form15>().Command1);  // 确定: the grading
        settle();
        QVERIFY(forms.get<Form1>().isVisible());
        QVERIFY(forms.get<Form17>().isVisible());
        click(forms.get<Form1>().Command1);  // 退出, back to the mode chooser
        settle();
        if (training) {
            road::startTraining(t, QStringLiteral("第1套"));
            QVERIFY(forms.get<Form16>().isVisible());
            QVERIFY(!forms.isLoaded<Form17>());
            return;
        }
        // The grading unloaded the first toolbar, so the new examination starts from a full clock
        // with no warning; 5354 is the last second before one.
        Form20 &next = examination(t, 0.5);
        QCOMPARE(clock(next), QStringLiteral("89:60"));
        QVERIFY(!forms.isLoaded<Form17>());
        runClock(next, 0, 5354);
        QVERIFY(!forms.isLoaded<Form17>());
        runClock(next, 5354, 5355);
        QVERIFY(forms.get<Form17>().isVisible());
    }

    void timeUpCountsAndOffersOnlyConfirm()
    {
        TestApp t;
        Form20 &f = examination(t);
        Form15 &progress = t.forms().get<Form15>();
        // Two distinct questions are marked, so the window reads 2 answered and 23 of 25
        // unanswered, each caption with a leading space.
        progress.markAnswered(2);
        progress.markAnswered(22);
        runClock(f, 0, 5607);
        QVERIFY(progress.isVisible());
        QCOMPARE(progress.Label21->caption(), QStringLiteral(" 2"));
        QCOMPARE(progress.Label24->caption(), QStringLiteral(" 23"));
        QCOMPARE(progress.Label5->caption(), QStringLiteral(" 23"));
        QVERIFY(progress.Command1->isVisible());
        // At time-up only Command1, the confirm, is offered; Command2, used elsewhere to cancel a
        // submission, is hidden.
        QVERIFY(!progress.Command2->isVisible());
        // The progress label and the submit label keep it so.
        click(f.Label2);
        // Reopening through the progress label still leaves the cancel hidden.
        QVERIFY(!progress.Command2->isVisible());
        click(progress.Command1);
        // Confirming goes on to the grading and unloads both the toolbar and the progress window.
        QVERIFY(t.forms().get<Form1>().isVisible());
        QVERIFY(!t.forms().isLoaded<Form20>());
        QVERIFY(!t.forms().isLoaded<Form15>());
    }

    void timeUpAfterTheProgressWindowWasClosed()
    {
        TestApp t;
        Form20 &f = examination(t);
        runClock(f, 0, 5607);
        t.forms().get<Form15>().close();  // title-bar close unloads it
        QVERIFY(!t.forms().isLoaded<Form15>());
        settle();
        click(f.Label8);
        // get() after the close yields a fresh window. Its cancel is still hidden, so the time-up
        // state outlives the window it was first applied to, while the counts start again from
        // zero.
        Form15 &fresh = t.forms().get<Form15>();
        QVERIFY(fresh.isVisible());
        QVERIFY(!fresh.Command2->isVisible());
        QCOMPARE(fresh.Label21->caption(), QStringLiteral(" 0"));
    }

    // Time-up closes the operation sections for good, whatever the hide
    // label read: no click on it brings them back.
    void timeUpClosesTheSectionsForGood_data()
    {
        QTest::addColumn<bool>("hiddenBefore");
        QTest::addColumn<int>("clicksAfter");
        QTest::newRow("hidden, then one click") << true << 1;
        QTest::newRow("hidden, then two clicks") << true << 2;
        QTest::newRow("shown, then one click") << false << 1;
        QTest::newRow("shown, then two clicks") << false << 2;
    }
    void timeUpClosesTheSectionsForGood()
    {
        QFETCH(bool, hiddenBefore);
        QFETCH(int, clicksAfter);
        TestApp t;
        Form20 &f = examination(t);
        if (hiddenBefore) {
            // The first click hides the sections and flips the caption.
            click(f.Label6);
            QVERIFY(!t.forms().get<Form16>().isVisible());
        }
        const QString caption = f.Label6->caption();
        QCOMPARE(caption, hiddenBefore ? QStringLiteral("显示试题") : QStringLiteral("隐藏试题"));
        // Time-up unloads the sections whichever caption the hide label showed.
        runClock(f, 0, 5607);
        QVERIFY(!t.forms().isLoaded<Form16>());
        t.forms().get<Form15>().close();
        settle();
        // One click and two clicks both leave the sections unloaded and the caption as it was
        // before time-up, so the label no longer toggles anything.
        for (int i = 0; i < clicksAfter; ++i)
            click(f.Label6);
        settle();
        QVERIFY(!t.forms().isLoaded<Form16>());
        QCOMPARE(f.Label6->caption(), caption);
    }

    void hideAndShowKeepTheWindow()
    {
        TestApp t;
        Form20 &f = examination(t);
        // A QPointer goes null once the window is destroyed. A live pointer after both clicks,
        // plus the same address from get(), shows that hiding did not unload the window and
        // showing did not reload it.
        QPointer<Form16> sections = &t.forms().get<Form16>();
        click(f.Label6);
        QVERIFY(!sections->isVisible());
        click(f.Label6);
        QVERIFY(sections->isVisible());
        QCOMPARE(&t.forms().get<Form16>(), sections.data());
    }

    // "作答进度" shows the counts of the cells as they are when it comes up,
    // and while it is up, in an examination and in a training run alike:
    // after answers, after a submission check that was cancelled, and after
    // further answers.
    void progressCountsWhatItShows_data()
    {
        QTest::addColumn<bool>("examination");
        QTest::newRow("examination") << true;
        QTest::newRow("training") << false;
    }
    void progressCountsWhatItShows()
    {
        QFETCH(bool, examination);
        TestApp t;
        if (examination)
            road::examination(t);
        else
            road::startTraining(t, QStringLiteral("第2套"));
        Form20 *toolbar = &t.forms().get<Form20>();
        // The same toolbar label submits in an examination and exits in a training run.
        QCOMPARE(toolbar->Label8->caption(), examination ? QStringLiteral("交卷") : QStringLiteral("退出"));
        Form16 &sections = t.forms().get<Form16>();
        // 字处理's examinee folder, twice: one item.
        click(sections.Image14[sections.pageShown() - 1]);
        click(sections.Image5[1]);
        click(sections.Image5[1]);
        // Questions 1 and 2, the second answered twice.
        click(sections.Image16[sections.pageShown() - 1]);
        click(sections.Image3);
        Form11 &choice = t.forms().get<Form11>();
        click(choice.Option1[1]);
        click(choice.Image2[1]);
        click(choice.Option1[2]);
        click(choice.Option1[3]);

        Form15 &progress = t.forms().get<Form15>();
        // The counts the window shows, and the cells that are green on it.
        auto shown = [&] {
            int green = 0;
            for (int k = 1; k <= 25; ++k)
                green += vb::backColor(progress.Label3[k]) == QColor(0, 255, 0);
            return QStringList{progress.Label21->caption(), progress.Label24->caption(),
                               progress.Label4->caption() + progress.Label5->caption() + progress.Label6->caption(),
                               QString::number(green)};
        };
        // reads(3) gives " 3", " 22", the prompt naming 22 and "3", so the answered count, the
        // unanswered count out of 25, the submit prompt and the green cells must all agree.
        auto reads = [](int answered) {
            return QStringList{QStringLiteral(" %1").arg(answered), QStringLiteral(" %1").arg(25 - answered),
                               QStringLiteral("有 %1试题未作答，确认交卷？").arg(25 - answered),
                               QString::number(answered)};
        };
        click(toolbar->Label2);
        QVERIFY(progress.isVisible());
        QCOMPARE(progress.Label18->caption(), QStringLiteral("25"));
        // Three so far: the folder item and questions 1 and 2, the repeated clicks adding nothing.
        QCOMPARE(shown(), reads(3));

        // An answer given while the window is up counts at once.
        click(choice.Image2[1]);
        click(choice.Option1[0]);
        QCOMPARE(shown(), reads(4));

        if (examination) {
            click(toolbar->Label8);  // 交卷
            // The submit check reuses the open window and shows the same counts.
            QCOMPARE(shown(), reads(4));
        }
        click(progress.Command2);  // 取消
        QVERIFY(!progress.isVisible());
        click(choice.Image2[1]);
        click(choice.Option1[1]);
        click(toolbar->Label2);
        QVERIFY(progress.isVisible());
        // An answer given while the window was hidden is counted when it comes up again.
        QCOMPARE(shown(), reads(5));
    }

    void submitThenCancelThenSubmitAgain()
    {
        TestApp t;
        Form20 &f = examination(t);
        click(f.Label8);
        Form15 &progress = t.forms().get<Form15>();
        QVERIFY(progress.isVisible());
        // With nothing answered, all 25 are reported unanswered in the prompt.
        QCOMPARE(progress.Label21->caption(), QStringLiteral(" 0"));
        QCOMPARE(progress.Label24->caption(), QStringLiteral(" 25"));
        QCOMPARE(progress.Label4->caption() + progress.Label5->caption() + progress.Label6->caption(),
                 QStringLiteral("有 25试题未作答，确认交卷？"));
        click(progress.Command2);
        QVERIFY(!progress.isVisible());
        // Cancelling hides the window but keeps the examination running.
        QVERIFY(t.forms().isLoaded<Form20>());
        // Marking question 5 twice counts once, so with 25 there are two answered.
        progress.markAnswered(5);
        progress.markAnswered(5);
        progress.markAnswered(25);
        click(f.Label2);
        QCOMPARE(progress.Label21->caption(), QStringLiteral(" 2"));  // the window counts as it comes up
        click(progress.Command2);
        click(f.Label8);
        // The submit check recounts on showing and agrees with the progress view: 2 answered, 23
        // left.
        QCOMPARE(progress.Label21->caption(), QStringLiteral(" 2"));
        QCOMPARE(progress.Label5->caption(), QStringLiteral(" 23"));
        click(progress.Command1);
        QVERIFY(t.forms().get<Form1>().isVisible());
        QVERIFY(!t.forms().isLoaded<Form20>());
        QVERIFY(!t.forms().isLoaded<Form15>());
        // The operation-section window is not touched by the submission.
        QVERIFY(t.forms().isLoaded<Form16>());
    }

    void helpDoesNothing()
    {
        TestApp t;
        Form20 &f = examination(t);
        // The set of loaded windows and the message count are snapshotted so the help click can be
        // shown to change neither.
        const auto before = t.forms().loaded();
        const int asked = t.messages.asked.size();
        click(f.Label7);
        QCOMPARE(t.forms().loaded(), before);
        QCOMPARE(t.messages.asked.size(), asked);
        QVERIFY(t.desktop.folders.isEmpty());
    }

    void examineeFolderOpensInTheFileManager()
    {
        TestApp t;
        Form20 &f = examination(t);
        // hostPath maps the examination's drive path onto the host file system; the folder exists
        // once the examination is running.
        const QString folder = t.drive->hostPath(QStringLiteral("c:\\wexam\\15010001"));
        QVERIFY(QFileInfo(folder).isDir());
        const int asked = t.messages.asked.size();
        click(f.Label1);
        click(f.Label1);
        // Each click opens the folder again, with no de-duplication and no message.
        QCOMPARE(t.desktop.folders, (QStringList{folder, folder}));
        QCOMPARE(t.messages.asked.size(), asked);
    }

    void examineeFolderFoundWhateverItsCase()
    {
        TestApp t;
        // The folder is created in upper case, and the opened path keeps the case found on disk
        // rather than the lower case used elsewhere.
        QVERIFY(QDir(t.driveRoot.path()).mkpath(QStringLiteral("WEXAM/15010001")));
        Form20 &f = t.forms().show<Form20>();
        click(f.Label1);
        QCOMPARE(t.desktop.folders, QStringList{t.driveRoot.path() + QStringLiteral("/WEXAM/15010001")});
    }

    void missingExamineeFolderIsReported()
    {
        TestApp t;
        Form20 &f = t.forms().show<Form20>();
        // No examination ran, so the folder was never created and the click reports it instead of
        // opening anything.
        click(f.Label1);
        QVERIFY(t.desktop.folders.isEmpty());
        QCOMPARE(t.messages.asked.size(), 1);
        const MessageRequest &r = t.messages.asked[0].request;
        // The message names the folder by its drive path in its own mixed case, whatever case the
        // test used.
        QVERIFY(r.text.contains(QStringLiteral("c:\\Wexam\\15010001")));
        QCOMPARE(r.icon, MsgIcon::Warning);
        QVERIFY(f.isVisible());
    }

    void examineeFolderGoneDuringTheExamination_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("said");  // after "考生文件夹“c:\Wexam\15010001”（本机上的位置：<place>）"
        QTest::newRow("deleted") << "deleted"
                                 << "已不存在，可能在考试过程中被删除或改名了。请在这个位置重新建立该文件夹后再试。";
        QTest::newRow("a file in its place") << "file" << "无法打开：这里有一个同名的文件，不是文件夹。";
    }
    // The examination is running, so the learner is not told to start one: the
    // folder is missing, and where it was.
    void examineeFolderGoneDuringTheExamination()
    {
        QFETCH(QString, condition);
        QFETCH(QString, said);
        TestApp t;
        Form20 &f = examination(t);
        // place is the host location the message must name, built from the absolute drive root.
        const QString place = QDir(t.driveRoot.path()).absolutePath() + QStringLiteral("/wexam/15010001");
        QVERIFY(QDir(place).removeRecursively());
        // For the file case, an empty file is created at the folder's exact path.
        if (condition == QLatin1String("file")) {
            QFile file(place);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const int asked = t.messages.asked.size();
        click(f.Label1);
        QVERIFY(t.desktop.folders.isEmpty());
        QCOMPARE(t.messages.asked.size(), asked + 1);
        const MessageRequest &r = t.messages.asked.back().request;
        // The message is the fixed prefix with place inside, followed by the sentence for this
        // row.
        QCOMPARE(r.text, QStringLiteral("考生文件夹“c:\\Wexam\\15010001”（本机上的位置：") + place + QStringLiteral("）") + said);
        QCOMPARE(r.icon, MsgIcon::Warning);
        QVERIFY(f.isVisible());
        QDir::setCurrent(QDir::tempPath());
    }

    void trainingClockStandsStillAndExitEndsTheRun()
    {
        TestApp t;
        Form21 &mode = t.forms().show<Form21>();
        // Command4 on the mode chooser leads to the paper chooser; Command2 there starts a
        // training run on the paper named in Combo1.
        click(mode.Command4);
        Form10 &papers = t.forms().get<Form10>();
        papers.Combo1->setText(QStringLiteral("第2套"));
        click(papers.Command2);
        Form20 &f = t.forms().get<Form20>();
        QCOMPARE(clock(f), QStringLiteral("89:60"));
        QCOMPARE(f.Label8->caption(), QStringLiteral("退出"));
        // Both timers are off in training, so the clock stays at its loaded 89:60.
        QVERIFY(!f.Timer1->enabled());
        QVERIFY(!f.Timer2->enabled());
        // Marks of the training run stay with the progress and grading windows.
        t.forms().get<Form15>().markAnswered(9);
        // get() loads the grading window without showing it, so the test can check that the exit
        // leaves it loaded.
        t.forms().get<Form1>();
        click(f.Label2);  // 作答进度, left open
        QVERIFY(t.forms().get<Form15>().isVisible());
        click(t.forms().get<Form16>().Image3);  // into the multiple-choice section
        QVERIFY(t.forms().isLoaded<Form24>());
        click(f.Label8);
        // Exit unloads the sections, the choice window, the toolbar and the four paper loaders,
        // and asks no message.
        for (bool loaded : {t.forms().isLoaded<Form16>(), t.forms().isLoaded<Form11>(), t.forms().isLoaded<Form20>(),
                            t.forms().isLoaded<Form19>(), t.forms().isLoaded<Form22>(), t.forms().isLoaded<Form23>(),
                            t.forms().isLoaded<Form24>()})
            QVERIFY(!loaded);
        QVERIFY(papers.isVisible());
        // The paper chooser comes back with the same paper still selected.
        QCOMPARE(papers.Combo1->text(), QStringLiteral("第2套"));
        QVERIFY(t.forms().get<Form15>().isAnswered(9));
        QVERIFY(!t.forms().get<Form15>().isVisible());  // its run is over
        QVERIFY(t.forms().isLoaded<Form1>());
        QVERIFY(t.messages.asked.isEmpty());
    }

    void aTrainingRunStartsClean()
    {
        TestApp t;
        Form21 &mode = t.forms().show<Form21>();
        click(mode.Command4);
        Form10 &papers = t.forms().get<Form10>();
        // What an earlier run left behind.
        t.forms().get<Form15>().markAnswered(3);
        t.forms().get<Form1>();
        t.forms().get<Form11>();
        papers.Combo1->setText(QStringLiteral("第30套"));
        // Loaders for another paper are run so that their forms are left loaded as well.
        runPaperLoader<Form22>(t.forms());
        runPaperLoader<Form23>(t.forms());
        papers.Combo1->setText(QStringLiteral("第4套"));
        click(papers.Command2);
        // Starting the new paper unloads every leftover, including the progress window with its
        // mark, and leaves Form19 loaded.
        for (bool loaded : {t.forms().isLoaded<Form15>(), t.forms().isLoaded<Form1>(), t.forms().isLoaded<Form11>(),
                            t.forms().isLoaded<Form22>(), t.forms().isLoaded<Form23>(), t.forms().isLoaded<Form24>()})
            QVERIFY(!loaded);
        QVERIFY(t.forms().isLoaded<Form19>());
        QVERIFY(t.forms().get<Form16>().isVisible());
    }

    void anExaminationAfterTrainingStartsClean()
    {
        TestApp t;
        Form21 &mode = t.forms().show<Form21>();
        click(mode.Command4);
        click(t.forms().get<Form10>().Command2);
        t.forms().get<Form15>().markAnswered(9);
        click(t.forms().get<Form20>().Label8);
        settle();
        // Back at the mode chooser, now for an examination.
        t.forms().get<Form10>().hide();
        road::start(t, 0.0);
        // Starting the examination unloads the progress window the training run left.
        QVERIFY(!t.forms().isLoaded<Form15>());
        click(t.forms().get<Form20>().Label8);
        // The training mark on question 9 is gone: the submit check counts zero.
        QCOMPARE(t.forms().get<Form15>().Label21->caption(), QStringLiteral(" 0"));
    }

    void aNewExaminationHasANewClock()
    {
        TestApp t;
        Form20 &f = examination(t);
        runClock(f, 0, 200);
        QPointer<vb::Timer> minutes = f.Timer1;
        // The minute timer is re-enabled by hand, so finding it disabled later shows the unload
        // did it.
        f.Timer1->setEnabled(true);
        click(f.Label8);
        click(t.forms().get<Form15>().Command1);
        // The unloaded toolbar's clock stops at once.
        QVERIFY(!minutes.isNull());
        // Right after the confirm the timer object still exists but is already disabled; it is
        // destroyed only once settle() has let pending events run.
        QVERIFY(!minutes->enabled());
        settle();
        QVERIFY(minutes.isNull());
        t.forms().get<Form1>().hide();
        road::start(t, 0.5);
        QCOMPARE(clock(t.forms().get<Form20>()), QStringLiteral("89:60"));
        // The new toolbar's minute field starts again at 89, not where the old clock stopped.
        QCOMPARE(t.forms().get<Form20>().ClockMinutes, 89);
    }
};

// Expands to a main that runs every private slot of TestExamToolbar as a test.
QTEST_MAIN(TestExamToolbar)
#include "test_exam_toolbar.moc"
