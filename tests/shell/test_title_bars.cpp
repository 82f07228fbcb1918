// Every title bar shows exactly its window's caption, as the window system is
// given it; message boxes carry the application's title.
#include "fakes.h"

#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form15_answer_progress.h"
#include "exam/form16_operation_sections.h"
#include "exam/form17_warning.h"
#include "exam/form1_grading.h"
#include "exam/form21_mode_chooser.h"
#include "quiz/form29_quiz.h"
#include "quiz/form3_quiz_analysis.h"
#include "quiz/form4_quiz.h"
#include "shell/application_setup.h"
#include "shell/form25_exit.h"
#include "shell/form26_syllabus.h"
#include "shell/form59_main_menu.h"
#include "shell/form70_welcome.h"
#include "small_windows/form30_hint.h"
#include "small_windows/form31_prompt.h"
#include "small_windows/form58_notice.h"
#include "small_windows/form9_review.h"
#include "study/form2_chapter_study.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

namespace {
// The title the window system gets for a window: Qt's platform windows append
// " — " and the application's display name whenever a display name was set
// and the title does not already end with it.
QString windowSystemTitle(const QWidget &w)
{
    // Reads the platform window's title first, since that is the string handed to the window
    // system, and falls back to the widget's title only while no native window exists yet.
    const QString title = w.windowHandle() ? w.windowHandle()->title() : w.windowTitle();
    const QString display = QGuiApplication::applicationDisplayName();
    // Qt returns the application name from applicationDisplayName() while no display name has been
    // set, so equality here is read as "not set".
    const bool displayNameSet = display != QCoreApplication::applicationName();
    // Example: title "报警" with display name "T" gives "报警 — T"; a title already ending in "T" is
    // left as it is, and an empty title gives "T" alone.
    if (displayNameSet && !title.endsWith(display))
        return title.isEmpty() ? display : title + QStringLiteral(" \u2014 ") + display;
    // Without a display name, an empty title falls back to the application name.
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

// Runs a real message box and reads its title while it is up.
QString realBoxTitle(const MessageRequest &request)
{
    QString title;
    // The zero-delay timer runs only once an event loop turns, so it finds the box only if ask is
    // still waiting on it then; if no modal QMessageBox is active, title stays empty and the
    // caller's comparison fails.
    QTimer::singleShot(0, [&title] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = windowSystemTitle(*box);
            // Closing the box lets ask return, so the test does not wait on a box nobody answers.
            box->done(QMessageBox::Ok);
        }
    });
    RealMessageBoxes boxes;
    // The box is asked with no owner window, unlike windowBoxTitle, which asks through Form17.
    boxes.ask(nullptr, request);
    return title;
}

// A window asks in a real box, as every window does; the box's title is read
// while it is up.
QString windowBoxTitle(const MessageRequest &request)
{
    TestApp t;
    t.messages.real = true;
    QString title;
    // Unlike the hook in realBoxTitle, this one only reads the title and does not call done on the
    // box.
    t.messages.whileOpen.push_back([&title] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            title = windowSystemTitle(*box);
    });
    Form17 &owner = t.forms().show<Form17>();
    // The answer is discarded; only the title captured while the box was up matters.
    static_cast<void>(owner.ask(request));
    return title;
}
} // namespace

class TestTitleBars : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt Test runs private slots in declaration order, so this runs once before every other
        // test and the titles match what the running program would get.
        setUpApplication(*qApp);  // as the program starts
    }

    void titleBarsShowExactlyTheCaption_data()
    {
        // An empty caption means no fixed text is expected; the test then checks only that the
        // widget, its platform window and the window system all agree.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        // Rows differ by small details, such as the double underscore here against the single one
        // for Form21, so every caption is compared exactly.
        QTest::newRow("welcome") << "Form70" << "全国计算机等级考试__计算机基础及MS Office应用（一级）";
        QTest::newRow("main menu") << "Form59" << "全国计算机等级考试__计算机基础及MS Office应用（一级）";
        QTest::newRow("mode chooser") << "Form21" << "全国计算机等级考试_计算机基础及MS Office应用（一级）";
        QTest::newRow("paper chooser") << "Form10" << "全国计算机等级考试全真模拟考试软件";
        QTest::newRow("syllabus") << "Form26" << "计算机基础及MS Office应用考试大纲（最新版）";
        QTest::newRow("exit") << "Form25" << QString();
        QTest::newRow("review") << "Form9" << "习题评析";
        QTest::newRow("hint") << "Form30" << "提示";
        QTest::newRow("prompt") << "Form31" << "提示";
        QTest::newRow("notice") << "Form58" << "提示";
        QTest::newRow("chapter study") << "Form2" << "学习科目";
        QTest::newRow("quiz") << "Form4" << "测验";
        QTest::newRow("second quiz") << "Form29" << QString();
        QTest::newRow("quiz analysis") << "Form3" << QString();
        // The two adjacent literals join into one caption.
        QTest::newRow("operation sections") << "Form16"
                                            << "全国计算机等级考试_计算机基础及MS Office应用--姓名：模拟者，准考证号："
                                               "273846205837";
        QTest::newRow("choice section") << "Form11" << QString();
        QTest::newRow("answer progress") << "Form15" << "作答进度";
        QTest::newRow("warning") << "Form17" << "报警";
        QTest::newRow("grading") << "Form1" << "试题评判与分析";
    }
    void titleBarsShowExactlyTheCaption()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        TestApp t;
        // Each lambda captures t by reference and is called only for its own row, so exactly one
        // form is shown per run.
        const std::map<QString, std::function<Form &()>> show = {
            {"Form70", [&]() -> Form & { return t.forms().show<Form70>(); }},
            {"Form59", [&]() -> Form & { return t.forms().show<Form59>(); }},
            {"Form21", [&]() -> Form & { return t.forms().show<Form21>(); }},
            {"Form10", [&]() -> Form & { return t.forms().show<Form10>(); }},
            {"Form26", [&]() -> Form & { return t.forms().show<Form26>(); }},
            {"Form25", [&]() -> Form & { return t.forms().show<Form25>(); }},
            {"Form9", [&]() -> Form & { return t.forms().show<Form9>(); }},
            {"Form30", [&]() -> Form & { return t.forms().show<Form30>(); }},
            {"Form31", [&]() -> Form & { return t.forms().show<Form31>(); }},
            {"Form58", [&]() -> Form & { return t.forms().show<Form58>(); }},
            {"Form2", [&]() -> Form & { return t.forms().show<Form2>(); }},
            {"Form4", [&]() -> Form & { return t.forms().show<Form4>(); }},
            {"Form29", [&]() -> Form & { return t.forms().show<Form29>(); }},
            {"Form3", [&]() -> Form & { return t.forms().show<Form3>(); }},
            {"Form16", [&]() -> Form & { return t.forms().show<Form16>(); }},
            {"Form11", [&]() -> Form & { return t.forms().show<Form11>(); }},
            {"Form15", [&]() -> Form & { return t.forms().show<Form15>(); }},
            {"Form17", [&]() -> Form & { return t.forms().show<Form17>(); }},
            {"Form1", [&]() -> Form & { return t.forms().show<Form1>(); }},
        };
        // std::map::at throws std::out_of_range for a window name that has no entry, so a
        // misspelled data row fails the test instead of showing nothing.
        Form &f = show.at(window)();
        QVERIFY(f.isVisible());
        // A platform window exists only once the form is really shown; without one,
        // windowSystemTitle would compare the widget title with itself.
        QVERIFY(f.windowHandle());
        const QString expected = caption.isEmpty() ? f.windowTitle() : caption;
        QCOMPARE(f.windowTitle(), expected);
        QCOMPARE(f.windowHandle()->title(), expected);
        // This fails whenever a display name is in force and the caption does not already end with
        // it, because the window system would then get an appended suffix.
        QCOMPARE(windowSystemTitle(f), expected);
    }

    void messageBoxesCarryTheApplicationTitle()
    {
        // A box asked without a title of its own gets the application's.
        QCOMPARE(windowBoxTitle({QString(), QStringLiteral("时间已到，考试结束！")}), AppContext::appTitle());
        // A box given a title of its own keeps it unchanged.
        QCOMPARE(windowBoxTitle({QStringLiteral("提示"), QStringLiteral("请单击“下一题”按钮！")}), QStringLiteral("提示"));
        // The same holds for a box asked with no owner window.
        QCOMPARE(realBoxTitle({QStringLiteral("全国计算机等级考试"), QStringLiteral("准考证号不能为空，请重新登录！")}),
                 QStringLiteral("全国计算机等级考试"));
    }

    // Last: the rule above does see a display name once one is set.
    void theRuleSeesADisplayName()
    {
        TestApp t;
        Form17 &f = t.forms().show<Form17>();
        // The display name is global and stays set for the rest of the process; windowSystemTitle
        // reads it at call time, so the already shown form gets the suffix without being shown
        // again.
        QGuiApplication::setApplicationDisplayName(AppContext::appTitle());
        QCOMPARE(windowSystemTitle(f), QStringLiteral("报警 \u2014 ") + AppContext::appTitle());
    }
};

// QTEST_MAIN creates the QApplication that initTestCase configures through qApp.
QTEST_MAIN(TestTitleBars)
#include "test_title_bars.moc"
