// The road a learner takes through chapter study: main menu → "同步训练" →
// a module → a section → "本章节同步习题训练" → the whole drill of that
// section → "返回", for every section of the first three modules.
#include "drill_key_table.h"
#include "study_clicks.h"

#include "shell/form70_welcome.h"
#include "small_windows/form9_review.h"
#include "study/choice_drill_bank.h"
#include "study/form6_choice_drill.h"

namespace {
// The end text of a set whose key-table row has operationToo false, as the drill's message shows
// it after the last question.
const QString choiceOnlyEnd = QStringLiteral(
    "本套选择题已做完！如果想重做，请单击“上一题”按钮。单击“返回”按钮可选择其它章节进行训练。");
// The end text when operationToo is true, pointing the learner to the operation type in the type
// list.
const QString withOperationEnd = QStringLiteral(
    "本套选择题已做完！，如果想重做，请单击“上一题”按钮。单击“习题类型”下的三角按钮可选择“操作题”习题类型进行训练。");
} // namespace

class TestDrillRoads : public QObject {
    Q_OBJECT
private slots:
    // One row per key-table entry, named by its module and section captions and holding the
    // entry's index.
    void everySectionDrillsItsSet_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(drillKeyTable)); ++i)
            QTest::addRow("%s / %s", drillKeyTable[i].moduleCaption, drillKeyTable[i].sectionCaption) << i;
    }
    void everySectionDrillsItsSet()
    {
        QFETCH(int, row);
        const DrillKeyRow &r = drillKeyTable[row];
        TestApp t;
        Form70 &welcome = t.forms().show<Form70>();
        // The welcome image opens the main menu, whose Command2 leads to chapter study. After
        // settle the menu must be unloaded.
        click(welcome.Image1);
        Form59 &menu = t.forms().get<Form59>();
        click(menu.Command2);
        settle();
        QVERIFY(!t.forms().isLoaded<Form59>());
        Form2 &study = t.forms().get<Form2>();
        QVERIFY(study.isVisible());
        click(study.Optton[std::size_t(r.module)]);
        clickRow(study.List1, r.section);
        QCOMPARE(study.List1->currentItem()->text(), QString::fromUtf8(r.sectionCaption));
        // Kept so the test can check that returning from the drill leaves the section's overview
        // text as it was.
        const QString overview = study.Text1->text();
        click(study.Command1);

        Form6 &drill = t.forms().get<Form6>();
        QVERIFY(drill.isVisible());
        QVERIFY(!study.isVisible());
        QCOMPARE(drill.Label3->caption(), QString::fromUtf8(r.moduleCaption));
        QCOMPARE(drill.Label4->caption(), QString::fromUtf8(r.sectionCaption));

        const QList<int> keys = keyIndexes(r);
        for (int n = 1; n <= keys.size(); ++n) {
            // Each next-question click moves CurrentQuestionNo to n and shows stem n.
            click(drill.cmd[1]);
            QCOMPARE(t.app->CurrentQuestionNo, n);
            QVERIFY2(drill.Label1->caption().startsWith(QString::number(n) + u'.'), qPrintable(drill.Label1->caption()));
            for (int i = 0; i < 4; ++i)
                QVERIFY(drill.Optbutton[std::size_t(i)]->text().startsWith(QStringLiteral("(%1)").arg(QChar(u'A' + i))));
            const int key = keys.at(n - 1);
            // (key + 2) % 4 always names another option, so for key 3 the first try is option 1.
            // The wrong choice must read 错误 before the right one reads 正确.
            click(drill.Optbutton[std::size_t((key + 2) % 4)]);
            QCOMPARE(drill.Text1->text(), QStringLiteral("错误"));
            click(drill.Optbutton[std::size_t(key)]);
            QCOMPARE(drill.Text1->text(), QStringLiteral("正确"));
            click(drill.Command1);
            Form9 &review = t.forms().get<Form9>();
            QVERIFY(review.isVisible());
            const QString analysis = review.Text1->text();
            QVERIFY2(analysis.startsWith(QStringLiteral("  ")) && analysis.trimmed().size() > 8, qPrintable(analysis));
            // The review window must show the same joined analysis the bank holds for question n.
            const ChoiceDrillSet *set = findChoiceDrillSet(form6DrillBank(), r.moduleCaption, r.sectionCaption, 0);
            QVERIFY(set);
            QCOMPARE(analysis, QString::fromStdString(joinAnalysis(*questionOf(*set, n))));
        }
        QVERIFY(t.messages.asked.isEmpty());
        // One click past the last question raises the single end-of-set message, chosen by
        // operationToo, while the number stays at the last question.
        click(drill.cmd[1]);
        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(t.messages.asked[0].request.text, r.operationToo ? withOperationEnd : choiceOnlyEnd);
        QCOMPARE(t.app->CurrentQuestionNo, keys.size());
        // The type list holds 选择题 alone, or 操作题 as well when the row says so.
        QCOMPARE(itemsOf(drill.Combo3).size(), r.operationToo ? 2 : 1);

        // Return unloads the drill and shows chapter study with its module, section and overview
        // unchanged, and resets CurrentQuestionNo to 0.
        click(drill.Command5);
        settle();
        QVERIFY(!t.forms().isLoaded<Form6>());
        QVERIFY(study.isVisible());
        QCOMPARE(study.tickedModule(), r.module);
        QCOMPARE(study.List1->listIndex(), r.section);
        QCOMPARE(study.Text1->text(), overview);
        QCOMPARE(t.app->CurrentQuestionNo, 0);
    }
};

QTEST_MAIN(TestDrillRoads)
#include "test_drill_roads.moc"
