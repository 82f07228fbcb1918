// The grading and analysis window: its load, the number cells with the two
// review boxes, read-only result cells, and "退出".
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
#include "papers/form22_operation_loader.h"
#include "papers/form23_choice_loader.h"
#include "papers/form24_choice_loader.h"
#include "runtime/units.h"
#include "small_windows/form31_prompt.h"
#include "small_windows/form9_review.h"

#include <QMenu>
#include <QtTest>

namespace {
const QColor LightBlue(128, 128, 255);
const QColor White(255, 255, 255);

// The paper's sections and questions loaded, as at the end of an examination.
void loadPaper(TestApp &t, const QString &paper)
{
    t.forms().get<Form10>().Combo1->setText(paper);
    runPaperLoader<Form19>(t.forms());
    runPaperLoader<Form24>(t.forms());
}

QString crlf()
{
    return QStringLiteral("\r\n");
}
} // namespace

class TestGrading : public QObject {
    Q_OBJECT
private slots:
    // The drawn table follows the cells: every row's number, score, key and
    // answer lie between two drawn lines, and a click anywhere in a drawn
    // number cell selects its row.
    void cellsSitInsideTheDrawnTable()
    {
        TestApp t;
        loadPaper(t, QStringLiteral("第3套"));
        Form1 &f = t.forms().show<Form1>();
        const QImage drawn = f.grab().toImage();
        // The drawn lines of the number column, found at its left edge below the header.
        QList<int> lines;
        for (int y = 57; y < 641; ++y) {
            const QColor c = drawn.pixelColor(3, y);
            if (c.blue() - c.red() > 30 && (lines.isEmpty() || lines.back() < y - 1))
                lines << y;
        }
        QCOMPARE(lines.size(), 25);  // under each row, the last drawn by the window
        lines.prepend(55);  // the header's bottom line
        for (int k = 1; k <= 25; ++k) {
            const int top = lines[k - 1], bottom = lines[k];
            const QString where = QStringLiteral("row %1 between %2 and %3").arg(k).arg(top).arg(bottom);
            const int middle = f.Label3[k]->geometry().center().y();
            QVERIFY2(middle > top && middle < bottom, qPrintable(where));
            if (k <= Form1::CellRows) {
                for (vb::TextBox *cell : {f.Text3[k], f.Text4[k], f.Text5[k]}) {
                    QVERIFY2(cell->geometry().top() > top && cell->geometry().bottom() < bottom,
                             qPrintable(where + QLatin1Char(' ') + cell->accessibleName()));
                }
            }
            for (int y : {top + 1, (top + bottom) / 2, bottom - 1}) {
                for (int x : {2, 32, 62}) {
                    QTest::mouseClick(f.childAt(x, y), Qt::LeftButton, {}, f.childAt(x, y)->mapFrom(&f, QPoint(x, y)));
                    QVERIFY2(vb::backColor(f.Label3[k]) == LightBlue, qPrintable(where + QStringLiteral(" at %1,%2").arg(x).arg(y)));
                    QCOMPARE(f.Text1->text(), f.questionText(k));
                    f.Label3_Click(k == 1 ? 2 : 1);  // away, for the next click
                }
            }
        }
    }

    void shownWithoutAnyAnswerLoadsTheKeys()
    {
        TestApp t;
        loadPaper(t, QStringLiteral("第3套"));
        Form1 &f = t.forms().show<Form1>();
        QCOMPARE(f.windowTitle(), QStringLiteral("试题评判与分析"));
        QCOMPARE(f.size(), QSize(vb::px(13695), vb::px(10230)));
        for (int k = 1; k <= 23; ++k) {
            QCOMPARE(f.Text4[k]->text(), k <= 20 ? t.app->items.ItemAnswer[k] : QString());
            QVERIFY(f.Text3[k]->text().isEmpty());
            QVERIFY(f.Text5[k]->text().isEmpty());
        }
        QCOMPARE(vb::backColor(f.Label3[1]), LightBlue);
        for (int k = 2; k <= 25; ++k)
            QVERIFY(vb::backColor(f.Label3[k]) != White && vb::backColor(f.Label3[k]) != LightBlue);
        QCOMPARE(f.Text1->text(), f.questionText(1));
        QVERIFY(f.Text2->text().startsWith(QStringLiteral("答案：") + t.app->items.ItemAnswer[1] + crlf() + QStringLiteral("分析：")));
        const QStringList points = {f.Label4->caption(), f.Label6->caption(), f.Label8->caption(), f.Label10->caption(),
                                    f.Label12->caption()};
        QCOMPARE(points, (QStringList{"10", "25", "20", "15", "10"}));
        const QStringList names = {f.Label5->caption(), f.Label7->caption(), f.Label9->caption(), f.Label11->caption(),
                                   f.Label13->caption()};
        QCOMPARE(names, (QStringList{"基本操作", "字处理", "电子表格", "演示文稿", "上网"}));
        QCOMPARE(f.Label14->caption(), QStringLiteral("说明：操作题答案文件在下载的软件安装压缩包中，考生可自己打开参考对照！"));
        QCOMPARE(f.Command1->caption(), QStringLiteral("退出"));
        // Loading leaves the item table as it was.
        QVERIFY(!t.app->items.ItemStem[21].isEmpty());
    }

    void numbersShowTheirItemInTheReviewBoxes()
    {
        TestApp t;
        loadPaper(t, QStringLiteral("第5套"));
        Form1 &f = t.forms().show<Form1>();
        const PaperItems &items = t.app->items;
        for (int k : {9, 1, 20, 21, 25, 14}) {
            click(f.Label3[k]);
            for (int i = 1; i <= 25; ++i)
                QCOMPARE(vb::backColor(f.Label3[i]), i == k ? LightBlue : White);
            if (k <= 20) {
                QCOMPARE(f.Text1->text(), items.ItemStem[k] + crlf() + items.ItemOptionA[k] + crlf() + items.ItemOptionB[k]
                                              + crlf() + items.ItemOptionC[k] + crlf() + items.ItemOptionD[k]);
                QCOMPARE(f.Text2->text(), QStringLiteral("答案：") + items.ItemAnswer[k] + crlf() + QStringLiteral("分析：")
                                              + items.ItemExplanation[k]);
            } else {
                QCOMPARE(f.Text1->text(), items.ItemStem[k]);
                QCOMPARE(f.Text2->text(), items.ItemAnswer[k]);
                QVERIFY(!f.Text2->text().startsWith(QStringLiteral("答案：")));
            }
        }
        QCOMPARE(t.app->CurrentQuestionNo, 0);  // a click leaves the counter alone
    }

    void emptySlotsKeepTheLabelsAndLineBreaks()
    {
        TestApp t;
        t.forms().get<Form10>().Combo1->setText(QStringLiteral("第99套"));  // no paper: nothing loaded
        Form1 &f = t.forms().show<Form1>();
        QCOMPARE(f.Text1->text(), QStringLiteral("\r\n\r\n\r\n\r\n"));
        QCOMPARE(f.Text2->text(), QStringLiteral("答案：\r\n分析："));
        click(f.Label3[22]);
        QCOMPARE(f.Text1->text(), QString());
        QCOMPARE(f.Text2->text(), QString());
    }

    void resultCellsTakeNoTyping()
    {
        TestApp t;
        loadPaper(t, QStringLiteral("第2套"));
        Form1 &f = t.forms().show<Form1>();
        for (vb::TextBox *cell : {f.Text3[4], f.Text4[4], f.Text5[4], f.Text3[22]}) {
            const QString before = cell->text();
            QVERIFY(cell->locked());
            QTest::keyClicks(cell, QStringLiteral("9Z"));
            QCOMPARE(cell->text(), before);
        }
    }

    void rightButtonInAReviewBoxShowsTheOneItemMenu()
    {
        TestApp t;
        loadPaper(t, QStringLiteral("第2套"));
        Form1 &f = t.forms().show<Form1>();
        for (vb::TextBox *box : {f.Text1, f.Text2}) {
            const QString text = box->text();
            QTest::mousePress(box->viewport(), Qt::RightButton);
            QVERIFY(f.popmenu->isVisible());
            QCOMPARE(f.popmenu->actions().size(), 1);
            QCOMPARE(f.popmenu->actions()[0]->text(), QStringLiteral("禁止右键"));
            f.popmenu->close();
            QCOMPARE(box->text(), text);
            QVERIFY(box->isEnabled());
        }
    }

    void exitEndsTheExaminationAndShowsAFreshModeChooser()
    {
        TestApp t;
        Form21 &oldModes = t.forms().show<Form21>();
        click(oldModes.Option1[1]);
        t.forms().hide(oldModes);
        loadPaper(t, QStringLiteral("第7套"));
        t.forms().show<Form20>();
        t.forms().show<Form16>();
        t.forms().get<Form15>();
        t.forms().show<Form9>();
        t.forms().show<Form31>();
        t.app->CurrentQuestionNo = 12;
        Form1 &f = t.forms().show<Form1>();
        click(f.Command1);
        settle();
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QVERIFY(!t.forms().isLoaded<Form1>());
        QVERIFY(!t.forms().isLoaded<Form15>());
        QVERIFY(!t.forms().isLoaded<Form16>());
        QVERIFY(!t.forms().isLoaded<Form19>());
        QVERIFY(!t.forms().isLoaded<Form20>());
        QVERIFY(!t.forms().isLoaded<Form22>());
        QVERIFY(!t.forms().isLoaded<Form23>());
        QVERIFY(!t.forms().isLoaded<Form24>());
        QVERIFY(!t.forms().isLoaded<Form11>());
        Form21 &modes = t.forms().get<Form21>();
        QVERIFY(modes.isVisible());
        QVERIFY(modes.Option1[0]->value());
        QCOMPARE(modes.Label2->caption(), QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。"));
        QVERIFY(t.forms().isLoaded<Form10>());
        QVERIFY(t.forms().get<Form9>().isVisible());
        QVERIFY(t.forms().get<Form31>().isVisible());
        QCOMPARE(t.ended, 0);
    }

    void titleBarCloseUnloadsOnlyThisWindow()
    {
        TestApp t;
        loadPaper(t, QStringLiteral("第2套"));
        Form16 &sections = t.forms().show<Form16>();
        Form1 &f = t.forms().show<Form1>();
        f.close();
        settle();
        QVERIFY(!t.forms().isLoaded<Form1>());
        QVERIFY(sections.isVisible());
        QVERIFY(!t.forms().isLoaded<Form21>());
        // The next answer loads a new window whose load runs again.
        Form1 &again = t.forms().get<Form1>();
        QCOMPARE(again.Text4[20]->text(), t.app->items.ItemAnswer[20]);
    }
};

QTEST_MAIN(TestGrading)
#include "test_grading.moc"
