// The shared small windows: review, hint, text prompt and notice.
#include "fakes.h"
#include "ink_bands.h"

#include "small_windows/form30_hint.h"
#include "small_windows/form31_prompt.h"
#include "small_windows/form58_notice.h"
#include "small_windows/form9_review.h"

#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

class TestSmallWindows : public QObject {
    Q_OBJECT
private slots:
    void designStates()
    {
        // get only loads a form, so these are the states each window has before any code touches
        // it.
        TestApp t;
        QCOMPARE(t.forms().get<Form9>().windowTitle(), QStringLiteral("习题评析"));
        QCOMPARE(t.forms().get<Form9>().Text1->text(), QStringLiteral("Text1"));
        QVERIFY(t.forms().get<Form9>().Text1->locked());
        QCOMPARE(t.forms().get<Form30>().windowTitle(), QStringLiteral("提示"));
        QCOMPARE(t.forms().get<Form30>().Label1->caption(), QStringLiteral("Label1"));
        QCOMPARE(t.forms().get<Form31>().windowTitle(), QStringLiteral("提示"));
        QVERIFY(t.forms().get<Form31>().Text1->locked());
        // The notice label starts as three spaces, not empty.
        QCOMPARE(t.forms().get<Form58>().Label1->caption(), QStringLiteral("   "));
        QCOMPARE(t.forms().get<Form58>().Command1->caption(), QStringLiteral("关闭"));
        // loaded() covers every form touched by get above; none of them may have been shown.
        for (Form *f : t.forms().loaded())
            QVERIFY(!f->isVisible());  // touching loads hidden
    }

    void noticeCloseDestroysItAndTheNextMessageIsAlone()
    {
        TestApp t;
        Form58 &notice = t.forms().get<Form58>();
        notice.Label1->setCaption(QStringLiteral("已经是第一题了！"));
        t.forms().show(notice);
        // Clicking 关闭 unloads the notice, not just hides it.
        QTest::mouseClick(notice.Command1, Qt::LeftButton);
        QVERIFY(!t.forms().isLoaded<Form58>());
        // get after unloading builds a fresh Form58, so only the new text may be shown.
        Form58 &next = t.forms().get<Form58>();
        next.Label1->setCaption(QStringLiteral("已经是最后一题了！"));
        t.forms().show(next);
        QCOMPARE(next.Label1->caption(), QStringLiteral("已经是最后一题了！"));
    }

    void twoHintsShowTheSameWindowWithTheSecondText()
    {
        TestApp t;
        Form30 &first = t.forms().show<Form30>();
        first.Label1->setCaption(QStringLiteral("提示一"));
        const QPoint place = first.pos();
        // Showing a loaded form again returns the same instance, and it stays where it was.
        Form30 &second = t.forms().show<Form30>();
        second.Label1->setCaption(QStringLiteral("提示二"));
        QCOMPARE(&first, &second);
        QCOMPARE(second.pos(), place);
        // The second caption replaces the first one.
        QCOMPARE(second.Label1->caption(), QStringLiteral("提示二"));
    }

    void reviewRightPressShowsOnlyTheOwnMenu_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("review") << 9;
        QTest::newRow("prompt") << 31;
    }
    void reviewRightPressShowsOnlyTheOwnMenu()
    {
        QFETCH(int, window);
        TestApp t;
        vb::TextBox *box;
        QMenu *popmenu;
        // The data value is the form number: 9 selects Form9, and any other value selects Form31.
        if (window == 9) {
            Form9 &f = t.forms().show<Form9>();
            box = f.Text1;
            popmenu = f.popmenu;
        } else {
            Form31 &f = t.forms().show<Form31>();
            box = f.Text1;
            popmenu = f.popmenu;
        }
        box->setText(QStringLiteral("正确答案：C\r\n解析：……"));
        // The selection is captured before the right press so the test can prove the press and the
        // menu leave it as it was.
        box->selectAll();
        const QString selected = box->textCursor().selectedText();
        // The press goes to the viewport, which is the widget that receives mouse events in a
        // scrolling text box.
        QTest::mousePress(box->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QVERIFY(popmenu->isVisible());
        // The menu holds exactly one action, so no standard edit menu appears.
        QCOMPARE(popmenu->actions().size(), 1);
        QCOMPARE(popmenu->actions()[0]->text(), QStringLiteral("禁止右键"));
        popmenu->actions()[0]->trigger();
        // Triggering an action does not close a menu shown this way, so it is hidden here to avoid
        // leaving it open.
        popmenu->hide();
        QCOMPARE(box->text(), QStringLiteral("正确答案：C\r\n解析：……"));
        QCOMPARE(box->textCursor().selectedText(), selected);
    }

    void leftDragStillSelectsText()
    {
        TestApp t;
        Form9 &review = t.forms().show<Form9>();
        review.Text1->setText(QStringLiteral("计算机病毒是一种程序。"));
        // The press and release are on the same row, from x 4 to x 120, so a plain drag must
        // select without opening the menu.
        QTest::mousePress(review.Text1->viewport(), Qt::LeftButton, {}, QPoint(4, 8));
        QTest::mouseMove(review.Text1->viewport(), QPoint(120, 8));
        QTest::mouseRelease(review.Text1->viewport(), Qt::LeftButton, {}, QPoint(120, 8));
        QVERIFY(!review.popmenu->isVisible());
        QVERIFY(!review.Text1->textCursor().selectedText().isEmpty());
    }

    // The prompt window sets its lines clear of each other, full-width
    // quotation marks included, at the top and scrolled to the end; the last
    // line shows whole and the learner still selects by dragging.
    void promptLinesStandClear()
    {
        TestApp t;
        Form31 &prompt = t.forms().show<Form31>();
        QString answer;
        // Six long numbered lines plus a final line, which is enough text that the box must scroll
        // (checked through the scroll bar maximum).
        for (int i = 1; i <= 6; ++i)
            answer += QStringLiteral("（%1）选中“学生成绩”工作表的A1：G1单元格，单击“开始”选项卡“对齐方式”组中的“合并后居中”按钮，"
                                     "再在“字体”组中设置“黑体”、“16”号。\r\n").arg(i);
        answer += QStringLiteral("操作完成后，单击“保存”按钮。");
        prompt.Text1->setText(answer);
        QCOMPARE(prompt.Text1->text(), answer);
        QWidget *view = prompt.Text1->viewport();
        const QFontMetrics metrics(prompt.Text1->font());
        // Measured over the whole string as one line, this is the tallest ink any single line can
        // have, full-width quotation marks included.
        const int lineInk = metrics.tightBoundingRect(answer).height();
        // The check below means something only when ink is taller than the font's line spacing.
        QVERIFY(lineInk > metrics.lineSpacing());  // set as the font says, the lines would touch
        QScrollBar *scroll = prompt.Text1->verticalScrollBar();
        QCoreApplication::processEvents();  // the box lays its text out when it is seen
        QVERIFY(scroll->maximum() > 0);
        for (bool end : {false, true}) {
            // Each pass checks one scroll position: first the top (0), then the end (maximum).
            scroll->setValue(end ? scroll->maximum() : 0);
            const int position = scroll->value();
            // Each band is read as the first and last pixel row of a run of ink.
            const QList<std::pair<int, int>> bands = inkBands(view->grab().toImage());
            // The message lists the scroll position, view height and every band, so a failure
            // shows the actual layout.
            QString where = QStringLiteral("scrolled %1 (height %2):").arg(position).arg(view->height());
            for (const auto &band : bands)
                where += QStringLiteral(" %1-%2").arg(band.first).arg(band.second);
            // Example: a view 200 high with font height 20 must show at least 5 bands; lines whose
            // ink ran together would count as fewer.
            QVERIFY2(bands.size() >= view->height() / (2 * metrics.height()), qPrintable(where));
            for (const auto &band : bands)
                QVERIFY2(band.second - band.first + 1 <= lineInk, qPrintable(where));
            // A line cut by the bottom edge shows only in part.
            const qsizetype whole = bands.back().second >= view->height() - 1 ? bands.size() - 1 : bands.size();
            for (qsizetype b = 1; b < whole; ++b)
                QVERIFY2(bands[b].second - bands[b - 1].second >= metrics.height(), qPrintable(where));
            if (end)
                QVERIFY2(bands.back().second < view->height() - 1, qPrintable(where));
        }
        // The last line is on screen at the end.
        const QRect last = prompt.Text1->cursorRect(QTextCursor(prompt.Text1->document()->lastBlock()));
        // The scroll bar is still at its maximum from the last pass, so this checks that the final
        // block is fully in view at the end.
        QVERIFY2(last.top() >= 0 && last.bottom() < view->height(), qPrintable(QStringLiteral("%1 %2 %3 %4").arg(last.top()).arg(last.bottom()).arg(scroll->value()).arg(scroll->maximum())));
        // A drag over the second line selects its characters.
        scroll->setValue(0);
        // Example: with font height 20 the point is y = 34, on the second visual row, which is
        // still block 0 because the first paragraph wraps; position > 0 shows it is past the
        // paragraph's start.
        const QTextCursor start = prompt.Text1->cursorForPosition(QPoint(8, 4 + 3 * metrics.height() / 2));
        QVERIFY(start.block().blockNumber() == 0 && start.position() > 0);
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(8, 4 + 3 * metrics.height() / 2));
        QTest::mouseMove(view, QPoint(200, 4 + 3 * metrics.height() / 2));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(200, 4 + 3 * metrics.height() / 2));
        const QString selected = prompt.Text1->textCursor().selectedText();
        QVERIFY(!selected.isEmpty());
        QVERIFY(answer.contains(selected));
        // A selection that does not start at the beginning of the answer came from the second row,
        // not the first.
        QVERIFY(!answer.startsWith(selected));
    }

    void titleBarCloseUnloads()
    {
        TestApp t;
        // close() acts like the title bar's close button and must unload the form, not just hide
        // it.
        t.forms().show<Form31>().close();
        t.forms().show<Form9>().close();
        QVERIFY(!t.forms().isLoaded<Form31>());
        QVERIFY(!t.forms().isLoaded<Form9>());
    }
};

// QTEST_MAIN creates the application and runs the slots in declaration order.
QTEST_MAIN(TestSmallWindows)
#include "test_small_windows.moc"
