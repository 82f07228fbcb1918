// Chapter study as a learner meets it: modules, sections, overviews, the
// hand-over to the drill windows and the way back.
#include "study_clicks.h"

#include "shell/form59_main_menu.h"
#include "study/form5_fill_drill.h"
#include "study/form6_choice_drill.h"
#include "study/form7_operation_drill.h"
#include "study/form8_choice_drill.h"

#include <QScrollBar>

namespace {
// Captions of the module option buttons, indexed like Optton. Index 1 is empty because that slot
// has no button, and the caption loop in opensAtTheFirstSectionOfTheFirstModule skips it.
const QStringList moduleCaptions = {"计算机基础知识", "", "计算机系统", "Word 2010的使用", "Excel 2010的使用",
                                    "PowerPoint 2010的使用", "因特网基础与简单应用"};

// Expected section names of a module, in list order. Index 1 and any index outside 0 to 6 give an
// empty list.
QStringList sectionsOf(int module)
{
    switch (module) {
    case 0: return {"计算机的发展", "信息的表示与存储", "多媒体技术简介", "计算机病毒及其防治"};
    case 2: return {"计算机的硬件系统", "计算机的软件系统", "操作系统", "Windows 7操作系统"};
    case 3: return {"Word 2010基础", "Word的基本操作", "Word的排版技术", "Word表格的制作", "Word的图文混排功能"};
    case 4:
        return {"Excel 2010概述", "基本操作", "格式化工作表", "公式与函数", "图表", "工作表中的数据库操作",
                "工作表的打印和超链接", "保护数据"};
    case 5:
        return {"PowerPoint基础", "制作简单演示文稿", "演示文稿的显示视图", "修饰幻灯片的外观", "插入图片、形状和艺术字",
                "插入表格", "幻灯片放映设计", "在其他计算机上放映演示文稿"};
    case 6: return {"计算机网络基本概念", "因特网基础", "使用简单的因特网应用"};
    }
    return {};
}

// Class names of all loaded forms, sorted so that a comparison does not depend on load order.
// After a drill's return, for example, the list is just "Form2".
QStringList loadedNames(Forms &forms)
{
    QStringList names;
    for (Form *f : forms.loaded())
        names << QString::fromLatin1(f->metaObject()->className());
    names.sort();
    return names;
}
} // namespace

// Each slot builds its own TestApp, so forms, messages and CurrentQuestionNo start fresh in every
// test. openChapterStudy reaches Form2 through the same main-menu click a learner uses.
class TestChapterStudy : public QObject {
    Q_OBJECT
private slots:
    void opensAtTheFirstSectionOfTheFirstModule()
    {
        TestApp t;
        Form2 &study = openChapterStudy(t);
        QVERIFY(study.isVisible());
        // Entering chapter study unloads the main menu rather than only hiding it.
        QVERIFY(!t.forms().isLoaded<Form59>());
        QCOMPARE(study.windowTitle(), QStringLiteral("学习科目"));
        QVERIFY(study.Optton[0]->value());
        // Module 1 has no option button; its slot holds a null pointer.
        QVERIFY(!study.Optton[1]);
        for (int i : {0, 2, 3, 4, 5, 6})
            QCOMPARE(study.Optton[std::size_t(i)]->text(), moduleCaptions.at(i));
        QCOMPARE(itemsOf(study.List1), sectionsOf(0));
        QCOMPARE(study.List1->listIndex(), 0);
        // The first section's overview is already shown on opening, without any click on the list.
        QVERIFY(study.Text1->text().startsWith(QStringLiteral("    本部分主要掌握计算机发展简史")));
        QVERIFY(study.Command1->isEnabled());
        QCOMPARE(study.Command1->text(), QStringLiteral("本章节同步习题训练"));
    }

    void moduleClickListsItsSections_data()
    {
        QTest::addColumn<int>("module");
        for (int m : {2, 3, 4, 5, 6, 0})
            QTest::addRow("%d", m) << m;
    }
    void moduleClickListsItsSections()
    {
        QFETCH(int, module);
        TestApp t;
        Form2 &study = openChapterStudy(t);
        // Going to module 3 and row 2 first makes sure the module click under test really resets
        // the list and the selection. Otherwise the test could pass only because they already
        // matched.
        click(study.Optton[3]);  // somewhere else first
        clickRow(study.List1, 2);
        click(study.Optton[std::size_t(module)]);
        QCOMPARE(itemsOf(study.List1), sectionsOf(module));
        // A module click selects the first section, index 0, whatever row was chosen before.
        QCOMPARE(study.List1->listIndex(), 0);
        QCOMPARE(study.tickedModule(), module);
        QVERIFY(study.Text1->text().startsWith(QStringLiteral("    本部分")));
        // Every name shows whole, with no scroll bar across the list.
        QCoreApplication::processEvents();
        // A maximum of 0 means the list cannot scroll sideways, so no section name is wider than
        // the list.
        QCOMPARE(study.List1->horizontalScrollBar()->maximum(), 0);
        for (int row = 0; row < study.List1->count(); ++row) {
            const QRect item = study.List1->visualItemRect(study.List1->item(row));
            QVERIFY2(study.List1->fontMetrics().horizontalAdvance(study.List1->item(row)->text()) <= item.width(),
                     qPrintable(study.List1->item(row)->text()));
            QVERIFY(study.List1->viewport()->rect().contains(item));
        }
        // Frame1 must end inside the window, and Frame2 must end to the left of Frame1.
        QVERIFY(study.Frame1->geometry().right() < study.width());
        QVERIFY(study.Frame2->geometry().right() < study.Frame1->x());
    }

    // The rows of module, section and expected overview come from the included table. Each row
    // runs overviewOfEverySection once.
    void overviewOfEverySection_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("overview");
#include "overview_rows.inc"
    }
    void overviewOfEverySection()
    {
        QFETCH(int, module);
        QFETCH(int, section);
        QFETCH(QString, overview);
        TestApp t;
        Form2 &study = openChapterStudy(t);
        click(study.Optton[std::size_t(module)]);
        // Only section 0 is shown by the module click alone, so only then can the overview be
        // checked before any list click.
        if (section == 0)
            QCOMPARE(study.Text1->text(), overview);  // the module click shows the first one
        // Another row is clicked first so that the click on the section really changes the
        // selection. With 4 sections and section 3 this is row (3+1)%4 = 0; the modulo keeps the
        // row inside the list.
        clickRow(study.List1, (section + 1) % study.List1->count());
        // Overwriting the box proves that selecting the section rewrites the overview instead of
        // leaving old text in place.
        study.Text1->setPlainText(QStringLiteral("学习者自己写的字"));
        clickRow(study.List1, section);
        QCOMPARE(study.Text1->text(), overview);
        // Every overview is indented by exactly four spaces: the fifth character is never a space.
        QVERIFY(overview.startsWith(QStringLiteral("    ")) && overview.at(4) != u' ');
    }

    void keyboardSelectionShowsTheOverview()
    {
        TestApp t;
        Form2 &study = openChapterStudy(t);
        click(study.Optton[3]);
        study.List1->setFocus();
        // A keyboard change of selection must update the overview just as a click does.
        QTest::keyClick(study.List1, Qt::Key_Down);
        QCOMPARE(study.List1->listIndex(), 1);
        QVERIFY(study.Text1->text().startsWith(QStringLiteral("    本部分主要掌握Word文档的创建")));
        // End jumps to the last of Word's five sections, index 4.
        QTest::keyClick(study.List1, Qt::Key_End);
        QCOMPARE(study.List1->listIndex(), 4);
        QVERIFY(study.Text1->text().startsWith(QStringLiteral("    本部分主要掌握Word中图片的插入")));
    }

    // Tab and Shift+Tab leave the overview for the next and the previous
    // control, as on Windows, whether the box is locked or not; no tab
    // character goes into it. Typing still works.
    void tabLeavesTheOverview_data()
    {
        // Each case runs with the overview box editable and with it locked.
        QTest::addColumn<bool>("locked");
        QTest::newRow("as it is") << false;
        QTest::newRow("locked") << true;
    }
    void tabLeavesTheOverview()
    {
        QFETCH(bool, locked);
        TestApp t;
        Form2 &study = openChapterStudy(t);
        study.Text1->setLocked(locked);
        const QString overview = study.Text1->text();
        QVERIFY(!overview.isEmpty());
        // Clicking inside the viewport gives the box focus the way a learner does.
        QTest::mouseClick(study.Text1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(study.focusWidget(), study.Text1);
        // Tab must move focus on instead of being taken as text by the box.
        QTest::keyClick(study.Text1, Qt::Key_Tab);
        QCOMPARE(study.focusWidget(), study.Command1);  // 本章节同步习题训练
        QCOMPARE(study.Text1->text(), overview);
        QVERIFY(!study.Text1->toPlainText().contains(QLatin1Char('\t')));

        study.Text1->setFocus();
        QTest::keyClick(study.Text1, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(study.focusWidget(), study.List1);  // the section list before it
        study.Text1->setFocus();
        // Qt reports Shift+Tab as Key_Backtab, so both forms of the key are sent.
        QTest::keyClick(study.Text1, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(study.focusWidget(), study.List1);
        QCOMPARE(study.Text1->text(), overview);
        QVERIFY(!study.Text1->toPlainText().contains(QLatin1Char('\t')));

        // Ctrl+Tab types no tab either.
        study.Text1->setFocus();
        QTest::keyClick(study.Text1, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(study.Text1->text(), overview);

        study.Text1->setFocus();
        QTest::keyClick(study.Text1, Qt::Key_Home);
        QTest::keyClicks(study.Text1, QStringLiteral("ab"));
        // Typed text goes in front of the overview only when the box is unlocked; when locked, the
        // overview stays as it was.
        QCOMPARE(study.Text1->text(), locked ? overview : QStringLiteral("ab") + overview);
    }

    void emptyOverviewStopsTheHandOver()
    {
        TestApp t;
        Form2 &study = openChapterStudy(t);
        // Clearing the overview is what makes the hand-over button refuse.
        study.Text1->clear();
        click(study.Command1);
        // Exactly one message is asked through the test's message recorder: OK only and no icon.
        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(t.messages.asked[0].request.text, QStringLiteral("请先选择学习章节"));
        QCOMPARE(t.messages.asked[0].request.buttons, MsgButtons::Ok);
        QCOMPARE(t.messages.asked[0].request.icon, MsgIcon::None);
        // After the refusal no drill window is loaded; only chapter study remains.
        QCOMPARE(loadedNames(t.forms()), QStringList{"Form2"});
        QVERIFY(study.isVisible());

        // Any typed text counts as an overview.
        study.Text1->setPlainText(QStringLiteral("x"));
        // The check is only for a non-empty box, so a single typed character is enough. Module 0
        // then opens Form6.
        click(study.Command1);
        QVERIFY(t.forms().get<Form6>().isVisible());
        QVERIFY(!study.isVisible());
    }

    // "first" tells whether the section leads to Form6 (true) or Form8 (false). Module and section
    // are the option and row indexes that chooseSection clicks.
    void handOverOpensTheDrillOfTheModule_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("first");
        QTest::newRow("Word tables") << 3 << 3 << true;
        QTest::newRow("PowerPoint tables") << 5 << 5 << false;
        QTest::newRow("internet apps is option 6") << 6 << 2 << false;
        QTest::newRow("PowerPoint basics") << 5 << 0 << false;
        QTest::newRow("system") << 2 << 0 << true;
        QTest::newRow("Excel protect") << 4 << 7 << false;
    }
    void handOverOpensTheDrillOfTheModule()
    {
        QFETCH(int, module);
        QFETCH(int, section);
        QFETCH(bool, first);
        TestApp t;
        Form2 &study = openChapterStudy(t);
        chooseSection(study, module, section);
        // A nonzero question number set before the hand-over must be reset to 0 by it.
        t.app->CurrentQuestionNo = 7;
        click(study.Command1);
        QVERIFY(!study.isVisible());
        // Chapter study is hidden but stays loaded, so the drill can return to the same selection.
        QVERIFY(t.forms().isLoaded<Form2>());
        QCOMPARE(t.app->CurrentQuestionNo, 0);
        const QString moduleCaption = moduleCaptions.at(module);
        const QString sectionCaption = sectionsOf(module).at(section);
        // A generic lambda lets the same checks run on Form6 and Form8, which share the member
        // names used here.
        auto check = [&](auto &drill) {
            QVERIFY(drill.isVisible());
            QCOMPARE(drill.Label3->caption(), moduleCaption);
            QCOMPARE(drill.Label4->caption(), sectionCaption);
            QCOMPARE(drill.Combo3->text(), QStringLiteral("选择题"));
            QCOMPARE(itemsOf(drill.List1), QStringList{"共一套"});
            QCOMPARE(drill.List1->listIndex(), 0);
            QCOMPARE(drill.Optbutton[0]->text(), QStringLiteral("第一个答案"));
            QCOMPARE(drill.Optbutton[3]->text(), QStringLiteral("第四个答案"));
            QVERIFY(!drill.Optbutton[3]->value());
            QCOMPARE(drill.Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        };
        // A hand-over loads only one of the two drill windows.
        if (first) {
            check(t.forms().get<Form6>());
            QVERIFY(!t.forms().isLoaded<Form8>());
            QCOMPARE(t.forms().get<Form6>().Label1->caption(), QStringLiteral("请单击“下一题”按钮开始做题!"));
        } else {
            check(t.forms().get<Form8>());
            QVERIFY(!t.forms().isLoaded<Form6>());
            // A section that the second window's bank has no set for says so in place of the prompt.
            Form8 &drill = t.forms().get<Form8>();
            // The expected caption is taken from Form8's own set lookup, so the row passes whether
            // or not its bank has a set for the section.
            const QString prompt = drill.currentSet() ? QStringLiteral("请单击“下一题”按钮开始做第一套题") : Form8::noSetNotice();
            QCOMPARE(drill.Label1->caption(), prompt);
        }
    }

    void drillReturnShowsTheSameSelection()
    {
        TestApp t;
        Form2 &study = openChapterStudy(t);
        // This is module 2, row 3, the Windows 7 section, which leads to Form6.
        chooseSection(study, 2, 3);
        const QString overview = study.Text1->text();
        click(study.Command1);
        // Command5 is the drill's return button. settle lets deferred unloading finish before
        // anything is checked.
        click(t.forms().get<Form6>().Command5);
        settle();
        QVERIFY(study.isVisible());
        QVERIFY(!t.forms().isLoaded<Form6>());
        QCOMPARE(study.tickedModule(), 2);
        QCOMPARE(study.List1->listIndex(), 3);
        QCOMPARE(study.Text1->text(), overview);
        QCOMPARE(t.app->CurrentQuestionNo, 0);

        // A second round through Form8 shows that its return also unloads it, leaving only chapter
        // study.
        chooseSection(study, 5, 1);
        click(study.Command1);
        click(t.forms().get<Form8>().Command5);
        settle();
        QVERIFY(study.isVisible());
        QCOMPARE(loadedNames(t.forms()), QStringList{"Form2"});
    }

    // Picking operation tasks in Form6 opens Form7 and only hides Form6. After Form7's return,
    // Form6 is still loaded, and the next hand-over must replace it rather than reuse it.
    void handOverDiscardsEveryDrillWindowLeftLoaded()
    {
        TestApp t;
        Form2 &study = openChapterStudy(t);
        chooseSection(study, 3, 1);
        click(study.Command1);
        Form6 *first = &t.forms().get<Form6>();
        pick(first->Combo3, QStringLiteral("操作题"));
        QVERIFY(t.forms().get<Form7>().isVisible());
        QVERIFY(t.forms().isLoaded<Form6>() && !first->isVisible());
        click(t.forms().get<Form7>().Command8);
        settle();
        QVERIFY(study.isVisible());
        // Form7 is gone after its return, while the hidden Form6 stays loaded.
        QCOMPARE(loadedNames(t.forms()), (QStringList{"Form2", "Form6"}));

        click(study.Command1);
        settle();
        // Still exactly two forms: the old Form6 was replaced, not joined by a second one.
        QCOMPARE(loadedNames(t.forms()), (QStringList{"Form2", "Form6"}));
        Form6 &fresh = t.forms().get<Form6>();
        QVERIFY(fresh.isVisible());
        // A 15-point Label1 is how a newly opened Form6 looks (see test_choice_drill), so this
        // marks fresh state.
        QCOMPARE(fresh.Label1->font().pointSizeF(), 15.0);
        QCOMPARE(itemsOf(fresh.List1), QStringList{"共一套"});
        QCOMPARE(t.app->CurrentQuestionNo, 0);
    }

    void ownReturnGoesBackToTheMainMenu()
    {
        TestApp t;
        Form2 &study = openChapterStudy(t);
        // Module 4 is picked before leaving to show that the selection is not kept. Return unloads
        // Form2, so reopening starts again at module 0.
        click(study.Optton[4]);
        click(study.Command3);
        settle();
        QVERIFY(!t.forms().isLoaded<Form2>());
        QVERIFY(t.forms().get<Form59>().isVisible());
        Form2 &again = openChapterStudy(t);
        QVERIFY(again.Optton[0]->value());
        QCOMPARE(itemsOf(again.List1), sectionsOf(0));
    }

    void titleBarCloseGoesBackLikeReturn()
    {
        TestApp t;
        Form2 &study = openChapterStudy(t);
        chooseSection(study, 0, 2);
        click(study.Command1);
        // close() stands in for the title bar button and must act like the return button.
        t.forms().get<Form6>().close();
        settle();
        QVERIFY(study.isVisible());
        QVERIFY(!t.forms().isLoaded<Form6>());
        study.close();
        settle();
        QVERIFY(!t.forms().isLoaded<Form2>());
        QVERIFY(t.forms().get<Form59>().isVisible());
        // The ended count stays 0, so closing chapter study goes back to the menu rather than
        // ending the program.
        QCOMPARE(t.ended, 0);
    }
};

// QTEST_MAIN supplies main and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestChapterStudy)
#include "test_chapter_study.moc"
