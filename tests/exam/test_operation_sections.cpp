// The operation-section window as a learner uses it: pages and tabs, the
// start of the multiple-choice section, the examinee-folder buttons, the
// reference answers, the office programs and the browser.
#include "clicks.h"
#include "exam_road.h"
#include "fakes.h"
#include "ink_bands.h"

#include "common/paper_label.h"
#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form15_answer_progress.h"
#include "exam/form16_operation_sections.h"
#include "exam/form20_toolbar.h"
#include "exam/form21_mode_chooser.h"
#include "papers/form19_operation_loader.h"
#include "papers/form24_choice_loader.h"
#include "runtime/units.h"
#include "small_windows/form31_prompt.h"
#include "small_windows/form9_review.h"

#include <QMenu>
#include <QScrollBar>
#include <QtTest>

namespace {
using road::startTraining;
} // namespace

class TestOperationSections : public QObject {
    Q_OBJECT
private slots:
    // In training on paper 2 the form copies item stems 21 to 25 unchanged into section boxes 1 to
    // 5. For example, box 3 must equal ItemStem[23]. Each box is read-only and begins with CR LF.
    // Each analysis button is visible, and all six page frames report visible while page 1 is in
    // front.
    void loadCopiesTheSectionTextsAndShowsTheChoicePage()
    {
        TestApp t;
        Form16 &f = startTraining(t, QStringLiteral("第2套"));
        QVERIFY(f.isVisible());
        QCOMPARE(f.windowTitle(), QStringLiteral("全国计算机等级考试_计算机基础及MS Office应用--姓名：模拟者，准考证号：273846205837"));
        // The expected size goes through vb::px, so it follows whatever pixel scale the runtime
        // units apply.
        QCOMPARE(f.size(), QSize(vb::px(11985), vb::px(8115)));
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(!t.app->items.ItemStem[20 + i].isEmpty());
            QCOMPARE(f.Text[i]->text(), t.app->items.ItemStem[20 + i]);
            QVERIFY(f.Text[i]->text().startsWith(QStringLiteral("\r\n")));
            QVERIFY(f.Text[i]->locked());
            QVERIFY(f.Command4[i]->isVisible());
        }
        QCOMPARE(f.pageShown(), 1);
        for (int page = 1; page <= 6; ++page)
            QVERIFY(f.Frame[page]->isVisible());  // all six, the choice page in front
        QVERIFY(f.Image3->isVisible());
        QCOMPARE(f.Image3->accessibleName(), QStringLiteral("开始作答"));
        QCOMPARE(f.Label5[0]->caption(),
                 QStringLiteral("上机题用到的“素材”在下载的压缩包中，解压后将其拷贝到考生文件夹下，然后打开做题即可。"));
        QCOMPARE(f.Command4[3]->caption(), QStringLiteral("试题分析"));
    }

    // Each tab is an array of six click areas, one copy per page, so tabs[target - 1][from - 1]
    // picks the copy on the page now in front. For example, going to page 4 from page 1 clicks
    // Image15[0]. The closing repeat of 3 checks that the tab of the page already shown keeps it
    // shown.
    void eachTabShowsItsOwnPageAlone()
    {
        TestApp t;
        Form16 &f = startTraining(t, QStringLiteral("第3套"));
        const std::array<std::array<vb::ClickArea *, 6> *, 6> tabs = {&f.Image16, &f.Image13, &f.Image14,
                                                                       &f.Image15, &f.Image6, &f.Image9};
        // Tabs are clicked on whichever page is in front.
        for (int target : {4, 2, 6, 1, 5, 3, 3}) {
            const int from = f.pageShown();
            click((*tabs[target - 1])[from - 1]);
            QCOMPARE(f.pageShown(), target);
            for (int page = 1; page <= 6; ++page)
                QCOMPARE(f.Frame[page]->isVisible(), page == target);
        }
        // Only the four office pages carry the launch row.
        click(f.Image13[2]);
        // Both boxes end at the same bottom (1200 + 6135 = 1800 + 5535 = 7335), so the extra 600
        // at the top of Text3 is the room taken by the launch row.
        QCOMPARE(f.Text[1]->geometry(), vb::rect(120, 1200, 11775, 6135));
        QCOMPARE(f.Text[3]->geometry(), vb::rect(120, 1800, 11775, 5535));
        QVERIFY(f.Image5[0]->isVisible());
        QVERIFY(!f.Image10[0]->isVisible());
    }

    // Ticking page 1's box makes the window topmost, but unticking does not take that away. Page
    // 3's box stays unticked, so each page keeps its own box state.
    void keepOnTopStaysOnAndTheBoxesAreIndependent()
    {
        TestApp t;
        Form16 &f = startTraining(t, QStringLiteral("第3套"));
        QVERIFY(!f.isTopmost());
        click(f.Check1[0]);
        QVERIFY(f.isTopmost());
        QVERIFY(f.isVisible());
        click(f.Check1[0]);  // untick
        QVERIFY(!f.Check1[0]->isChecked());
        QVERIFY(f.isTopmost());
        click(f.Image14[0]);
        QVERIFY(!f.Check1[2]->isChecked());
        QCOMPARE(f.Check1[2]->accessibleName(), QStringLiteral("保持在最前"));
    }

    // The keep-on-top box takes a click anywhere in its rectangle, its
    // corners too, and each page's box on its own.
    void keepOnTopTicksAnywhereInItsBox_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("corner");  // 0 top left, 1 top right, 2 bottom left, 3 bottom right
        QTest::newRow("page 1, bottom right") << 1 << 3;
        QTest::newRow("page 1, top right") << 1 << 1;
        QTest::newRow("page 3, bottom left") << 3 << 2;
        QTest::newRow("page 5, top left") << 5 << 0;
    }
    void keepOnTopTicksAnywhereInItsBox()
    {
        QFETCH(int, page);
        QFETCH(int, corner);
        TestApp t;
        Form16 &f = startTraining(t, QStringLiteral("第3套"));
        // Real mouse events need the window on screen before the clicks below can reach the box.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Page 1 is in front after loading, so its copies of the tabs are the ones clicked.
        vb::ClickArea *tabs[] = {f.Image16[0], f.Image13[0], f.Image14[0], f.Image15[0], f.Image6[0], f.Image9[0]};
        click(tabs[page - 1]);
        vb::CheckBox *box = f.Check1[page - 1];
        QVERIFY(box->isVisible());
        QCOMPARE(box->size(), vb::rect(0, 0, 255, 255).size());
        // The corner number decodes as x from corner % 2 and y from corner / 2. For example,
        // corner 2 gives (0, height - 1), the bottom-left pixel.
        const QPoint at(corner % 2 ? box->width() - 1 : 0, corner / 2 ? box->height() - 1 : 0);
        QTest::mouseClick(box, Qt::LeftButton, {}, at);
        QVERIFY(box->isChecked());
        QVERIFY(f.isTopmost());
        QTest::mouseClick(box, Qt::LeftButton, {}, at);
        QVERIFY(!box->isChecked());
    }

    // The start image loads the choice loader form, which is absent until then. It shows question
    // 1 in the choice window and hides this form without unloading it. It also fills the hidden
    // review window with question 1's key and analysis.
    void startAnsweringOpensQuestionOne()
    {
        TestApp t;
        Form16 &f = startTraining(t, QStringLiteral("第1套"));
        QVERIFY(!t.forms().isLoaded<Form24>());
        click(f.Image3);
        QVERIFY(t.forms().isLoaded<Form24>());
        Form11 &choice = t.forms().get<Form11>();
        QVERIFY(choice.isVisible());
        QVERIFY(!f.isVisible());
        QVERIFY(t.forms().isLoaded<Form16>());
        QCOMPARE(t.app->CurrentQuestionNo, 1);
        QCOMPARE(choice.Text1->text(), QStringLiteral("1.世界上第一台电子数字计算机ENIAC是（   ）年在美国问世的。"));
        QCOMPARE(choice.Option1[0]->text(), QStringLiteral("(A) 1941"));
        QCOMPARE(choice.Option1[3]->text(), QStringLiteral("(D) 1947"));
        QVERIFY(!choice.Command1->isVisible());
        // The review text of question 1 is ready, the review window not shown.
        Form9 &review = t.forms().get<Form9>();
        QVERIFY(!review.isVisible());
        QCOMPARE(review.Text1->text(),
                 QStringLiteral("答案：C\r\n分析：1946年美国宾夕法尼亚大学研制的ENIAC是世界上第一台真正的电子计算机。"));
    }

    // After moving to question 6 and starting again, the question number and stem go back to
    // question 1. The position captions still read 6 and 6/20 and label 6 stays bold, so only stem
    // and options are rewritten.
    void startAnsweringAgainRewritesOnlyStemAndOptions()
    {
        TestApp t;
        Form16 &f = startTraining(t, QStringLiteral("第1套"));
        click(f.Image3);
        Form11 &choice = t.forms().get<Form11>();
        click(choice.Label3[6]);
        t.forms().show(f);  // back through the toolbar's 显示试题
        click(f.Image3);
        QCOMPARE(t.app->CurrentQuestionNo, 1);
        QCOMPARE(choice.Text1->text(), t.app->items.ItemStem[1]);
        QCOMPARE(choice.Label2->caption(), QStringLiteral("6"));
        QCOMPARE(choice.Label4->caption(), QStringLiteral("6/20"));
        QVERIFY(choice.Label3[6]->font().bold());
    }

    // Each of sections 1 to 5 is reached through page 2 and its folder button is clicked twice.
    // Five sections times two clicks give ten opened folders, all the same host directory.
    // Progress marks exactly items 21 to 25, without showing the progress window or asking
    // anything.
    void examineeFolderOpensTheFolderAndMarksTheSection()
    {
        TestApp t;
        Form16 &f = startTraining(t, QStringLiteral("第2套"));
        const QString folder = t.drive->hostPath(QStringLiteral("c:\\wexam\\15010001"));
        QVERIFY(QFileInfo(folder).isDir());
        for (int i = 0; i < 5; ++i) {
            // Tabs are always clicked on the copy belonging to the page in front, so pageShown is
            // read again before each click.
            click(f.Image13[f.pageShown() - 1]);  // any tab, then the section's own
            const std::array<std::array<vb::ClickArea *, 6> *, 5> sectionTabs = {&f.Image13, &f.Image14, &f.Image15,
                                                                                  &f.Image6, &f.Image9};
            click((*sectionTabs[i])[f.pageShown() - 1]);
            click(f.Image5[i]);
            click(f.Image5[i]);  // twice: two windows, one mark
            QCOMPARE(f.Image5[i]->accessibleName(), QStringLiteral("考生文件夹"));
        }
        QCOMPARE(t.desktop.folders.size(), 10);
        for (const QString &opened : t.desktop.folders)
            QCOMPARE(opened, folder);
        Form15 &progress = t.forms().get<Form15>();
        QVERIFY(!progress.isVisible());
        for (int k = 1; k <= 25; ++k)
            QCOMPARE(progress.isAnswered(k), k >= 21);
        QVERIFY(t.messages.asked.isEmpty());
    }

    // With the whole exam directory removed, one message naming the examinee folder appears and no
    // folder is opened. Item 21 is still marked answered.
    void aMissingExamineeFolderIsReportedAndStillMarks()
    {
        TestApp t;
        Form16 &f = startTraining(t, QStringLiteral("第2套"));
        QDir(t.drive->hostPath(QStringLiteral("c:\\wexam"))).removeRecursively();
        click(f.Image13[0]);
        click(f.Image5[0]);
        QCOMPARE(t.messages.asked.size(), 1);
        QVERIFY(t.messages.asked[0].request.text.contains(QStringLiteral("考生文件夹")));
        QVERIFY(t.desktop.folders.isEmpty());
        QVERIFY(t.forms().get<Form15>().isAnswered(21));
    }

    // Tab_Click(i + 1) selects page i + 1 directly. The section's analysis button must show the
    // prompt with ItemAnswer[20 + i] verbatim, and that text is never empty on paper 4. The
    // sections form stays shown throughout.
    void analysisShowsTheBareReferenceAnswer()
    {
        TestApp t;
        Form16 &f = startTraining(t, QStringLiteral("第4套"));
        for (int i = 1; i <= 5; ++i) {
            Form16 &sections = t.forms().get<Form16>();
            sections.Tab_Click(i + 1);
            click(sections.Command4[i]);
            Form31 &prompt = t.forms().get<Form31>();
            QVERIFY(prompt.isVisible());
            QCOMPARE(prompt.Text1->text(), t.app->items.ItemAnswer[20 + i]);
            QVERIFY(!prompt.Text1->text().isEmpty());
        }
        QVERIFY(f.isVisible());
    }

    // Page 3's first launcher starts one program. Page 4's second launcher, clicked twice, starts
    // two programs with five sheets in the first. Page 5's third launcher starts one more, giving
    // four starts. Page 6's fourth image opens one address maximized instead of starting a
    // program.
    void officeLaunchersStartTheirProgramsOnEveryClick()
    {
        TestApp t;
        Form16 &f = startTraining(t, QStringLiteral("第5套"));
        click(f.Image14[0]);
        click(f.Image10[0]);
        click(f.Image15[2]);
        click(f.Image11[1]);
        click(f.Image11[1]);
        click(f.Image6[3]);
        click(f.Image12[2]);
        click(f.Image9[4]);
        click(f.Image4[3]);
        const auto &started = t.office.started;
        QCOMPARE(started.size(), 4);
        QCOMPARE(started[0].program, OfficeProgram::Word);
        QCOMPARE(started[1].program, OfficeProgram::Excel);
        QCOMPARE(started[1].sheets, 5);
        QCOMPARE(started[2].program, OfficeProgram::Excel);
        QCOMPARE(started[3].program, OfficeProgram::PowerPoint);
        QCOMPARE(t.desktop.opened.size(), 1);
        QCOMPARE(t.desktop.opened[0].target, QStringLiteral("https://www.example.com/"));
        QCOMPARE(t.desktop.opened[0].showWindow, int(SwShowMaximized));
        QVERIFY(t.messages.asked.isEmpty());
        // No launcher marks progress.
        QVERIFY(!t.forms().isLoaded<Form15>());
    }

    // With the office suite marked as not installed, each of the three launchers on page 3 adds
    // exactly one message. Each message begins with 无法启动 and the program's name and names the
    // replacement suite. The form stays shown.
    void aMissingOfficeSuiteIsReportedInChinese()
    {
        TestApp t;
        t.office.installed = false;
        Form16 &f = startTraining(t, QStringLiteral("第5套"));
        click(f.Image14[0]);
        const std::array<vb::ClickArea *, 3> launchers = {f.Image10[0], f.Image11[0], f.Image12[0]};
        const QStringList names = {"Word", "Excel", "PowerPoint"};
        for (int i = 0; i < 3; ++i) {
            click(launchers[i]);
            QCOMPARE(t.messages.asked.size(), i + 1);
            const QString text = t.messages.asked[i].request.text;
            QVERIFY(text.startsWith(QStringLiteral("无法启动") + names[i]));
            QVERIFY(text.contains(QStringLiteral("LibreOffice")));
        }
        QVERIFY(f.isVisible());
    }

    // Here the paper is chosen and the operation loader is run by hand with the examination
    // toolbar shown. The analysis buttons stay hidden and starting the choice section writes no
    // key into the review text. After an unload and a fresh show the buttons are still hidden, so
    // reloading the form does not bring them back.
    void examinationKeepsTheAnalysisHiddenAlsoAfterAReload()
    {
        TestApp t;
        t.forms().get<Form10>().Combo1->setText(QStringLiteral("第2套"));
        t.forms().show<Form20>();  // the examination's toolbar reads 交卷
        runPaperLoader<Form19>(t.forms());
        Form16 &f = t.forms().show<Form16>();
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!f.Command4[i]->isVisible());
        click(f.Image3);
        // No reference answer is written into the review window.
        QVERIFY(!t.forms().get<Form9>().Text1->text().contains(QStringLiteral("答案：")));
        t.forms().unload<Form16>();
        settle();
        Form16 &again = t.forms().show<Form16>();
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!again.Command4[i]->isVisible());
    }

    // The task texts of the five sections set their lines clear of each
    // other, full-width quotation marks included, at the top and scrolled to
    // the end: in training on every paper, and in the examination.
    void taskLinesStandClear()
    {
        // Run 0 is the examination started through road::start, and runs 1 to PaperCount are
        // training on each paper. Each run visits sections 1 to 5 and checks the top and the
        // scrolled end of every box.
        int quoted = 0;
        for (int run = 0; run <= PaperCount; ++run) {
            TestApp t;
            Form16 *f = nullptr;
            if (run == 0) {
                road::start(t, 0.5);
                f = &t.forms().get<Form16>();
            } else {
                f = &startTraining(t, QStringLiteral("第%1套").arg(run));
            }
            QVERIFY(f->isVisible());
            const std::array<std::array<vb::ClickArea *, 6> *, 5> tabs = {&f->Image13, &f->Image14, &f->Image15,
                                                                           &f->Image6, &f->Image9};
            for (int i = 1; i <= 5; ++i) {
                // The section's tab, on the page in front.
                click((*tabs[std::size_t(i - 1)])[std::size_t(f->pageShown() - 1)]);
                QCOMPARE(f->pageShown(), i + 1);
                vb::TextBox *box = f->Text[std::size_t(i)];
                const QString text = box->text();
                QVERIFY(!text.trimmed().isEmpty());
                // lineInk is the ink height that touchingLines uses to tell two text lines apart
                // from one.
                const int lineInk = QFontMetrics(box->font()).tightBoundingRect(text).height();
                QScrollBar *scroll = box->verticalScrollBar();
                QCoreApplication::processEvents();  // the box lays its text out when it is seen
                for (bool end : {false, true}) {
                    scroll->setValue(end ? scroll->maximum() : 0);
                    const QImage view = box->viewport()->grab().toImage();
                    const QString where = QStringLiteral("%1, %2, scrolled %3: ")
                                              .arg(run == 0 ? QStringLiteral("examination") : QStringLiteral("第%1套").arg(run))
                                              .arg(QStringLiteral("Text%1").arg(i))
                                              .arg(scroll->value());
                    // inkBands counts the bands of ink in the grabbed viewport, so at least one
                    // band means some text was drawn.
                    const qsizetype lines = inkBands(view).size();
                    QVERIFY2(lines >= 1, qPrintable(where));
                    // Quotation marks on lines below others: where they would touch.
                    quoted += !end && lines >= 3 && text.contains(QStringLiteral("“"));
                    const QString touching = touchingLines(view, lineInk);
                    QVERIFY2(touching.isEmpty(), qPrintable(where + touching));
                }
            }
        }
        // At least PaperCount views must have had a quotation mark on a line below two others, so
        // the touching check really met that case.
        QVERIFY(quoted >= PaperCount);
    }

    // A right press on section 1's viewport must leave the box enabled and its text unchanged. The
    // box refuses context menus, and the form's popup menu holds the single entry 禁止右键.
    void rightButtonNeverOpensTheEditMenu()
    {
        TestApp t;
        Form16 &f = startTraining(t, QStringLiteral("第2套"));
        f.Tab_Click(2);
        const QString text = f.Text[1]->text();
        QTest::mousePress(f.Text[1]->viewport(), Qt::RightButton);
        QCOMPARE(f.Text[1]->contextMenuPolicy(), Qt::PreventContextMenu);
        QCOMPARE(f.popmenu->title(), QStringLiteral("快捷菜单"));
        QCOMPARE(f.popmenu->actions().size(), 1);
        QCOMPARE(f.popmenu->actions()[0]->text(), QStringLiteral("禁止右键"));
        QVERIFY(f.Text[1]->isEnabled());
        QCOMPARE(f.Text[1]->text(), text);
        f.popmenu->close();
    }
};

QTEST_MAIN(TestOperationSections)
#include "test_operation_sections.moc"
