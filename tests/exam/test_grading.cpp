// The grading and analysis window: its drawn table as shown on screen, its
// load, the number cells with the two review boxes, read-only result cells,
// and "退出".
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

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

#include <algorithm>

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

// The window as drawn, and what its pixels show of the table.
struct Drawn {
    QImage image;

    static bool isLine(QColor c)  // the table's line colour
    {
        return std::abs(c.red() - 0x9f) + std::abs(c.green() - 0xb6) + std::abs(c.blue() - 0xd3) < 40;
    }
    static bool isInk(QColor c) { return qGray(c.rgb()) < 128; }
    bool lineAt(int x, int y) const { return isLine(image.pixelColor(x, y)); }
    // The rows at which a line crosses pixel column x, from the header down.
    QList<int> linesAcross(int x) const
    {
        QList<int> found;
        for (int y = 50; y < image.height(); ++y) {
            if (lineAt(x, y) && (found.isEmpty() || found.back() < y - 1))
                found << y;
        }
        return found;
    }
    // The pixel columns of the vertical lines that cross row y, left of the review boxes.
    QList<int> linesAlong(int y) const
    {
        QList<int> found;
        for (int x = 0; x < 390; ++x) {
            if (lineAt(x, y))
                found << x;
        }
        return found;
    }
    // The ink within a rectangle of the window.
    QRect inkIn(const QRect &area) const
    {
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (isInk(image.pixelColor(x, y)))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }
};

// The grading window at the end of an examination of paper 3 in which every
// question was answered (the letters and scores as the answer click writes them).
Form1 &answeredWindow(TestApp &t)
{
    loadPaper(t, QStringLiteral("第3套"));
    Form1 &f = t.forms().show<Form1>();
    for (int k = 1; k <= 20; ++k) {
        f.Text5[k]->setText(QString(QLatin1Char(char('A' + k % 4))));
        f.Text3[k]->setText(f.Text5[k]->text() == f.Text4[k]->text() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return f;
}

QString shownText(QWidget *w)
{
    if (auto *box = qobject_cast<QPlainTextEdit *>(w))
        return box->toPlainText();
    return qobject_cast<QLabel *>(w)->text();
}

// The controls whose text stands in row k.
QList<QWidget *> textsOfRow(Form1 &f, int k)
{
    if (k <= 20)
        return {f.Label3[k], f.Text3[k], f.Text4[k], f.Text5[k]};
    const std::array<QWidget *, 5> points = {f.Label4, f.Label6, f.Label8, f.Label10, f.Label12};
    const std::array<QWidget *, 5> names = {f.Label5, f.Label7, f.Label9, f.Label11, f.Label13};
    return {f.Label3[k], points[k - 21], names[k - 21]};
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

    // Every text of the table stands inside its drawn cell, clear of the
    // lines, in the middle of its row and of its column, as the picture shows them.
    void textsStandInTheMiddleOfTheirDrawnCells()
    {
        TestApp t;
        Form1 &f = answeredWindow(t);
        const Drawn drawn{f.grab().toImage()};
        const QList<int> rows = drawn.linesAcross(3);  // header's bottom, then under each row
        QCOMPARE(rows.size(), 26);
        for (int x : {100, 170, 230, 300, 360})  // straight across the table
            QCOMPARE(drawn.linesAcross(x), rows);
        for (int k = 1; k <= 25; ++k) {
            const int top = rows[k - 1], bottom = rows[k];
            const QList<int> columns = drawn.linesAlong((top + bottom) / 2);
            QCOMPARE(columns, (QList<int>{0, 64, 128, 192, 256, 320, 384}));
            for (QWidget *w : textsOfRow(f, k)) {
                const QRect ink = drawn.inkIn(w->geometry());
                const QString where = QStringLiteral("row %1 (%2 to %3), %4 \"%5\": ink %6,%7 to %8,%9")
                                          .arg(k).arg(top).arg(bottom)
                                          .arg(QString::fromLatin1(w->metaObject()->className()), shownText(w))
                                          .arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom());
                QVERIFY2(!ink.isEmpty(), qPrintable(where));
                // A blank pixel at least between the ink and the row's lines.
                QVERIFY2(ink.top() >= top + 2 && ink.bottom() <= bottom - 2, qPrintable(where));
                // In the middle of the row, as far as the control's own box lets it be: the
                // key and answer cells of rows 6 and 14 stand 8 pixels apart in one row.
                const double middle = (top + bottom) / 2.0;
                const double inkMiddle = (ink.top() + ink.bottom()) / 2.0;
                // (Round letters such as "C" reach a pixel further up and down than "D": the
                // box must leave them room too.)
                const QRect box = w->geometry();
                const double highest = box.top() + (ink.height() + 1) / 2.0;
                const double lowest = box.bottom() - (ink.height() + 1) / 2.0;
                const double reachable = std::max({0.0, highest - middle, middle - lowest});
                QVERIFY2(std::abs(inkMiddle - middle) <= std::max(2.0, reachable), qPrintable(where));
                // Clear of the column's lines on both sides, and about its middle.
                const auto column = std::upper_bound(columns.begin(), columns.end(), ink.center().x());
                QVERIFY2(column != columns.begin() && column != columns.end(), qPrintable(where));
                const int left = *(column - 1), right = *column;
                QVERIFY2(ink.left() >= left + 3 && ink.right() <= right - 3, qPrintable(where));
                QVERIFY2(std::abs((ink.left() + ink.right()) / 2.0 - (left + right) / 2.0) <= 2.5, qPrintable(where));
            }
        }
    }

    // The light blue of a chosen number fills its cell up to the lines and
    // leaves every line as drawn.
    void aChosenNumberLeavesTheLinesVisible()
    {
        TestApp t;
        Form1 &f = answeredWindow(t);
        f.Label3_Click(25);  // every number on white, none but 25 chosen
        const Drawn before{f.grab().toImage()};
        const QList<int> rows = before.linesAcross(3);
        QCOMPARE(rows.size(), 26);
        for (int k = 1; k <= 24; ++k) {
            const int top = rows[k - 1], bottom = rows[k];
            const QPoint inCell(32, (top + bottom) / 2);
            QTest::mouseClick(f.childAt(inCell), Qt::LeftButton, {}, f.childAt(inCell)->mapFrom(&f, inCell));
            QCOMPARE(vb::backColor(f.Label3[k]), LightBlue);
            const Drawn after{f.grab().toImage()};
            const QString where = QStringLiteral("row %1").arg(k);
            int blue = 0;
            for (int y = top; y <= bottom; ++y) {
                for (int x = 0; x <= 66; ++x) {
                    if (before.lineAt(x, y))
                        QVERIFY2(after.lineAt(x, y), qPrintable(where + QStringLiteral(": line at %1,%2").arg(x).arg(y)));
                    if (after.image.pixelColor(x, y) == LightBlue)
                        ++blue;
                }
            }
            QVERIFY2(blue > 40 * 10, qPrintable(where));
            // Nothing of the row above or below turns blue.
            for (int x = 0; x <= 66; ++x) {
                QVERIFY(after.image.pixelColor(x, top - 1) != LightBlue);
                QVERIFY(after.image.pixelColor(x, bottom + 1) != LightBlue);
            }
        }
    }

    // The grid of rows 24 and 25 goes on from the one above: the same
    // columns from the same left edge, white inside, no strip beside it.
    void theLastTwoRowsJoinTheGrid()
    {
        TestApp t;
        Form1 &f = answeredWindow(t);
        const Drawn drawn{f.grab().toImage()};
        const QList<int> rows = drawn.linesAcross(3);
        QCOMPARE(rows.size(), 26);
        const QList<int> above = drawn.linesAlong((rows[21] + rows[22]) / 2);  // row 22
        QCOMPARE(above.first(), 0);
        for (int k : {24, 25}) {
            for (int y = rows[k - 1] + 1; y < rows[k]; ++y) {
                QCOMPARE(drawn.linesAlong(y), above);
                for (int x = above[0] + 1; x < 8 + 8; ++x)  // left of the number: white
                    QCOMPARE(drawn.image.pixelColor(x, y), White);
            }
        }
        // The line under row 23 runs on to the right edge, where the grid above ends.
        for (int x = above.first(); x <= above.last(); ++x)
            QVERIFY(drawn.lineAt(x, rows[23]));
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
