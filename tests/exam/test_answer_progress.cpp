// The answer-progress window: its cells, the answered mark, the submission
// count with its texts, and its two buttons.
#include "fakes.h"

#include "exam/answered_mark.h"
#include "exam/form15_answer_progress.h"
#include "exam/form1_grading.h"
#include "exam/form20_toolbar.h"
#include "runtime/units.h"

#include <QtTest>

namespace {
// Checks the answer-progress window against its design: 25 numbered cells, each a label over a
// circle, placed in twips across six frames, together with the count and confirmation captions.
// The cell tests mark cells with markAnswered and also set single colours by hand, to show that
// isAnswered ignores a red number alone, a filled circle alone or a label that is only nearly
// green. writeCounts turns the marks into captions and into the application's two counters, and
// countText gives numbers their leading blank. The two buttons are driven by real mouse clicks:
// cancel hides the window and keeps its marks, while confirm unloads it and the toolbar and shows
// grading.
const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);

// Expectations are written in the design's twips and passed through vb::rect, so they go through
// the same conversion as the forms' own geometry.
QRect twips(int x, int y, int w, int h)
{
    return vb::rect(x, y, w, h);
}
} // namespace

class TestAnswerProgress : public QObject {
    Q_OBJECT
private slots:
    void designStateHasTwentyFiveUnansweredCells()
    {
        TestApp t;
        Form15 &f = t.forms().get<Form15>();
        QVERIFY(!f.isVisible());
        QCOMPARE(f.windowTitle(), QStringLiteral("作答进度"));
        QCOMPARE(f.geometry(), twips(2040, 1335, 12060, 9990));
        for (int k = 1; k <= 25; ++k) {
            QCOMPARE(f.Label3[k]->caption(), QString::number(k));
            QVERIFY(!f.isAnswered(k));
            QCOMPARE(f.Shape2[k]->fillStyle(), vb::FillTransparent);
            QCOMPARE(f.Label3[k]->font().pointSizeF(), 10.5);
        }
        // Cells are numbered from 1, so index 0 of the label array holds no widget.
        QCOMPARE(f.Label3[0], nullptr);
        QCOMPARE(f.Label18->caption(), QStringLiteral("25"));
        QCOMPARE(f.Label21->caption(), QStringLiteral("25"));
        QCOMPARE(f.Label24->caption(), QStringLiteral("25"));
        // This design caption differs from the other counts; it only becomes the unanswered count
        // once writeCounts runs, as the counting test shows.
        QCOMPARE(f.Label5->caption(), QStringLiteral("23"));
        QCOMPARE(f.Label4->caption(), QStringLiteral("有"));
        QCOMPARE(f.Label6->caption(), QStringLiteral("试题未作答，确认交卷？"));
        QCOMPARE(f.Command1->caption(), QStringLiteral("确定"));
        QCOMPARE(f.Command2->caption(), QStringLiteral("取消"));
        const QStringList names = {f.Label8->caption(), f.Label10->caption(), f.Label12->caption(),
                                   f.Label14->caption(), f.Label16->caption()};
        QCOMPARE(names, (QStringList{"基本操作", "字处理", "电子表格", "演示文稿", "上网"}));
    }

    void cellsLieWhereTheLayoutPutsThem()
    {
        TestApp t;
        Form15 &f = t.forms().get<Form15>();
        // Frame1 lies 240 twips above the window's top edge.
        QCOMPARE(f.Frame1->geometry(), twips(0, -240, 12015, 8775));
        QCOMPARE(f.Frame2->geometry(), twips(0, 1320, 12015, 735));
        // The first 20 cells share one row in Frame2, 480 twips apart: cell 3's label sits at 240
        // + 480 * 2 = 1200, and its circle 120 twips further left at 1080, so the circle surrounds
        // the label.
        for (int k = 1; k <= 20; ++k) {
            QCOMPARE(f.Label3[k]->parentWidget(), f.Frame2);
            QCOMPARE(f.Label3[k]->geometry(), twips(240 + 480 * (k - 1), 360, 195, 195));
            QCOMPARE(f.Shape2[k]->geometry(), twips(120 + 480 * (k - 1), 240, 405, 405));
        }
        // Each of the last five cells sits alone in its own section frame, with the frames 1320
        // twips apart and every cell at the same offset inside its frame.
        const std::array<vb::Frame *, 5> frames = {f.Frame3, f.Frame4, f.Frame5, f.Frame8, f.Frame10};
        const int tops[] = {2640, 3960, 5280, 6600, 7920};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(frames[i]->geometry(), twips(0, tops[i], 12015, 735));
            QCOMPARE(f.Label3[21 + i]->parentWidget(), frames[i]);
            QCOMPARE(f.Label3[21 + i]->geometry(), twips(360, 360, 195, 195));
            QCOMPARE(f.Shape2[21 + i]->geometry(), twips(240, 240, 405, 405));
        }
        QCOMPARE(f.Frame7->geometry(), twips(0, 8400, 12015, 1575));
        QCOMPARE(f.Command1->geometry(), twips(4560, 840, 1215, 375));
        QCOMPARE(f.Command2->geometry(), twips(5880, 840, 1095, 375));
        QCOMPARE(f.Image1->rendered().size(), QSize(803, 586));
    }

    void theMarkIsFourWritesAndOnlyTheGreenBackCounts()
    {
        TestApp t;
        Form15 &f = t.forms().get<Form15>();
        f.markAnswered(7);
        QVERIFY(f.isAnswered(7));
        QCOMPARE(vb::foreColor(f.Label3[7]), Red);
        QCOMPARE(vb::backColor(f.Label3[7]), Green);
        QCOMPARE(f.Shape2[7]->fillStyle(), vb::FillSolid);
        QCOMPARE(f.Shape2[7]->fillColor(), Green);
        // A red number alone, or a filled circle alone, is not an answer.
        vb::setForeColor(f.Label3[8], AnsweredNumberColor);
        f.Shape2[9]->setFillStyle(vb::FillSolid);
        f.Shape2[9]->setFillColor(AnsweredGreen);
        QVERIFY(!f.isAnswered(8));
        QVERIFY(!f.isAnswered(9));
        vb::setBackColor(f.Label3[10], 0x0000FE00);  // nearly green
        QVERIFY(!f.isAnswered(10));
    }

    void countsAreWrittenWithALeadingBlank_data()
    {
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<QString>("answered");
        QTest::addColumn<QString>("unanswered");
        QTest::newRow("none") << QList<int>{} << " 0" << " 25";
        QTest::newRow("three") << QList<int>{1, 21, 25} << " 3" << " 22";
        // Marking the same cell twice counts it once, so one cell is answered and 24 remain.
        QTest::newRow("one twice") << QList<int>{5, 5} << " 1" << " 24";
        QList<int> all;
        for (int k = 1; k <= 25; ++k)
            all << k;
        QTest::newRow("all") << all << " 25" << " 0";
    }
    void countsAreWrittenWithALeadingBlank()
    {
        QFETCH(QList<int>, marked);
        QFETCH(QString, answered);
        QFETCH(QString, unanswered);
        TestApp t;
        if (!marked.isEmpty()) {
            for (int k : marked)
                t.forms().get<Form15>().markAnswered(k);
        }
        Form15 &f = t.forms().get<Form15>();
        // writeCounts fills the answered count into Label21 and the unanswered count into both
        // Label24 and Label5, while Label18 keeps the total of 25.
        f.writeCounts();
        QCOMPARE(f.Label21->caption(), answered);
        QCOMPARE(f.Label24->caption(), unanswered);
        QCOMPARE(f.Label5->caption(), unanswered);
        QCOMPARE(f.Label18->caption(), QStringLiteral("25"));
        // The two counts are also stored on the application, and in every row here they add up to
        // the 25 cells.
        QCOMPARE(t.app->AnsweredCount + t.app->UnansweredCount, 25);
        QVERIFY(!f.isVisible());  // counting does not show the window
    }

    void countTextKeepsTheSignPlace()
    {
        // A number that is not negative gets a blank where its sign would go, so 25 becomes " 25"
        // while -1 keeps its minus and no blank.
        QCOMPARE(countText(0), QStringLiteral(" 0"));
        QCOMPARE(countText(25), QStringLiteral(" 25"));
        QCOMPARE(countText(-1), QStringLiteral("-1"));
    }

    void cancelHidesAndKeepsEverything()
    {
        TestApp t;
        Form15 &f = t.forms().show<Form15>();
        f.markAnswered(3);
        // A real mouse click on the button, so the button's handler runs just as it does for a
        // learner.
        QTest::mouseClick(f.Command2, Qt::LeftButton);
        QVERIFY(t.forms().isLoaded<Form15>());
        QVERIFY(!f.isVisible());
        QVERIFY(f.isAnswered(3));
        // The answered caption reads one after cancel, so the mark made before the click was both
        // counted and kept.
        QCOMPARE(f.Label21->caption(), QStringLiteral(" 1"));
    }

    void confirmShowsGradingAndEndsProgressAndToolbar()
    {
        TestApp t;
        t.forms().show<Form20>();
        Form15 &f = t.forms().show<Form15>();
        f.markAnswered(3);
        // Confirming with a cell marked must unload both this window and the toolbar, which was
        // shown first so that its unloading can be observed.
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QVERIFY(t.forms().get<Form1>().isVisible());
        QVERIFY(!t.forms().isLoaded<Form15>());
        QVERIFY(!t.forms().isLoaded<Form20>());
        settle();
        // A fresh window starts unmarked with the design counts.
        Form15 &fresh = t.forms().get<Form15>();
        QVERIFY(!fresh.isAnswered(3));
        QCOMPARE(fresh.Label5->caption(), QStringLiteral("23"));
    }
};

QTEST_MAIN(TestAnswerProgress)
#include "test_answer_progress.moc"
