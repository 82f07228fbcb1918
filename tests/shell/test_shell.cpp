// The program shell as a learner meets it: welcome window, main menu, exit
// window, syllabus, mode chooser, paper chooser and the training start.
#include "clicks.h"
#include "fakes.h"

#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form12_login.h"
#include "exam/form16_operation_sections.h"
#include "exam/form20_toolbar.h"
#include "exam/form21_mode_chooser.h"
#include "papers/form19_operation_loader.h"
#include "papers/form22_operation_loader.h"
#include "papers/form23_choice_loader.h"
#include "papers/form24_choice_loader.h"
#include "quiz/form4_quiz.h"
#include "shell/form25_exit.h"
#include "shell/form26_syllabus.h"
#include "shell/form59_main_menu.h"
#include "shell/form70_welcome.h"
#include "study/form2_chapter_study.h"

#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

namespace {
// Collects the class name of each loaded form, in the order forms.loaded() gives them, so a test
// can compare the whole set of open windows against one vector in a single QCOMPARE: a window that
// should have gone, or one too many, shows up as a mismatch.
std::vector<QString> loadedNames(Forms &forms)
{
    std::vector<QString> names;
    for (Form *f : forms.loaded())
        names.push_back(QString::fromLatin1(f->metaObject()->className()));
    return names;
}

// Starts the program and enters the main menu.
Form59 &enterMenu(TestApp &t)
{
    // Clicking Image1 is the entry from the welcome window. The menu is fetched only after that
    // click, so callers get the Form59 that the entry handed over to.
    Form70 &welcome = t.forms().show<Form70>();
    click(welcome.Image1);
    return t.forms().get<Form59>();
}

// From a fresh menu to the paper chooser in training mode.
Form10 &openPaperChooser(TestApp &t)
{
    // Command4 on the menu opens the mode chooser. Its Command4 is the OK, pressed here with the
    // first mode option left as it is, and that option is the one trainingOkShowsThePaperChooser
    // finds still ticked afterwards.
    click(enterMenu(t).Command4);
    Form21 &chooser = t.forms().get<Form21>();
    click(chooser.Command4);
    return t.forms().get<Form10>();
}
} // namespace

// Each slot builds its own TestApp, so loaded forms, desktop requests, asked messages and the
// ended count start empty in every test and never carry over from the one before.
class TestShell : public QObject {
    Q_OBJECT
private slots:
    void startShowsTheWelcomeWindowAlone()
    {
        TestApp t;
        Form70 &welcome = t.forms().show<Form70>();
        // The welcome window must be the only form loaded at start. Any other form loaded with it
        // would make this vector comparison fail.
        QCOMPARE(loadedNames(t.forms()), std::vector<QString>{QStringLiteral("Form70")});
        QVERIFY(welcome.isVisible());
        QCOMPARE(welcome.windowTitle(), QStringLiteral("全国计算机等级考试__计算机基础及MS Office应用（一级）"));
        QVERIFY(welcome.Label2->caption().startsWith(QStringLiteral("公司网址：")));
        QVERIFY(welcome.Label3->caption().startsWith(QStringLiteral("联系邮箱：")));
        QCOMPARE(welcome.Image1->accessibleName(), QStringLiteral("进入"));
        QCOMPARE(welcome.Image4->accessibleName(), QStringLiteral("退出"));
    }

    void entryThenMenuExitGivesANewWelcomeWindow()
    {
        TestApp t;
        // The QPointer lets the test see whether the first welcome window has been destroyed
        // without touching a dangling reference.
        QPointer<Form70> first = &t.forms().show<Form70>();
        click(first->Image1);
        QVERIFY(!t.forms().isLoaded<Form70>());
        Form59 &menu = t.forms().get<Form59>();
        QVERIFY(menu.isVisible());
        // settle() runs before both checks so that work queued by the click has happened. The
        // first welcome form must be gone by then, and the program must not have ended.
        settle();
        QCOMPARE(t.ended, 0);  // no window for a moment inside the handler only
        QVERIFY(first.isNull());

        // Command7 leads back to the start: the menu unloads and a welcome window is shown. After
        // settling, the vector comparison proves it is the only form left.
        click(menu.Command7);
        QVERIFY(!t.forms().isLoaded<Form59>());
        QVERIFY(t.forms().get<Form70>().isVisible());
        settle();
        QCOMPARE(loadedNames(t.forms()), std::vector<QString>{QStringLiteral("Form70")});
    }

    void syllabusTwiceIsOneWindowBesideTheMenu()
    {
        TestApp t;
        Form59 &menu = enterMenu(t);
        click(menu.Command1);
        Form26 &syllabus = t.forms().get<Form26>();
        click(menu.Command1);
        // A second click on Command1 must reuse the syllabus window. Comparing addresses proves
        // that no second Form26 was made.
        QCOMPARE(&t.forms().get<Form26>(), &syllabus);
        QVERIFY(syllabus.isVisible());
        QVERIFY(menu.isVisible());
        QVERIFY(syllabus.Text1->locked());
        QCOMPARE(syllabus.Text1->contextMenuPolicy(), Qt::DefaultContextMenu);  // the platform's edit menu
        const QString text = syllabus.Text1->text();
        // The syllabus opens with 28 spaces before its first heading and uses CR LF between lines.
        // Splitting on "\r\n" into 67 parts means exactly 66 line breaks.
        QVERIFY(text.startsWith(QString(28, QLatin1Char(' ')) + QStringLiteral("基本要求\r\n")));
        QCOMPARE(text.split(QStringLiteral("\r\n")).size(), 67);
        QCOMPARE(syllabus.Text1->verticalScrollBar()->value(), 0);
        syllabus.Text1->setFocus();
        // The box is locked, so typing "xy" into it while it has the focus must leave its text
        // unchanged.
        QTest::keyClicks(syllabus.Text1, QStringLiteral("xy"));
        QCOMPARE(syllabus.Text1->text(), text);
    }

    void syllabusStaysWhenTheMenuHandsOver()
    {
        TestApp t;
        Form59 &menu = enterMenu(t);
        click(menu.Command1);
        // Command2 hands over to chapter study: Form2 shows with its first option ticked and the
        // menu unloads. The syllabus opened just before stays visible.
        click(menu.Command2);
        QVERIFY(t.forms().get<Form2>().isVisible());
        QVERIFY(t.forms().get<Form2>().Optton[0]->value());
        QVERIFY(!t.forms().isLoaded<Form59>());
        QVERIFY(t.forms().get<Form26>().isVisible());
    }

    void returnsLoadTheMenuAnew_data()
    {
        QTest::addColumn<int>("road");
        QTest::newRow("mode chooser") << 0;
        QTest::newRow("chapter study") << 1;
        QTest::newRow("quiz") << 2;
    }
    // `road` picks one of three returns: 0 is the mode chooser's Command1, 1 is chapter study's
    // Command3 and 2 is the quiz's Command2. Each must destroy the old menu, which the QPointer
    // shows as null after settling, and leave a new visible Form59 loaded.
    void returnsLoadTheMenuAnew()
    {
        QFETCH(int, road);
        TestApp t;
        QPointer<Form59> menu = &enterMenu(t);
        switch (road) {
        case 0:
            click(menu->Command4);
            click(t.forms().get<Form21>().Command1);
            QVERIFY(!t.forms().isLoaded<Form21>());
            break;
        case 1:
            click(menu->Command2);
            click(t.forms().get<Form2>().Command3);
            QVERIFY(!t.forms().isLoaded<Form2>());
            break;
        case 2:
            click(menu->Command3);
            // Before returning, the quiz must open on its first subject with six subjects listed.
            QCOMPARE(t.forms().get<Form4>().Combo1->text(), QStringLiteral("计算机基础知识"));
            QCOMPARE(t.forms().get<Form4>().Combo1->count(), 6);
            click(t.forms().get<Form4>().Command2);
            break;
        }
        settle();
        QVERIFY(menu.isNull());
        QVERIFY(t.forms().isLoaded<Form59>());
        QVERIFY(t.forms().get<Form59>().isVisible());
    }

    void endPictureEndsWhateverIsLoaded()
    {
        TestApp t;
        Form59 &menu = enterMenu(t);
        // The syllabus is opened and the examination windows are loaded hidden, so the exit
        // picture has several forms to end, not just the welcome window.
        click(menu.Command1);  // syllabus open
        click(menu.Command4);
        click(t.forms().get<Form21>().Option1[1]);
        click(t.forms().get<Form21>().Command4);  // examination windows loaded hidden
        QVERIFY(t.forms().isLoaded<Form11>());
        Form70 &welcome = t.forms().show<Form70>();
        // Image4 hides the welcome window but keeps it loaded while the exit window shows. Image4
        // on that window then ends the program exactly once and leaves no form loaded.
        click(welcome.Image4);
        QVERIFY(!welcome.isVisible());
        QVERIFY(t.forms().isLoaded<Form70>());
        Form25 &exitWindow = t.forms().get<Form25>();
        QVERIFY(exitWindow.isVisible());
        click(exitWindow.Image4);
        QCOMPARE(t.ended, 1);
        QVERIFY(t.forms().loaded().empty());
    }

    void linksAskTheDesktop()
    {
        TestApp t;
        Form70 &welcome = t.forms().show<Form70>();
        click(welcome.Label2);
        click(welcome.Label3);
        click(welcome.Image1);
        Form59 &menu = t.forms().get<Form59>();
        click(menu.Label2);
        click(menu.Label5);
        // The fake desktop records the four link clicks in order: the welcome window's web and
        // mail labels, then the menu's Label2 and Label5. The web link has showWindow 3 and no
        // parent. The mail link has showWindow 0 and the welcome window as parent.
        const auto &o = t.desktop.opened;
        QCOMPARE(o.size(), 4);
        const MakerInfo maker;
        QCOMPARE(o[0].target, maker.webAddress);
        QCOMPARE(o[0].showWindow, 3);
        QCOMPARE(o[0].parent, nullptr);
        QCOMPARE(o[1].target, QStringLiteral("mailto:") + maker.mail);
        QCOMPARE(o[1].showWindow, 0);
        QCOMPARE(o[1].parent, &welcome);
        QCOMPARE(o[2].target, maker.webAddress);
        QCOMPARE(o[3].parent, &menu);
        QCOMPARE(o[3].showWindow, 0);
        for (const auto &opened : o)
            QVERIFY(opened.target.contains(QStringLiteral("example.")));
    }

    void bannerOpensItsPage()
    {
        TestApp t;
        Form25 &exitWindow = t.forms().show<Form25>();
        click(exitWindow.Image1);
        QCOMPARE(t.desktop.opened.size(), 1);
        // One click on the banner picture must ask for exactly one page, the banner page.
        QCOMPARE(t.desktop.opened[0].target, MakerInfo().bannerPage);
        QVERIFY(!exitWindow.windowTitle().isEmpty());
    }

    void modeChooserDescribesTheTickedMode()
    {
        TestApp t;
        click(enterMenu(t).Command4);
        Form21 &chooser = t.forms().get<Form21>();
        const QString training = QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。");
        const QString exam = QStringLiteral("完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。");
        // Label2 follows the ticked option and changes back when option 0 is ticked again. A click
        // on Label2 then makes a single desktop request with showWindow 3.
        QVERIFY(chooser.Option1[0]->value());
        QCOMPARE(chooser.Label2->caption(), training);
        click(chooser.Option1[1]);
        QCOMPARE(chooser.Label2->caption(), exam);
        click(chooser.Option1[0]);
        QCOMPARE(chooser.Label2->caption(), training);
        QCOMPARE(chooser.Label1->caption(),
                 QStringLiteral("计算机基础及MS Office应用（一级）采取无纸化考试  考试时间：90分钟。"));
        QCOMPARE(chooser.Label3->caption(), QStringLiteral("系统环境：操作系统：Windows 7") + QString(27, QLatin1Char(' '))
                                                + QStringLiteral("办公软件：Microsoft Office 2010"));
        click(chooser.Label2);
        QCOMPARE(t.desktop.opened.size(), 1);
        QCOMPARE(t.desktop.opened[0].showWindow, 3);
    }

    void trainingOkShowsThePaperChooser()
    {
        TestApp t;
        Form10 &chooser = openPaperChooser(t);
        QVERIFY(chooser.isVisible());
        // In training the chooser lists 40 papers, "第1套" to "第40套", and starts at the first. The
        // introduction has 257 CR LF-separated lines, and unlike the syllabus box this one is not
        // locked.
        QCOMPARE(chooser.Frame3->caption(), QStringLiteral("共40套训练题"));
        QCOMPARE(chooser.Label3->caption(), QStringLiteral("上机"));
        QCOMPARE(chooser.Label4->caption(), QStringLiteral("训练"));
        QCOMPARE(chooser.Combo1->text(), QStringLiteral("第1套"));
        QCOMPARE(chooser.Combo1->count(), 40);
        QCOMPARE(chooser.Combo1->itemText(0), QStringLiteral("第1套"));
        QCOMPARE(chooser.Combo1->itemText(39), QStringLiteral("第40套"));
        const QStringList intro = chooser.Text1->text().split(QStringLiteral("\r\n"));
        QCOMPARE(intro.size(), 257);
        QVERIFY(intro[0].startsWith(QStringLiteral("    全国计算机等级考试")));
        QCOMPARE(intro[1], QStringLiteral("    一、考试介绍"));
        QVERIFY(!chooser.Text1->locked());
        // The mode chooser is hidden, not unloaded, and keeps the training option ticked.
        Form21 &mode = t.forms().get<Form21>();
        QVERIFY(!mode.isVisible());
        QVERIFY(mode.Option1[0]->value());
    }

    void examinationOkShowsOnlyTheLogin()
    {
        TestApp t;
        click(enterMenu(t).Command4);
        Form21 &mode = t.forms().get<Form21>();
        click(mode.Option1[1]);
        click(mode.Command4);
        // In examination mode only the login is visible. The paper chooser and the choice section
        // are loaded but hidden, and their captions already carry the examination wording.
        QVERIFY(t.forms().get<Form12>().isVisible());
        QVERIFY(t.forms().isLoaded<Form10>());
        QVERIFY(!t.forms().get<Form10>().isVisible());
        QCOMPARE(t.forms().get<Form10>().Label4->caption(), QStringLiteral("考试"));
        QCOMPARE(t.forms().get<Form10>().Frame3->caption(), QStringLiteral("模拟题套数"));
        QVERIFY(t.forms().isLoaded<Form11>());
        QVERIFY(!t.forms().get<Form11>().isVisible());
        QCOMPARE(t.forms().get<Form11>().Command1->caption(), QStringLiteral("退出选择题考试"));
        QVERIFY(!mode.isVisible());
        QVERIFY(mode.Option1[1]->value());
    }

    void paperChooserBackAndAgainStartsAtPaperOne()
    {
        TestApp t;
        Form10 &chooser = openPaperChooser(t);
        chooser.Combo1->setText(QStringLiteral("第17套"));
        // Command1 unloads the chooser. The next OK builds it again, so its drop-down is back at
        // paper 1 instead of the 17 set before.
        click(chooser.Command1);
        QVERIFY(!t.forms().isLoaded<Form10>());
        Form21 &mode = t.forms().get<Form21>();
        QVERIFY(mode.isVisible());
        click(mode.Command4);
        QCOMPARE(t.forms().get<Form10>().Combo1->text(), QStringLiteral("第1套"));
    }

    void textsThatNameNoPaperStartNothing_data()
    {
        QTest::addColumn<QString>("typed");
        // Each row is near a paper name but not one of the 40 item texts: one past the last, a
        // leading zero, a trailing blank, a full-width digit, or empty. A lookup that trimmed,
        // parsed the digits loosely or allowed 41 would start a paper and fail the row.
        QTest::newRow("41") << QStringLiteral("第41套");
        QTest::newRow("leading zero") << QStringLiteral("第01套");
        QTest::newRow("trailing blank") << QStringLiteral("第1套 ");
        QTest::newRow("full-width digit") << QStringLiteral("第１套");
        QTest::newRow("empty") << QString();
    }
    void textsThatNameNoPaperStartNothing()
    {
        QFETCH(QString, typed);
        TestApp t;
        Form10 &chooser = openPaperChooser(t);
        chooser.Combo1->setText(typed);
        click(chooser.Command2);
        // Exactly one message is asked, and it names the valid range. No training window loads,
        // and the chooser stays visible.
        QCOMPARE(t.messages.asked.size(), 1);
        QVERIFY(t.messages.asked[0].request.text.contains(QStringLiteral("“第1套”至“第40套”")));
        QVERIFY(!t.forms().isLoaded<Form20>());
        QVERIFY(!t.forms().isLoaded<Form19>());
        QVERIFY(!t.forms().isLoaded<Form16>());
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.Combo1->text(), typed);  // the learner's text stays
    }

    void trainingStartRunsTheLoaderOfThePaper_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("firstLoader");
        // Papers 1 to 25 load through Form19 and papers 26 to 40 through Form22. The rows 1, 25,
        // 26 and 40 sit on both sides of that boundary and at both ends.
        QTest::newRow("1") << QStringLiteral("第1套") << true;
        QTest::newRow("25") << QStringLiteral("第25套") << true;
        QTest::newRow("26") << QStringLiteral("第26套") << false;
        QTest::newRow("40") << QStringLiteral("第40套") << false;
    }
    void trainingStartRunsTheLoaderOfThePaper()
    {
        QFETCH(QString, paper);
        QFETCH(bool, firstLoader);
        TestApp t;
        Form10 &chooser = openPaperChooser(t);
        chooser.Combo1->setText(paper);
        click(chooser.Command2);
        QCOMPARE(t.forms().isLoaded<Form19>(), firstLoader);
        QCOMPARE(t.forms().isLoaded<Form22>(), !firstLoader);
        QVERIFY(!t.forms().isLoaded<Form24>());  // multiple choice loads later
        // Training shows the toolbar topmost with both timers off. Every row expects the working
        // directory to end in the same folder, whichever paper it starts.
        Form20 &toolbar = t.forms().get<Form20>();
        QVERIFY(toolbar.isVisible());
        QVERIFY(toolbar.isTopmost());
        QVERIFY(!toolbar.Timer1->enabled());
        QVERIFY(!toolbar.Timer2->enabled());
        QCOMPARE(toolbar.Label5->caption(), QStringLiteral("89"));
        QCOMPARE(toolbar.Label3->caption(), QStringLiteral("60"));
        QCOMPARE(toolbar.Label8->caption(), QStringLiteral("退出"));
        QVERIFY(t.forms().get<Form16>().isVisible());
        QVERIFY(!chooser.isVisible());
        QVERIFY(t.forms().isLoaded<Form10>());
        QVERIFY(QDir::current().absolutePath().endsWith(QStringLiteral("wexam/15010001")));
    }

    // "第5套" copied with its line break and pasted into the drop-down: the
    // drop-down keeps its first line, and "确定" starts paper 5.
    void aPaperPastedWithItsLineBreakStarts_data()
    {
        QTest::addColumn<QString>("lineBreak");
        QTest::newRow("CR LF") << QStringLiteral("\r\n");
        QTest::newRow("LF") << QStringLiteral("\n");
    }
    void aPaperPastedWithItsLineBreakStarts()
    {
        QFETCH(QString, lineBreak);
        QStringList paper5;  // the tasks shown for paper 5 picked from the list
        {
            TestApp t;
            Form10 &chooser = openPaperChooser(t);
            chooser.Combo1->setCurrentIndex(4);
            emit chooser.Combo1->activated(4);
            QCOMPARE(chooser.Combo1->text(), QStringLiteral("第5套"));
            click(chooser.Command2);
            Form16 &sections = t.forms().get<Form16>();
            for (int i = 1; i <= 5; ++i)
                paper5 << sections.Text[i]->text();
        }
        TestApp t;
        Form10 &chooser = openPaperChooser(t);
        QLineEdit *field = chooser.Combo1->lineEdit();
        field->setFocus();
        field->selectAll();
        // The whole field is selected, so the paste replaces it. The clipboard holds "第5套"
        // followed by the row's line break, and only the part before the break may stay.
        QApplication::clipboard()->setText(QStringLiteral("第5套") + lineBreak);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(chooser.Combo1->text(), QStringLiteral("第5套"));
        click(chooser.Command2);
        // No message asked means the pasted text named a paper. The tasks shown must equal the
        // ones recorded for the list pick.
        QCOMPARE(t.messages.asked.size(), 0);
        QVERIFY(t.forms().isLoaded<Form19>());
        Form16 &sections = t.forms().get<Form16>();
        QVERIFY(sections.isVisible());
        QVERIFY(!chooser.isVisible());
        QStringList shown;
        for (int i = 1; i <= 5; ++i)
            shown << sections.Text[i]->text();
        QCOMPARE(shown, paper5);
    }

    void trainingEndsWithTheToolbarExitAndStartsAfresh()
    {
        TestApp t;
        Form10 &chooser = openPaperChooser(t);
        // The paper and a learner's note are set before the start. The toolbar's Label8 then
        // unloads every training form, and the chooser comes back with both texts kept.
        chooser.Combo1->setText(QStringLiteral("第3套"));
        chooser.Text1->setText(QStringLiteral("学员的批注"));
        click(chooser.Command2);
        Form16 &sections = t.forms().get<Form16>();
        click(sections.Image3);  // start the multiple-choice section
        QVERIFY(t.forms().isLoaded<Form24>());
        QVERIFY(t.forms().get<Form11>().isVisible());
        click(t.forms().get<Form20>().Label8);
        for (bool loaded : {t.forms().isLoaded<Form16>(), t.forms().isLoaded<Form11>(), t.forms().isLoaded<Form20>(),
                            t.forms().isLoaded<Form19>(), t.forms().isLoaded<Form22>(), t.forms().isLoaded<Form23>(),
                            t.forms().isLoaded<Form24>()})
            QVERIFY(!loaded);
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.Combo1->text(), QStringLiteral("第3套"));
        QCOMPARE(chooser.Text1->text(), QStringLiteral("学员的批注"));
        click(chooser.Command2);
        // A second start loads the paper loader again, and the toolbar's timer is still off.
        QVERIFY(t.forms().isLoaded<Form19>());  // loaded afresh
        QVERIFY(!t.forms().get<Form20>().Timer1->enabled());
    }

    void trainingStartIgnoresTheExaminationMode()
    {
        TestApp t;
        click(enterMenu(t).Command4);
        Form21 &mode = t.forms().get<Form21>();
        click(mode.Option1[1]);
        click(mode.Command4);
        // After an examination-mode OK the chooser is loaded but hidden. Showing it directly and
        // pressing Command2 must still start plain training: the timer stays off and the exit
        // caption is "退出".
        Form10 &chooser = t.forms().show<Form10>();  // as after a wrong ticket number
        click(chooser.Command2);
        QVERIFY(!t.forms().get<Form20>().Timer1->enabled());
        QCOMPARE(t.forms().get<Form20>().Label8->caption(), QStringLiteral("退出"));
    }

    void trainingAfterAnExaminationKeepsTheDrawnPaper()
    {
        TestApp t;
        click(enterMenu(t).Command4);
        Form21 &mode = t.forms().get<Form21>();
        click(mode.Option1[1]);
        click(mode.Command4);
        // Paper 33 is set in the hidden chooser, the mode chooser is shown again, training is
        // ticked and OK is pressed. The chooser must come up showing 33 with the training caption.
        t.forms().get<Form10>().Combo1->setText(QStringLiteral("第33套"));  // the draw
        t.forms().show(mode);  // the login's exit picture
        click(mode.Option1[0]);
        click(mode.Command4);
        Form10 &chooser = t.forms().get<Form10>();
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.Combo1->text(), QStringLiteral("第33套"));
        QCOMPARE(chooser.Label4->caption(), QStringLiteral("训练"));
    }
};

// QTEST_MAIN builds the application object and runs every private slot of TestShell, each
// data-driven slot once per row.
QTEST_MAIN(TestShell)
#include "test_shell.moc"
