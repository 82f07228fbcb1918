// The shared small windows: review, hint, text prompt and notice.
#include "fakes.h"

#include "small_windows/form30_hint.h"
#include "small_windows/form31_prompt.h"
#include "small_windows/form58_notice.h"
#include "small_windows/form9_review.h"

#include <QMenu>
#include <QtTest>

class TestSmallWindows : public QObject {
    Q_OBJECT
private slots:
    void designStates()
    {
        TestApp t;
        QCOMPARE(t.forms().get<Form9>().windowTitle(), QStringLiteral("习题评析"));
        QCOMPARE(t.forms().get<Form9>().Text1->text(), QStringLiteral("Text1"));
        QVERIFY(t.forms().get<Form9>().Text1->locked());
        QCOMPARE(t.forms().get<Form30>().windowTitle(), QStringLiteral("提示"));
        QCOMPARE(t.forms().get<Form30>().Label1->caption(), QStringLiteral("Label1"));
        QCOMPARE(t.forms().get<Form31>().windowTitle(), QStringLiteral("提示"));
        QVERIFY(t.forms().get<Form31>().Text1->locked());
        QCOMPARE(t.forms().get<Form58>().Label1->caption(), QStringLiteral("   "));
        QCOMPARE(t.forms().get<Form58>().Command1->caption(), QStringLiteral("关闭"));
        for (Form *f : t.forms().loaded())
            QVERIFY(!f->isVisible());  // touching loads hidden
    }

    void noticeCloseDestroysItAndTheNextMessageIsAlone()
    {
        TestApp t;
        Form58 &notice = t.forms().get<Form58>();
        notice.Label1->setCaption(QStringLiteral("已经是第一题了！"));
        t.forms().show(notice);
        QTest::mouseClick(notice.Command1, Qt::LeftButton);
        QVERIFY(!t.forms().isLoaded<Form58>());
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
        Form30 &second = t.forms().show<Form30>();
        second.Label1->setCaption(QStringLiteral("提示二"));
        QCOMPARE(&first, &second);
        QCOMPARE(second.pos(), place);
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
        box->selectAll();
        const QString selected = box->textCursor().selectedText();
        QTest::mousePress(box->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QVERIFY(popmenu->isVisible());
        QCOMPARE(popmenu->actions().size(), 1);
        QCOMPARE(popmenu->actions()[0]->text(), QStringLiteral("禁止右键"));
        popmenu->actions()[0]->trigger();
        popmenu->hide();
        QCOMPARE(box->text(), QStringLiteral("正确答案：C\r\n解析：……"));
        QCOMPARE(box->textCursor().selectedText(), selected);
    }

    void leftDragStillSelectsText()
    {
        TestApp t;
        Form9 &review = t.forms().show<Form9>();
        review.Text1->setText(QStringLiteral("计算机病毒是一种程序。"));
        QTest::mousePress(review.Text1->viewport(), Qt::LeftButton, {}, QPoint(4, 8));
        QTest::mouseMove(review.Text1->viewport(), QPoint(120, 8));
        QTest::mouseRelease(review.Text1->viewport(), Qt::LeftButton, {}, QPoint(120, 8));
        QVERIFY(!review.popmenu->isVisible());
        QVERIFY(!review.Text1->textCursor().selectedText().isEmpty());
    }

    void titleBarCloseUnloads()
    {
        TestApp t;
        t.forms().show<Form31>().close();
        t.forms().show<Form9>().close();
        QVERIFY(!t.forms().isLoaded<Form31>());
        QVERIFY(!t.forms().isLoaded<Form9>());
    }
};

QTEST_MAIN(TestSmallWindows)
#include "test_small_windows.moc"
