// The first multiple-choice drill window as a learner uses it: the set
// choice, the question walker with its bounds and notices, the verdict, the
// analysis and the drill-type switch.
#include "drill_key_table.h"
#include "study_clicks.h"

#include "small_windows/form9_review.h"
#include "study/choice_drill_bank.h"
#include "study/form5_fill_drill.h"
#include "study/form6_choice_drill.h"
#include "study/form7_operation_drill.h"
#include "study/form8_choice_drill.h"

namespace {
// Notice shown when Previous is pressed before the first question or on it.
const QString notYet = QStringLiteral("请单击“下一题”按钮开始做本套题！");
// End notice for a section whose type box offers choice questions only.
const QString choiceOnlyEnd = QStringLiteral(
    "本套选择题已做完！如果想重做，请单击“上一题”按钮。单击“返回”按钮可选择其它章节进行训练。");
// End notice for a section that also offers operation tasks; it points to the type box instead of
// the return button.
const QString withOperationEnd = QStringLiteral(
    "本套选择题已做完！，如果想重做，请单击“上一题”按钮。单击“习题类型”下的三角按钮可选择“操作题”习题类型进行训练。");

// Goes through the main menu and chapter study, chooses the section and presses the hand-over. It
// returns Form6, so callers must pass sections that lead to Form6.
Form6 &openDrill(TestApp &t, int module, int section)
{
    Form2 &study = openChapterStudy(t);
    chooseSection(study, module, section);
    QTest::mouseClick(study.Command1, Qt::LeftButton);
    return t.forms().get<Form6>();
}

// Only the horizontal part of the alignment is kept, so vertical flags do not affect comparisons.
Qt::Alignment horizontal(const QLabel *label)
{
    return label->alignment() & Qt::AlignHorizontal_Mask;
}

// True when no option button is ticked; used to check that moving between questions clears the
// choice.
bool noneChosen(const Form6 &drill)
{
    for (const vb::OptionButton *option : drill.Optbutton) {
        if (option->value())
            return false;
    }
    return true;
}

QStringList optionCaptions(const Form6 &drill)
{
    QStringList captions;
    for (const vb::OptionButton *option : drill.Optbutton)
        captions << option->text();
    return captions;
}

// Set and number are both 1-based; set - 1 turns the set into an index of the same bank the window
// reads, so expectations follow the data.
QString stemOf(int set, int number)
{
    return QString::fromUtf8(questionOf(form6DrillBank()[std::size_t(set - 1)], number)->stem);
}

// The analysis as joinAnalysis builds it for that question, for comparison with the review window.
QString analysisOf(int set, int number)
{
    return QString::fromStdString(joinAnalysis(*questionOf(form6DrillBank()[std::size_t(set - 1)], number)));
}

// Option captions shown whenever no question is on screen.
QStringList placeholders()
{
    return {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
}
} // namespace

class TestChoiceDrill : public QObject {
    Q_OBJECT
private slots:
    // A new window: start prompt centred at 15 points, placeholder options, no verdict, question
    // 0.
    void opensAtTheStartPrompt()
    {
        TestApp t;
        Form6 &drill = openDrill(t, 0, 0);
        QCOMPARE(drill.windowTitle(), QStringLiteral("选择题"));
        QCOMPARE(drill.Label1->caption(), QStringLiteral("请单击“下一题”按钮开始做题!"));
        QCOMPARE(horizontal(drill.Label1), Qt::AlignHCenter);
        QCOMPARE(drill.Label1->font().pointSizeF(), 15.0);
        QCOMPARE(optionCaptions(drill), placeholders());
        QVERIFY(noneChosen(drill));
        QCOMPARE(drill.Text1->text(), QString());
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QCOMPARE(drill.cmd[0]->text(), QStringLiteral("上一题"));
        QCOMPARE(drill.cmd[1]->text(), QStringLiteral("下一题"));
        QCOMPARE(drill.Command1->text(), QStringLiteral("分析"));
        QCOMPARE(drill.Command5->text(), QStringLiteral("返回"));
        QCOMPARE(drill.Label2->caption(), QStringLiteral("习题类型"));
    }

    void previousBeforeTheFirstQuestionIsRefused()
    {
        TestApp t;
        Form6 &drill = openDrill(t, 0, 0);
        click(drill.cmd[0]);
        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(t.messages.asked[0].request.title, QStringLiteral("提示"));
        QCOMPARE(t.messages.asked[0].request.text, notYet);
        QCOMPARE(t.messages.asked[0].request.buttons, MsgButtons::Ok);
        QCOMPARE(t.messages.asked[0].request.icon, MsgIcon::None);
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QCOMPARE(drill.Label1->caption(), QStringLiteral("请单击“下一题”按钮开始做题!"));
        // The refusal leaves the caption alone but changes Label1's style: left-aligned, 14
        // points, bold.
        QCOMPARE(horizontal(drill.Label1), Qt::AlignLeft);
        QCOMPARE(drill.Label1->font().pointSizeF(), 14.0);
        QVERIFY(drill.Label1->font().bold());

        // Question 1, answer C, then Previous. This is refused with the same notice, and question
        // 1 is redrawn with the choice and the verdict cleared.
        click(drill.cmd[1]);
        click(drill.Optbutton[2]);
        click(drill.cmd[0]);  // on question 1: refused, question 1 again
        QCOMPARE(t.messages.asked.size(), 2);
        QCOMPARE(t.messages.asked[1].request.text, notYet);
        QCOMPARE(t.app->CurrentQuestionNo, 1);
        QCOMPARE(drill.Label1->caption(), stemOf(1, 1));
        QVERIFY(noneChosen(drill));
        QCOMPARE(drill.Text1->text(), QString());
    }

    // "set" is the bank set that the section's set row leads to: 0/0 uses set 1 and 0/1 uses set
    // 2.
    void walkerShowsTheQuestionsAndStopsAtTheEnd_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("endText");
        QTest::newRow("choice only, 20") << 0 << 0 << 1 << choiceOnlyEnd;
        QTest::newRow("choice only, 48") << 0 << 1 << 2 << choiceOnlyEnd;
    }
    void walkerShowsTheQuestionsAndStopsAtTheEnd()
    {
        QFETCH(int, module);
        QFETCH(int, section);
        QFETCH(int, set);
        QFETCH(QString, endText);
        TestApp t;
        Form6 &drill = openDrill(t, module, section);
        const ChoiceDrillSet &bankSet = form6DrillBank()[std::size_t(set - 1)];
        const int last = questionCount(bankSet);
        // Each Next shows the question's stem and its four options in order, and raises no message
        // until the end.
        for (int n = 1; n <= last; ++n) {
            click(drill.cmd[1]);
            QCOMPARE(t.app->CurrentQuestionNo, n);
            const DrillQuestion *q = questionOf(bankSet, n);
            QCOMPARE(drill.Label1->caption(), QString::fromUtf8(q->stem));
            QCOMPARE(optionCaptions(drill), (QStringList{QString::fromUtf8(q->optionA), QString::fromUtf8(q->optionB),
                                                         QString::fromUtf8(q->optionC), QString::fromUtf8(q->optionD)}));
        }
        QVERIFY(t.messages.asked.isEmpty());
        // A choice is ticked before the extra Next to show that the end notice also clears the
        // choice and the verdict, while the last question stays shown.
        click(drill.Optbutton[0]);
        click(drill.cmd[1]);
        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(t.messages.asked[0].request.title, QStringLiteral("提示"));
        QCOMPARE(t.messages.asked[0].request.text, endText);
        QCOMPARE(t.app->CurrentQuestionNo, last);
        QCOMPARE(drill.Label1->caption(), stemOf(set, last));
        QVERIFY(noneChosen(drill));
        QCOMPARE(drill.Text1->text(), QString());
        // Another Next repeats the notice; the walker never wraps to question 1.
        click(drill.cmd[1]);
        QCOMPARE(t.messages.asked.size(), 2);
        QCOMPARE(t.app->CurrentQuestionNo, last);
        // Previous still works from the end and steps back one question.
        click(drill.cmd[0]);
        QCOMPARE(t.app->CurrentQuestionNo, last - 1);
        QCOMPARE(drill.Label1->caption(), stemOf(set, last - 1));
    }

    void verdictFollowsTheKey()
    {
        TestApp t;
        Form6 &drill = openDrill(t, 0, 0);
        // With only the start prompt shown, ticking an option gives no verdict.
        click(drill.Optbutton[1]);  // start prompt: nothing to judge
        QCOMPARE(drill.Text1->text(), QString());
        // keyIndexes gives the 0-based correct option of each question in set 1. (key + 1) % 4
        // picks a wrong one, for example key 3 gives option 0.
        const QList<int> keys = keyIndexes(drillKeyTable[0]);
        for (int n = 1; n <= 3; ++n) {
            click(drill.cmd[1]);
            const int key = keys.at(n - 1);
            const int wrong = (key + 1) % 4;
            click(drill.Optbutton[std::size_t(key)]);
            QCOMPARE(drill.Text1->text(), QStringLiteral("正确"));
            click(drill.Optbutton[std::size_t(wrong)]);
            QCOMPARE(drill.Text1->text(), QStringLiteral("错误"));
            QVERIFY(drill.Optbutton[std::size_t(wrong)]->value());
            QCOMPARE(t.app->CurrentQuestionNo, n);
            // Each click is judged again, so ticking the key after a wrong answer restores "正确".
            click(drill.Optbutton[std::size_t(key)]);
            QCOMPARE(drill.Text1->text(), QStringLiteral("正确"));
        }
    }

    // Tab and Shift+Tab leave the verdict box, as on Windows, whether it is
    // locked or not: the verdict stays as it was, never pushed to the right
    // by tab characters.
    void tabLeavesTheVerdictBox_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("as it is") << false;
        QTest::newRow("locked") << true;
    }
    void tabLeavesTheVerdictBox()
    {
        QFETCH(bool, locked);
        TestApp t;
        Form6 &drill = openDrill(t, 0, 0);
        drill.Text1->setLocked(locked);
        click(drill.cmd[1]);
        const int key = keyIndexes(drillKeyTable[0]).at(0);
        click(drill.Optbutton[std::size_t((key + 1) % 4)]);
        QCOMPARE(drill.Text1->text(), QStringLiteral("错误"));
        // Tab is pressed three times so that any inserted tab characters would pile up and show in
        // the comparisons below.
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(drill.Text1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(drill.focusWidget(), drill.Text1);
            QTest::keyClick(drill.Text1, Qt::Key_Tab);
            QCOMPARE(drill.focusWidget(), drill.Command1);  // 分析
        }
        QCOMPARE(drill.Text1->text(), QStringLiteral("错误"));
        // The plain text is compared too, since text() alone might not reveal stray characters.
        QCOMPARE(drill.Text1->toPlainText(), QStringLiteral("错误"));
        drill.Text1->setFocus();
        QTest::keyClick(drill.Text1, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(drill.focusWidget() != drill.Text1);
        QCOMPARE(drill.Text1->text(), QStringLiteral("错误"));
        // Typing still works.
        drill.Text1->setFocus();
        QTest::keyClick(drill.Text1, Qt::Key_End);
        QTest::keyClicks(drill.Text1, QStringLiteral("!"));
        // End then "!" appends only when the box is unlocked; when locked, the verdict is
        // unchanged.
        QCOMPARE(drill.Text1->text(), locked ? QStringLiteral("错误") : QStringLiteral("错误!"));
    }

    // An option's row is its button: a click near its right end, far to the
    // right of the answer's text, ticks it and is judged.
    void aClickAtTheRightEndOfAnOptionIsJudged()
    {
        TestApp t;
        Form6 &drill = openDrill(t, 0, 0);
        // clickRightEnd relies on real geometry, so the window must be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(&drill));
        const QList<int> keys = keyIndexes(drillKeyTable[0]);
        for (int n = 1; n <= 3; ++n) {
            click(drill.cmd[1]);
            const int key = keys.at(n - 1);
            // A wrong answer, the key, then another wrong answer. With key 1 this clicks options
            // 2, 1 and 0.
            for (int i : {(key + 1) % 4, key, (key + 3) % 4}) {
                vb::OptionButton *option = drill.Optbutton[std::size_t(i)];
                clickRightEnd(option);
                QVERIFY(option->value());
                QCOMPARE(drill.Text1->text(), i == key ? QStringLiteral("正确") : QStringLiteral("错误"));
            }
        }
    }

    // Choosing a set row resets the walker to question 0 and the start prompt. The verdict text
    // and the ticked option stay, and Label1 keeps 14 points but is centred again.
    void setChoiceRestartsButKeepsVerdictAndChoice()
    {
        TestApp t;
        Form6 &drill = openDrill(t, 0, 0);
        click(drill.cmd[1]);
        click(drill.cmd[1]);
        click(drill.Optbutton[2]);  // question 2 has key C
        QCOMPARE(drill.Text1->text(), QStringLiteral("正确"));
        clickRow(drill.List1, 0);
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QCOMPARE(drill.Label1->caption(), QStringLiteral("请单击“下一题”按钮开始做题!"));
        QCOMPARE(horizontal(drill.Label1), Qt::AlignHCenter);
        QCOMPARE(drill.Label1->font().pointSizeF(), 14.0);
        QCOMPARE(optionCaptions(drill), placeholders());
        QCOMPARE(drill.Text1->text(), QStringLiteral("正确"));
        QVERIFY(drill.Optbutton[2]->value());
        click(drill.cmd[1]);
        QCOMPARE(drill.Label1->caption(), stemOf(1, 1));
    }

    void analysisShowsTheTextOfTheQuestionOnScreen()
    {
        TestApp t;
        Form6 &drill = openDrill(t, 0, 0);
        click(drill.Command1);  // before any question: a prompt, not stale text
        Form9 &review = t.forms().get<Form9>();
        QVERIFY(review.isVisible());
        // Before any question, the review shows a hint that mentions Next, not the box's default
        // "Text1".
        QVERIFY(review.Text1->text().contains(QStringLiteral("下一题")));
        QVERIFY(review.Text1->text() != QStringLiteral("Text1"));

        click(drill.cmd[1]);
        click(drill.cmd[1]);
        click(drill.Command1);
        QCOMPARE(review.Text1->text(), analysisOf(1, 2));
        // The analysis of set 1, question 2 has eight lines, so there are seven CRLF breaks.
        QCOMPARE(review.Text1->text().count(QStringLiteral("\r\n")), 7);
        click(drill.cmd[1]);  // stepping on leaves the review window as it was
        QVERIFY(review.isVisible());
        QCOMPARE(review.Text1->text(), analysisOf(1, 2));
        // Pressing analysis again refreshes the review for question 3.
        click(drill.Command1);
        QCOMPARE(review.Text1->text(), analysisOf(1, 3));
    }

    void sharedAnalysisOfTwoQuestions()
    {
        TestApp t;
        Form6 &drill = openDrill(t, 0, 1);
        // Thirty-one Next clicks end on question 31, whose key is D.
        for (int n = 1; n <= 31; ++n)
            click(drill.cmd[1]);
        click(drill.Optbutton[3]);
        QCOMPARE(drill.Text1->text(), QStringLiteral("正确"));
        click(drill.Command1);
        const QString text31 = t.forms().get<Form9>().Text1->text();
        // Three more clicks reach question 34, whose key is A. Its analysis is the same text as
        // question 31's.
        for (int n = 32; n <= 34; ++n)
            click(drill.cmd[1]);
        click(drill.Optbutton[0]);
        QCOMPARE(drill.Text1->text(), QStringLiteral("正确"));
        click(drill.Command1);
        QCOMPARE(t.forms().get<Form9>().Text1->text(), text31);
        QCOMPARE(text31, QStringLiteral(
                             "    在ASCII码中，按照ASCII码值从小到大排列顺序是阿拉伯数字、英文大写字母、英文小写字母."));
    }

    // The set is found by Label4's exact caption. A trailing space matches none, so Next only
    // counts to 1: the prompt and placeholders stay, and options give no verdict or message.
    void captionOffByOneCharacterFindsNoSet()
    {
        TestApp t;
        Form6 &drill = openDrill(t, 0, 0);
        drill.Label4->setCaption(QStringLiteral("计算机的发展 "));
        click(drill.cmd[1]);
        QCOMPARE(t.app->CurrentQuestionNo, 1);
        QCOMPARE(drill.Label1->caption(), QStringLiteral("请单击“下一题”按钮开始做题!"));
        QCOMPARE(optionCaptions(drill), placeholders());
        click(drill.Optbutton[2]);
        QCOMPARE(drill.Text1->text(), QString());
        QVERIFY(t.messages.asked.isEmpty());
    }

    // Module 0 and module 2 sections 0 to 2 offer choice questions only. Section 2/3 and every
    // Word section also offer operation tasks.
    void typeBoxOffersTheTypesOfTheSection_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("types");
        const QStringList only = {"选择题"};
        const QStringList both = {"选择题", "操作题"};
        for (int s = 0; s < 4; ++s)
            QTest::addRow("0/%d", s) << 0 << s << only;
        for (int s = 0; s < 3; ++s)
            QTest::addRow("2/%d", s) << 2 << s << only;
        QTest::newRow("2/3") << 2 << 3 << both;
        for (int s = 0; s < 5; ++s)
            QTest::addRow("3/%d", s) << 3 << s << both;
    }
    void typeBoxOffersTheTypesOfTheSection()
    {
        QFETCH(int, module);
        QFETCH(int, section);
        QFETCH(QStringList, types);
        TestApp t;
        Form6 &drill = openDrill(t, module, section);
        QCOMPARE(itemsOf(drill.Combo3), types);
        QCOMPARE(drill.Combo3->text(), QStringLiteral("选择题"));
    }

    // Section 2/3 offers both types. Two Next clicks put the walker on question 2, to show which
    // switches keep the number and which reset it.
    void switchToOperationTasksAndBack()
    {
        TestApp t;
        Form6 &drill = openDrill(t, 2, 3);
        click(drill.cmd[1]);
        click(drill.cmd[1]);
        // Picking the type already shown neither switches windows nor moves the walker.
        pick(drill.Combo3, QStringLiteral("选择题"));  // its own type: nothing changes
        QVERIFY(drill.isVisible());
        QCOMPARE(t.app->CurrentQuestionNo, 2);

        pick(drill.Combo3, QStringLiteral("操作题"));
        Form7 &tasks = t.forms().get<Form7>();
        QVERIFY(tasks.isVisible());
        // Form7 receives the module caption in Label5 and the section caption in Label4.
        QCOMPARE(tasks.Label5->caption(), QStringLiteral("计算机系统"));
        QCOMPARE(tasks.Label4->caption(), QStringLiteral("Windows 7操作系统"));
        QCOMPARE(tasks.Combo3->text(), QStringLiteral("操作题"));
        QCOMPARE(itemsOf(tasks.Combo3), (QStringList{"选择题", "操作题"}));
        QCOMPARE(tasks.List1->listIndex(), 0);
        QVERIFY(t.forms().isLoaded<Form6>() && !drill.isVisible());
        QVERIFY(!t.forms().isLoaded<Form5>());
        // Opening operation tasks leaves the question number at 2; it is reset only on the way
        // back.
        QCOMPARE(t.app->CurrentQuestionNo, 2);

        pick(tasks.Combo3, QStringLiteral("选择题"));
        // Form6 is shown again, not reloaded, which is why its 14-point Label1 and its captions
        // remain.
        QVERIFY(drill.isVisible());
        QVERIFY(!tasks.isVisible());
        QCOMPARE(drill.Label3->caption(), QStringLiteral("计算机系统"));
        QCOMPARE(drill.Label4->caption(), QStringLiteral("Windows 7操作系统"));
        QCOMPARE(drill.Combo3->text(), QStringLiteral("选择题"));
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        QCOMPARE(horizontal(drill.Label1), Qt::AlignHCenter);
        QCOMPARE(drill.Label1->font().pointSizeF(), 14.0);  // kept while hidden
        QCOMPARE(drill.Label1->caption(), QStringLiteral("请单击“下一题”按钮开始做题!"));
        QCOMPARE(itemsOf(drill.Combo3), (QStringList{"选择题", "操作题"}));
        QCOMPARE(optionCaptions(drill), placeholders());
        QVERIFY(!t.forms().isLoaded<Form5>());
        click(drill.cmd[1]);
        // Section 2/3 maps to set 8 of the bank.
        QCOMPARE(drill.Label1->caption(), stemOf(8, 1));
    }

    void returnGoesBackToChapterStudy()
    {
        TestApp t;
        Form6 &drill = openDrill(t, 0, 2);
        click(drill.cmd[1]);
        click(drill.Command5);
        settle();
        // Return unloads Form6, resets the question number and shows chapter study on the same
        // row.
        QVERIFY(!t.forms().isLoaded<Form6>());
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        Form2 &study = t.forms().get<Form2>();
        QVERIFY(study.isVisible());
        QCOMPARE(study.List1->listIndex(), 2);
    }
};

// QTEST_MAIN supplies main for this test class, and the moc include builds its Q_OBJECT code.
QTEST_MAIN(TestChoiceDrill)
#include "test_choice_drill.moc"
