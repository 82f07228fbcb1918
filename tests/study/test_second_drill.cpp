// The second multiple-choice drill window as a learner walks it from chapter
// study: sets, the question walker with its notices, the verdict, the
// explanation and the way back.
#include "study_clicks.h"

#include "small_windows/form58_notice.h"
#include "small_windows/form9_review.h"
#include "study/choice_drill_bank.h"
#include "study/form6_choice_drill.h"
#include "study/form8_choice_drill.h"

namespace {
// Opens the second drill window for a section of chapter study.
Form8 &openDrill(TestApp &t, int module, int section)
{
    // Each call builds the whole path a learner takes: chapter study is opened, the module and
    // section are chosen, and the study window's Command1 is clicked. The Form8 reference is only
    // fetched after that click, so the returned window is the one the click brought up.
    Form2 &study = openChapterStudy(t);
    chooseSection(study, module, section);
    click(study.Command1);
    return t.forms().get<Form8>();
}

QString noticeText(TestApp &t)
{
    // Checks isLoaded before asking for Form58. When no notice is up, the result is an empty
    // string, so a comparison with either notice fails instead of reading a window that never
    // opened.
    return t.forms().isLoaded<Form58>() ? t.forms().get<Form58>().Label1->caption() : QString();
}

void closeNotice(TestApp &t)
{
    // Clicks the notice's own button only when a notice is loaded. It settles in both cases, so
    // pending events finish before the test goes on.
    if (t.forms().isLoaded<Form58>())
        QTest::mouseClick(t.forms().get<Form58>().Command1, Qt::LeftButton);
    settle();
}

// This is the exact text expected when "上一题" is clicked while the walker stands at or before
// question 1.
const QString startNotice = QStringLiteral(
    "如果想重做本套题，请单击“下一题”按钮。如果有其它套选择题，请单击之进行训练。单击“习题类型”下的三角按钮可选择“填空题”或“操作题”进行训练。");
// This is the exact text expected when "下一题" is clicked while the walker already stands on the
// last question of the set.
const QString endNotice = QStringLiteral(
    "本套选择题已做完！，如果想重做，请单击“上一题”按钮。如果有其它套选择题，请单击之进行训练。单击“习题类型”下的三角按钮可选择“填空题”或“操作题”习题类型进行训练。");
} // namespace

class TestSecondDrill : public QObject {
    Q_OBJECT
private slots:
    // Checks the window's fixed design on a fresh app before any section is chosen. Label1's text
    // here carries a "提示:" prefix, which the caption set after opening from chapter study lacks
    // (see the walk test).
    void layout()
    {
        TestApp t;
        Form8 &drill = t.forms().get<Form8>();
        QCOMPARE(drill.windowTitle(), QStringLiteral("选择题"));
        QCOMPARE(drill.size(), QSize(676, 431));
        QCOMPARE(drill.Label1->text(), QStringLiteral("提示:请单击“下一题”按钮开始做第一套题"));
        QCOMPARE(drill.cmd[0]->text(), QStringLiteral("上一题"));
        QCOMPARE(drill.cmd[1]->text(), QStringLiteral("下一题"));
        QCOMPARE(drill.Command1->text(), QStringLiteral("分析"));
        QCOMPARE(drill.Command5->text(), QStringLiteral("返回"));
        // Text1 is the verdict box, and it starts unlocked.
        QVERIFY(!drill.Text1->locked());
    }

    // Module 4, section 0 is the Excel overview set: five questions keyed A, B, B, A, B, as the
    // bank test's key table shows.
    void walksTheExcelOverviewSet()
    {
        TestApp t;
        Form8 &drill = openDrill(t, 4, 0);  // Excel 2010概述
        QCOMPARE(drill.Label3->caption(), QStringLiteral("Excel 2010的使用"));
        QCOMPARE(drill.Label4->caption(), QStringLiteral("Excel 2010概述"));
        QCOMPARE(drill.Label1->caption(), QStringLiteral("请单击“下一题”按钮开始做第一套题"));
        QCOMPARE(itemsOf(drill.Combo3), (QStringList{"选择题", "填空题", "操作题"}));

        // The first "下一题" moves CurrentQuestionNo from 0 to 1. Question stems are shown
        // left-aligned at 14 points.
        click(drill.cmd[1]);
        QCOMPARE(t.app->CurrentQuestionNo, 1);
        QCOMPARE(drill.Label1->caption(), QStringLiteral("1.一个EXCEL文件就是一个（）。"));
        QCOMPARE(drill.Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(drill.Label1->font().pointSizeF(), 14.0);
        QCOMPARE(drill.Optbutton[0]->text(), QStringLiteral("(A) 工作簿"));

        // Question 2: only the second option is right, whichever was clicked before.
        click(drill.cmd[1]);
        // A newly shown question starts with an empty verdict.
        QCOMPARE(drill.Text1->text(), QString());
        click(drill.Optbutton[1]);
        QCOMPARE(drill.Text1->text(), QStringLiteral("正确"));
        // The verdict is worked out again on every click rather than fixed by the first one, so it
        // goes right, wrong, then right again.
        click(drill.Optbutton[0]);
        QCOMPARE(drill.Text1->text(), QStringLiteral("错误"));
        click(drill.Optbutton[1]);
        QCOMPARE(drill.Text1->text(), QStringLiteral("正确"));

        // "分析" shows Form9 with the explanation of the question on screen, here question 2.
        click(drill.Command1);
        QVERIFY(t.forms().get<Form9>().isVisible());
        QCOMPARE(t.forms().get<Form9>().Text1->text(),
                 QStringLiteral("  Excel工作表有256列、65536行.列用A、B、C、D等字母表示，行用1、2、3、4数字表示."));

        // Walking on clears the verdict and the ticks; the review keeps its text.
        click(drill.cmd[1]);
        // Stepping to question 3 empties Text1 and unticks all four options.
        QCOMPARE(drill.Text1->text(), QString());
        for (auto *option : drill.Optbutton)
            QVERIFY(!option->value());
        // The review window is not cleared when the walker moves on, so it still holds question
        // 2's text.
        QVERIFY(t.forms().get<Form9>().Text1->text().contains(QStringLiteral("256列")));
    }

    // An option's row is its button: a click near its right end, far to the
    // right of a short answer such as "(A) 工作簿", ticks it and is judged.
    void aClickAtTheRightEndOfAnOptionIsJudged()
    {
        TestApp t;
        Form8 &drill = openDrill(t, 4, 0);  // Excel 2010概述
        // The click lands at a real position inside the button's geometry, so the window must be
        // mapped before any click is sent.
        QVERIFY(QTest::qWaitForWindowExposed(&drill));
        click(drill.cmd[1]);
        click(drill.cmd[1]);
        QCOMPARE(t.app->CurrentQuestionNo, 2);  // only the second option is right
        // The order 0, 1, 3, 1, 2 alternates wrong and right answers. It comes back to option 1
        // after a wrong one, which proves the verdict flips back to 正确.
        for (int i : {0, 1, 3, 1, 2}) {
            vb::OptionButton *option = drill.Optbutton[std::size_t(i)];
            clickRightEnd(option);
            QVERIFY(option->value());
            QCOMPARE(drill.Text1->text(), i == 1 ? QStringLiteral("正确") : QStringLiteral("错误"));
        }
    }

    void boundsAndNotices()
    {
        TestApp t;
        Form8 &drill = openDrill(t, 4, 0);  // five questions
        // "上一题" at question 0 shows the start notice but does not move the walker. The label and
        // the options keep their placeholder texts, such as "第三个答案".
        click(drill.cmd[0]);
        QCOMPARE(noticeText(t), startNotice);
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QCOMPARE(drill.Label1->caption(), QStringLiteral("请单击“下一题”按钮开始做第一套题"));
        QCOMPARE(drill.Label1->font().pointSizeF(), 14.0);
        QCOMPARE(drill.Optbutton[2]->text(), QStringLiteral("第三个答案"));
        closeNotice(t);

        // Five clicks reach question 5, the last question of this set.
        for (int i = 0; i < 5; ++i)
            click(drill.cmd[1]);
        QCOMPARE(drill.Label1->caption(), QStringLiteral("5.在Excel中，工作表的行号用（）表示。"));
        click(drill.Optbutton[3]);
        // One click past the end shows the end notice. The number stays at 5 and the stem stays on
        // screen, but the tick and the verdict are cleared.
        click(drill.cmd[1]);
        QCOMPARE(noticeText(t), endNotice);
        QCOMPARE(t.app->CurrentQuestionNo, 5);
        QCOMPARE(drill.Label1->caption(), QStringLiteral("5.在Excel中，工作表的行号用（）表示。"));
        QVERIFY(!drill.Optbutton[3]->value());
        QCOMPARE(drill.Text1->text(), QString());
        // The check and the explanation stay on question 5.
        click(drill.Optbutton[1]);
        QCOMPARE(drill.Text1->text(), QStringLiteral("正确"));
        closeNotice(t);
        click(drill.cmd[1]);
        QCOMPARE(noticeText(t), endNotice);
        // From the end, "上一题" steps back normally to question 4, so the end notice does not reset
        // the position.
        click(drill.cmd[0]);
        QCOMPARE(t.app->CurrentQuestionNo, 4);
        QVERIFY(drill.Label1->caption().startsWith(QStringLiteral("4.")));

        // Back at question 1, "上一题" shows the start notice and question 1 again.
        for (int i = 0; i < 3; ++i)
            click(drill.cmd[0]);
        closeNotice(t);
        click(drill.Optbutton[0]);
        // At question 1, "上一题" keeps the number at 1 and shows question 1 again with its tick
        // cleared. At question 0 (the first block of this test), the number stayed at 0 with
        // placeholders.
        click(drill.cmd[0]);
        QCOMPARE(noticeText(t), startNotice);
        QCOMPARE(t.app->CurrentQuestionNo, 1);
        QVERIFY(drill.Label1->caption().startsWith(QStringLiteral("1.")));
        QVERIFY(!drill.Optbutton[0]->value());
    }

    void checkAndExplanationBeforeAnyQuestion()
    {
        TestApp t;
        Form8 &drill = openDrill(t, 5, 0);  // PowerPoint基础
        // The review text is seeded first, so finding it unchanged proves "分析" wrote nothing while
        // no question was shown.
        t.forms().get<Form9>().Text1->setText(QStringLiteral("上一条分析"));
        // With no question on screen, clicking an option gives no verdict.
        click(drill.Optbutton[2]);
        QCOMPARE(drill.Text1->text(), QString());
        click(drill.Command1);
        QVERIFY(t.forms().get<Form9>().isVisible());
        QCOMPARE(t.forms().get<Form9>().Text1->text(), QStringLiteral("上一条分析"));
    }

    void basicOperationsOffersBothSheetSets()
    {
        TestApp t;
        // Section 1 of module 4 has two sets. Row 0 is chosen by default and holds 10 questions;
        // row 1 holds 20.
        Form8 &drill = openDrill(t, 4, 1);  // 基本操作 → the two sheet sets
        QCOMPARE(itemsOf(drill.List1), (QStringList{"第一套", "第二套"}));
        QCOMPARE(drill.List1->listIndex(), 0);
        QCOMPARE(questionCount(*drill.currentSet()), 10);
        // Choosing a row switches the set straight away, and the prompt names the second set.
        clickRow(drill.List1, 1);
        QCOMPARE(drill.Label1->caption(), QStringLiteral("请单击“下一题”按钮开始做第二套题"));
        QCOMPARE(questionCount(*drill.currentSet()), 20);
        // Fourteen clicks from question 0 land on question 14. Its option texts keep the trailing
        // spaces stored in the bank.
        for (int i = 0; i < 14; ++i)
            click(drill.cmd[1]);
        QCOMPARE(drill.Label1->caption(), QStringLiteral("14.在Excel中，给当前单元格输入数值型数据时，默认为（）。"));
        QCOMPARE(drill.Optbutton[2]->text(), QStringLiteral("(C)右对齐      "));
        // Going back to the first set resets the walker to question 0 and the placeholder texts.
        clickRow(drill.List1, 0);
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QCOMPARE(drill.Label1->caption(), QStringLiteral("请单击“下一题”按钮开始做第一套题"));
        QCOMPARE(drill.Optbutton[2]->text(), QStringLiteral("第三个答案"));
    }

    // Each row pairs a chapter study section with the first stem of its set. "look" and "pictures"
    // share a stem because both sections reach the same set (set 8 in the bank test).
    void everyMappedSectionDrillsItsSet_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("firstStem");
        QTest::newRow("Excel overview") << 4 << 0 << "1.一个EXCEL文件就是一个（）。";
        QTest::newRow("Excel charts") << 4 << 4 << "1.在Excel中，创建图表可以使用（）。";
        QTest::newRow("Excel database") << 4 << 5 << "1.在Excel中建立数据清单时，应注意（）。";
        QTest::newRow("PowerPoint basics") << 5 << 0 << "1.下面那一项不是PowerPoint的主要用途（）。";
        QTest::newRow("PowerPoint create") << 5 << 1 << "1.在PowerPoint中，创建新演示文稿的方法不包括（）。";
        QTest::newRow("PowerPoint look") << 5 << 3 << "1.在PowerPoint中，要对所有幻灯片统一设置标题字体和背景，最方便的方法是使用（）。";
        QTest::newRow("PowerPoint pictures") << 5 << 4 << "1.在PowerPoint中，要对所有幻灯片统一设置标题字体和背景，最方便的方法是使用（）。";
        QTest::newRow("PowerPoint show") << 5 << 6 << "1.在PowerPoint中，从第一张幻灯片开始放映的快捷键是（）。";
        QTest::newRow("network concepts") << 6 << 0 << "1.计算机网络的最基本功能是（）";
        QTest::newRow("internet basics") << 6 << 1 << "1.因特网（Internet）起源于（）。";
        QTest::newRow("internet use") << 6 << 2 << "1.浏览网页需要使用的软件是（）。";
    }

    void everyMappedSectionDrillsItsSet()
    {
        QFETCH(int, module);
        QFETCH(int, section);
        QFETCH(QString, firstStem);
        TestApp t;
        Form8 &drill = openDrill(t, module, section);
        click(drill.cmd[1]);
        QCOMPARE(drill.Label1->caption(), firstStem);
        // The keyed option is judged right, the others wrong.
        const DrillQuestion *question = drill.currentQuestion();
        QVERIFY(question);
        for (int i = 0; i < 4; ++i) {
            click(drill.Optbutton[std::size_t(i)]);
            QCOMPARE(drill.Text1->text(), i == question->key ? QStringLiteral("正确") : QStringLiteral("错误"));
        }
    }

    void sectionsWithoutASetSaySo_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("section");
        QTest::newRow("format sheets") << 4 << 2;
        QTest::newRow("formulas") << 4 << 3;
        QTest::newRow("print") << 4 << 6;
        QTest::newRow("protect") << 4 << 7;
        QTest::newRow("views") << 5 << 2;
        QTest::newRow("tables") << 5 << 5;
        QTest::newRow("elsewhere") << 5 << 7;
    }

    // A section with no set shows Form8's no-set notice. Both walking buttons then do nothing at
    // all: the number stays 0, the placeholders stay, and no Form58 appears. Compare the start
    // notice that an empty walker shows in a section that has a set.
    void sectionsWithoutASetSaySo()
    {
        QFETCH(int, module);
        QFETCH(int, section);
        TestApp t;
        Form8 &drill = openDrill(t, module, section);
        QCOMPARE(drill.Label1->caption(), Form8::noSetNotice());
        click(drill.cmd[1]);
        click(drill.cmd[1]);
        click(drill.cmd[0]);
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QCOMPARE(drill.Label1->caption(), Form8::noSetNotice());
        QCOMPARE(drill.Optbutton[0]->text(), QStringLiteral("第一个答案"));
        QVERIFY(!t.forms().isLoaded<Form58>());
    }

    void returnGoesBackToChapterStudy()
    {
        TestApp t;
        // Module 6, section 2 is the internet use set. Its first explanation starts with "
        // 浏览网页".
        Form8 &drill = openDrill(t, 6, 2);
        click(drill.cmd[1]);
        click(drill.Command1);
        // "返回" resets CurrentQuestionNo to 0 and unloads Form8 and Form6. It shows chapter study
        // again with the module option and the section row it left.
        click(drill.Command5);
        // Settling lets deferred unloads finish before their load state is checked.
        settle();
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QVERIFY(!t.forms().isLoaded<Form8>());
        QVERIFY(!t.forms().isLoaded<Form6>());
        Form2 &study = t.forms().get<Form2>();
        QVERIFY(study.isVisible());
        QVERIFY(study.Optton[6]->value());
        QCOMPARE(study.List1->listIndex(), 2);
        // The review window stays with the explanation it showed.
        QVERIFY(t.forms().get<Form9>().isVisible());
        QVERIFY(t.forms().get<Form9>().Text1->text().startsWith(QStringLiteral("   浏览网页")));
    }
};

QTEST_MAIN(TestSecondDrill)
#include "test_second_drill.moc"
