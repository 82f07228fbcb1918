// The quiz analysis window as a learner meets it: "评析" in either quiz
// window, the colours, rates and verdict it shows, the review of a clicked
// question number and "返回" to the quiz window that serves the item.
#include "clicks.h"
#include "fakes.h"
#include "ink_bands.h"

#include "quiz/form29_quiz.h"
#include "quiz/form3_quiz_analysis.h"
#include "quiz/form4_quiz.h"
#include "quiz/question_review.h"
#include "quiz/quiz_keys.h"
#include "runtime/units.h"
#include "shell/form59_main_menu.h"
#include "shell/form70_welcome.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include <map>

namespace {

const QString basics = QStringLiteral("计算机基础知识");
const QString word = QStringLiteral("Word 2010的使用");
const QString excelNew = QStringLiteral("Excel 2010的使用");
const QString xp = QStringLiteral("WindowsXP操作系统");
const QString internet = QStringLiteral("因特网的初步知识和简单应用");

constexpr unsigned int Red = 0x000000FF;
constexpr unsigned int Yellow = 0x0000FFFF;
constexpr unsigned int Pink = 0x00FF80FF;
constexpr unsigned int Magenta = 0x00FF00FF;

// Sets the index and then emits activated by hand, because setCurrentIndex alone does not emit
// activated; the quiz windows react to a picked item through that signal. A name missing from the
// list fails the test with the name as its message.
void pick(QuizWindow &w, const QString &name)
{
    const int index = w.Combo1->findText(name, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(name));
    w.Combo1->setCurrentIndex(index);
    emit w.Combo1->activated(index);
}

// Replaces the whole edit text rather than picking from the list. Selecting all first makes insert
// overwrite, so an empty text clears the box.
void type(QuizWindow &w, const QString &text)
{
    w.Combo1->lineEdit()->selectAll();
    w.Combo1->lineEdit()->insert(text);
}

// From the main menu's "测验评析" to the first quiz window.
Form4 &openQuiz(TestApp &t)
{
    Form70 &welcome = t.forms().show<Form70>();
    click(welcome.Image1);
    click(t.forms().get<Form59>().Command3);
    return t.forms().get<Form4>();
}

// Walks the item from question 1 with "下一题", ticking the letter given for
// each question ("A" to "D"; a blank leaves the question unanswered).
void answer(QuizWindow &w, const QString &letters)
{
    // Each letter first presses "下一题" and only then ticks an option, so the first letter lands on
    // question 1 and the nth on question n.
    for (const QChar letter : letters) {
        click(w.cmd[1]);
        if (letter == u' ')
            continue;
        // The option is found by offset from 'A': "C" gives Optbutton[2]. Only "A" to "D" and a
        // blank are valid here.
        vb::OptionButton *option = w.Optbutton[std::size_t(letter.unicode() - u'A')];
        // A real mouse click, 8 pixels in and halfway down, so the option's own click handling
        // runs; the check below proves it took.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        QVERIFY(option->value());
    }
}

QString keyOf(QuizSide side, const QString &item)
{
    // The pointer is dereferenced unchecked, so callers pass only items that have an answer key on
    // that side.
    return QString::fromLatin1(findQuizAnswerKey(side, item)->letters);
}

// One overload per cell array size: 40 for the question rows, 4 for the chapter rows.
QStringList captions(const std::array<vb::Label *, 40> &cells)
{
    QStringList texts;
    for (vb::Label *l : cells)
        texts << l->caption();
    return texts;
}

QStringList captions(const std::array<vb::Label *, 4> &cells)
{
    QStringList texts;
    for (vb::Label *l : cells)
        texts << l->caption();
    return texts;
}

// Turns an answer string into the 40 captions the analysis window is expected to show. A blank
// becomes an empty caption and the list is padded with empty ones, so "AB" gives "A", "B" and 38
// empty strings.
QStringList split(const QString &letters)
{
    QStringList cells;
    for (QChar c : letters)
        cells << (c == u' ' ? QString() : QString(c));
    while (cells.size() < 40)
        cells << QString();
    return cells;
}

QStringList messages(const TestApp &t)
{
    QStringList texts;
    for (const FakeMessageBoxes::Asked &a : t.messages.asked) {
        texts << a.request.text;
        // A box with any other title, buttons or icon adds a marker after its text. A comparison
        // against the bare texts then fails even when the wording is right.
        if (a.request.title != AppContext::appTitle() || a.request.buttons != MsgButtons::Ok
            || a.request.icon != MsgIcon::None)
            texts << QStringLiteral("(wrong box)");
    }
    return texts;
}

// The quiz window on screen.
QuizWindow &shownQuiz(TestApp &t)
{
    // The second window counts only when it is loaded and visible; otherwise the first window is
    // the one on screen.
    if (t.forms().isLoaded<Form29>() && t.forms().get<Form29>().isVisible())
        return t.forms().get<Form29>();
    return t.forms().get<Form4>();
}

// What is wrong with the title cell as the window draws it: its border stands
// where the cell is placed (5280, 240; 2895 by 375 in the title frame) and
// the title's ink lies inside it, on one line, clear of the border; nothing
// is drawn just below it. Empty when nothing is wrong; the rows of the
// title's ink go to inkRows.
QString titleCellFault(Form3 &f, const QString &title, int &inkRows)
{
    const QImage shot = f.grab().toImage();
    // The cell's place is given in the frame's coordinates and mapped onto the form. The image is
    // a grab of the whole form.
    const QRect placed = vb::rect(5280, 240, 2895, 375);
    const QRect cell(f.Frame1->mapTo(&f, placed.topLeft()), placed.size());
    // Every column must have dark ink in both its top and bottom pixel. One gap is reported by its
    // offset from the cell's left edge.
    for (int x = cell.left(); x <= cell.right(); ++x) {
        if (!darkInk(shot.pixel(x, cell.top())) || !darkInk(shot.pixel(x, cell.bottom())))
            return QStringLiteral("border broken at column %1").arg(x - cell.left());
    }
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        if (!darkInk(shot.pixel(cell.left(), y)) || !darkInk(shot.pixel(cell.right(), y)))
            return QStringLiteral("border broken at row %1").arg(y - cell.top());
    }
    // The border's one-pixel line is trimmed off, so the bands found next are the title's ink
    // alone.
    const QRect inside = cell.adjusted(1, 1, -1, -1);
    const QList<std::pair<int, int>> rows = inkBands(shot, inside);
    QString drawn;
    for (const auto &band : rows)
        drawn += QStringLiteral(" %1-%2").arg(band.first - inside.top()).arg(band.second - inside.top());
    // More than one band means the title wrapped or something else was drawn in the cell. No band
    // means nothing was drawn.
    if (rows.size() != 1)
        return QStringLiteral("%1 bands of ink in the cell:%2").arg(rows.size()).arg(drawn);
    // Passed back even when a later check fails, so the caller can compare how tall the same title
    // was drawn on other visits.
    inkRows = rows[0].second - rows[0].first + 1;
    const int lineInk = QFontMetrics(vb::font(QStringLiteral("楷体_GB2312"), 14.25, true)).tightBoundingRect(title).height();
    // The band may be no taller than the font's tight ink height for this title. It must also
    // leave at least one clear row above and below inside the border.
    if (rows[0].second - rows[0].first + 1 > lineInk || rows[0].first <= inside.top() || rows[0].second >= inside.bottom())
        return QStringLiteral("not one line clear of the border (%1 rows of %2):%3").arg(lineInk).arg(inside.height()).arg(drawn);
    // Columns: a clear column on either side, so no character is cut by the border.
    const QTransform turn = QTransform().rotate(90);
    const QImage turned = shot.copy(inside).transformed(turn);
    const QList<std::pair<int, int>> columns = inkBands(turned);
    // The first run must start after the turned image's first row and the last must end before its
    // last row. That leaves a clear column at each side of the original cell.
    if (columns.isEmpty() || columns.front().first <= 0 || columns.back().second >= turned.height() - 1)
        return QStringLiteral("ink runs into the side of the cell");
    // Chinese characters do not run into each other: a run of ink columns
    // holds one character, or two that touch (characters set a little
    // closer), never more, and most characters stand alone.
    if (std::all_of(title.cbegin(), title.cend(), [](QChar c) { return c.script() == QChar::Script_Han; })) {
        const QFontMetrics design(vb::font(QStringLiteral("楷体_GB2312"), 14.25, true));
        int widest = 0;
        for (const QChar c : title)
            widest = std::max(widest, design.boundingRect(c).width());
        QString runs;
        // At least three runs for every four characters. The seven-character "计算机基础知识" needs 4 ×
        // runs ≥ 21, so at least six runs.
        bool apart = 4 * columns.size() >= 3 * title.size();
        for (const auto &run : columns) {
            runs += QStringLiteral(" %1").arg(run.second - run.first + 1);
            // No run may be wider than two of the widest character's design width, so three
            // characters never merge into one run.
            apart = apart && run.second - run.first + 1 <= 2 * widest;
        }
        if (!apart)
            return QStringLiteral("characters run into each other (widest %1):%2").arg(widest).arg(runs);
    }
    // A four-pixel strip just under the cell's bottom border must hold no ink, so the title did
    // not spill below the cell.
    const QRect below(cell.left(), cell.bottom() + 1, cell.width(), 4);
    if (!inkBands(shot, below).isEmpty())
        return QStringLiteral("ink below the cell");
    return {};
}

} // namespace

class TestQuizAnalysis : public QObject {
    Q_OBJECT

private slots:
    void designState();
    void gradingFromTheFirstWindow();
    void reviewAndBackToTheQuiz();
    void secondWindowUnderTheCurrentName();
    void emptyItemAsksForOne();
    void unknownItemKeepsTheQuiz();
    void ungradedItemsShowTheirReviews_data();
    void ungradedItemsShowTheirReviews();
    void rowsBeyondTheItemAreReset();
    void verdictBoxIsReadOnly();
    void reviewDisplayShowsEveryReviewWhole();
    void titleWithoutReviews();
    void titlesShowWholeInTheirCell();
    void quizReturnUnloadsTheAnalysis();
};

void TestQuizAnalysis::designState()
{
    TestApp t;
    Form3 &f = t.forms().show<Form3>();
    QCOMPARE(f.windowTitle(), QStringLiteral(" 评析"));
    struct Text {
        const char *name, *text;
    };
    // Each label is looked up by its object name and must exist. Labels listed with an empty text
    // must start blank.
    for (const Text x : {Text{"Label1", "本次测验评析章节："}, Text{"Label2", ""}, Text{"Label8", "题号"},
                         Text{"Label10", "你选择的答案"}, Text{"Label104", "本题正确答案"},
                         Text{"Label105", "说明：题号底纹为红色----表示做对的题；黄色----表示做错的题；粉色----表示未做的题"},
                         Text{"Label150", "测验结果"}, Text{"Label151", "章节"}, Text{"Label152", "正确率（%）"},
                         Text{"Label181", "章节"}, Text{"Label182", "正确率（%）"}, Text{"Label139", "结论"},
                         Text{"Label153", ""}, Text{"Label160", ""}}) {
        auto *l = f.findChild<vb::Label *>(QString::fromLatin1(x.name));
        QVERIFY2(l, x.name);
        QCOMPARE(l->caption(), QString::fromUtf8(x.text));
    }
    // The cells of questions 1, 34 and 40 by their names and places.
    struct Row {
        int q;
        const char *number, *learner, *correct;
    };
    for (const Row r : {Row{1, "Label3", "Label9", "Label99"}, Row{34, "Label143", "Label144", "Label142"},
                        Row{40, "Label178", "Label179", "Label177"}}) {
        QCOMPARE(f.numberCell[r.q - 1]->objectName(), QString::fromLatin1(r.number));
        QCOMPARE(f.learnerCell[r.q - 1]->objectName(), QString::fromLatin1(r.learner));
        QCOMPARE(f.correctCell[r.q - 1]->objectName(), QString::fromLatin1(r.correct));
        // Number cells step 240 units to the right per question from 1440. Question 34 sits at
        // 1440 + 240 × 33 = 9360.
        QCOMPARE(f.numberCell[r.q - 1]->geometry().topLeft(), vb::rect(1440 + 240 * (r.q - 1), 360, 0, 0).topLeft());
        QCOMPARE(f.correctCell[r.q - 1]->geometry().top(), vb::px(840));
    }
    for (int q = 1; q <= 40; ++q) {
        QCOMPARE(f.numberCell[q - 1]->caption(), QString::number(q));
        // Before any grading, every number cell has the colour that none of the three grades in
        // Label105 uses.
        QCOMPARE(f.numberColour(q), Magenta);
    }
    QCOMPARE(captions(f.learnerCell), QStringList(40, QString()));
    QCOMPARE(f.Text1->text(), QString());
    QCOMPARE(f.Command5->text(), QStringLiteral("返回"));
}

void TestQuizAnalysis::gradingFromTheFirstWindow()
{
    TestApp t;
    Form4 &quiz = openQuiz(t);
    pick(quiz, basics);
    const QString key = keyOf(QuizSide::First, basics);
    // Question 1 right, 2 wrong, 3 unanswered, then chapter by chapter:
    // 计算机的发展 7 of 9 right, 信息的表示与存储 all, 多媒体技术简介 none, 计算机病毒及其防治 6 of 7.
    QString letters = key;
    // Any letter other than the key's own makes a wrong answer. A blank leaves the question
    // unanswered, so questions 27 and 28 are both skipped.
    letters[1] = key[1] == u'A' ? u'B' : u'A';
    letters[2] = u' ';
    letters[26] = letters[27] = u' ';
    letters[34] = key[34] == u'A' ? u'D' : u'A';
    answer(quiz, letters);
    click(quiz.Command1);

    // Grading unloads the first quiz window, not just hides it.
    QVERIFY(!t.forms().isLoaded<Form4>());
    Form3 &f = t.forms().get<Form3>();
    QVERIFY(f.isVisible());
    QCOMPARE(f.Label2->caption(), basics);
    QCOMPARE(captions(f.learnerCell), split(letters));
    QCOMPARE(captions(f.correctCell), split(key));
    QCOMPARE(f.numberColour(1), Red);
    QCOMPARE(f.numberColour(2), Yellow);
    QCOMPARE(f.numberColour(3), Pink);
    QCOMPARE(f.numberColour(27), Pink);
    QCOMPARE(f.numberColour(35), Yellow);
    // Question 36 lies beyond this item's questions, so it keeps the ungraded colour.
    QCOMPARE(f.numberColour(36), Magenta);
    QCOMPARE(captions(f.chapterName),
             (QStringList{"计算机的发展", "信息的表示与存储", "多媒体技术简介", "计算机病毒及其防治"}));
    // Rates are cut down to whole percent, not rounded: 7 of 9 is 77.7 and shows 77, and 6 of 7 is
    // 85.7 and shows 85.
    QCOMPARE(captions(f.chapterRate), (QStringList{"77", "100", "0", "85"}));
    QCOMPARE(f.Text1->text(), QStringLiteral("   你应该加强计算机的发展、多媒体技术简介的学习和训练"));
    QVERIFY(messages(t).isEmpty());
}

void TestQuizAnalysis::reviewAndBackToTheQuiz()
{
    TestApp t;
    Form4 &quiz = openQuiz(t);
    pick(quiz, basics);
    answer(quiz, QStringLiteral("ABCD"));
    click(quiz.Command1);
    Form3 &f = t.forms().get<Form3>();

    // The cells are indexed from zero, so numberCell[3] is question 4.
    click(f.numberCell[3]);
    QCOMPARE(f.Review->caption(), QStringLiteral("4.与十进制数56等值的二进制数是（）。\n(A)01100000        (B)01100001\n"
                                                 "(C)10010110     (D)00111000\n正确答案：D"));
    QCOMPARE(f.Review->toPlainText(), f.Review->caption());
    // The review must show as plain left-aligned text in the stated font. Its caption and its
    // document must hold the same text.
    QCOMPARE(f.Review->alignment(), 0);
    QCOMPARE(f.Review->font().family(), QStringLiteral("宋体"));
    QCOMPARE(f.Review->font().pointSizeF(), 10.0);
    // The same text whatever the learner answered; another number replaces it.
    click(f.numberCell[0]);
    QCOMPARE(f.Review->caption().section(QLatin1Char('\n'), 0, 0), QStringLiteral("1.英文CAM的含义是（）。"));
    click(f.numberCell[13]);
    // Five line breaks make six lines for question 14: the question, its options and the answer
    // line.
    QCOMPARE(f.Review->caption().count(QLatin1Char('\n')), 5);
    QVERIFY(f.Review->caption().endsWith(QStringLiteral("正确答案：A")));

    click(f.Command5);
    QVERIFY(t.forms().isLoaded<Form3>());
    // "返回" hides the analysis window but keeps it loaded; the same Form3 object is reused on the
    // next grading.
    QVERIFY(!f.isVisible());
    Form4 &again = t.forms().get<Form4>();
    QVERIFY(again.isVisible());
    QCOMPARE(again.Combo1->text(), basics);
    for (int q = 1; q <= 40; ++q)
        QCOMPARE(again.strip->answer(q), QString());
    // And round again: the analysis window comes back with the new grading.
    pick(again, word);
    answer(again, keyOf(QuizSide::First, word));
    click(again.Command1);
    QVERIFY(f.isVisible());
    QCOMPARE(f.Label2->caption(), word);
    QCOMPARE(captions(f.chapterRate), (QStringList{"100", "100", "100", "100"}));
    QCOMPARE(f.Text1->text(), QStringLiteral("   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。"));
    for (int q = 1; q <= 40; ++q)
        QCOMPARE(f.numberColour(q), Red);
}

void TestQuizAnalysis::secondWindowUnderTheCurrentName()
{
    TestApp t;
    Form4 &quiz = openQuiz(t);
    // Picking this item in the first window hands the quiz to the second window, which then shows.
    pick(quiz, excelNew);  // handed to the second window
    Form29 &second = t.forms().get<Form29>();
    QVERIFY(second.isVisible());
    answer(second, QString(40, u'A'));
    click(second.Command1);
    QVERIFY(!t.forms().isLoaded<Form29>());
    Form3 &f = t.forms().get<Form3>();
    QCOMPARE(f.Label2->caption(), excelNew);
    // All "A" answers graded against this item's key give these per-chapter rates.
    QCOMPARE(captions(f.chapterRate), (QStringList{"20", "28", "25", "33"}));
    QCOMPARE(f.Text1->text(), QStringLiteral("   你应该加强概述、工作表、图表、数据库操作的学习和训练"));
    click(f.numberCell[3]);
    QVERIFY(f.Review->caption().startsWith(QStringLiteral("4.要保存一个Excel工作簿，下面（）项是错误的。\n")));
    QVERIFY(f.Review->caption().endsWith(QStringLiteral("正确答案：A")));
    click(f.Command5);
    Form29 &back = t.forms().get<Form29>();
    QVERIFY(back.isVisible());
    // Unlike the first window, the second one comes back with an empty item box.
    QCOMPARE(back.Combo1->text(), QString());
    // An empty item box: "评析" asks for an item and stays.
    click(back.Command1);
    QCOMPARE(messages(t), QStringList{QStringLiteral("你必须先选择测验评析项目！")});
    QVERIFY(back.isVisible());

    // The three-chapter item leaves the fourth slot empty.
    pick(back, internet);
    // Thirty answers fill this item. Question 31, numberCell[30], lies outside it and has no
    // review.
    answer(back, QString(30, u'D'));
    click(back.Command1);
    QCOMPARE(captions(f.chapterName), (QStringList{"多媒体简介", "网络基础", "Internet", ""}));
    // With three chapters, the fourth name and rate cells are left empty rather than keeping
    // earlier values.
    QCOMPARE(captions(f.chapterRate), (QStringList{"55", "50", "6", ""}));
    QCOMPARE(f.Text1->text(), QStringLiteral("   你应该加强多媒体简介、网络基础、Internet的学习和训练"));
    click(f.numberCell[30]);
    QCOMPARE(f.Review->caption(), QString());
}

void TestQuizAnalysis::emptyItemAsksForOne()
{
    TestApp t;
    Form4 &quiz = openQuiz(t);
    // An empty item text makes "评析" show the prompt and leave the analysis window unloaded.
    type(quiz, QString());
    click(quiz.Command1);
    QCOMPARE(messages(t), QStringList{QStringLiteral("你必须先选择测验评析项目！")});
    QVERIFY(quiz.isVisible());
    QVERIFY(!t.forms().isLoaded<Form3>());
}

void TestQuizAnalysis::unknownItemKeepsTheQuiz()
{
    TestApp t;
    Form4 &quiz = openQuiz(t);
    pick(quiz, basics);
    answer(quiz, QStringLiteral("ABC"));
    // Text that names no quiz item, typed after answering.
    const QString typed = QStringLiteral("计算机基础");
    // Typing replaces only the item text. The answers stay in the strip, as the checks below show.
    type(quiz, typed);
    click(quiz.Command1);
    QCOMPARE(messages(t).size(), 1);
    // The message names the typed text. It is the only message, and the quiz stays on screen.
    QVERIFY(messages(t).first().contains(typed));
    QVERIFY(quiz.isVisible());
    QVERIFY(!t.forms().isLoaded<Form3>());
    QCOMPARE(quiz.Combo1->text(), typed);
    QCOMPARE(quiz.strip->answer(1), QStringLiteral("A"));
    QCOMPARE(quiz.strip->answer(3), QStringLiteral("C"));
    // Back to a real item: the answers are graded.
    type(quiz, basics);
    click(quiz.Command1);
    QCOMPARE(captions(t.forms().get<Form3>().learnerCell).mid(0, 3), (QStringList{"A", "B", "C"}));
}

void TestQuizAnalysis::ungradedItemsShowTheirReviews_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("handedFromTheSecond");
    // Items with no answer key, reached either by handing from the second window or by typing over
    // a graded item.
    QTest::newRow("WindowsXP, handed over") << xp << true;
    QTest::newRow("Word2003, handed over") << QStringLiteral("Word2003的使用") << true;
    QTest::newRow("WindowsXP, typed") << xp << false;
    QTest::newRow("Excel 2010 typed in the first window") << excelNew << false;
}

void TestQuizAnalysis::ungradedItemsShowTheirReviews()
{
    QFETCH(QString, item);
    QFETCH(bool, handedFromTheSecond);
    TestApp t;
    // An earlier grading leaves rates, a verdict and a review on screen.
    Form4 &earlier = openQuiz(t);
    pick(earlier, basics);
    answer(earlier, QStringLiteral("ABCD"));
    click(earlier.Command1);
    Form3 &f = t.forms().get<Form3>();
    click(f.numberCell[3]);
    QVERIFY(!f.Review->caption().isEmpty());
    click(f.Command5);

    // A pointer, because the handed-over case replaces it with whichever first window shows after
    // the second window hands the item over.
    Form4 *quiz = &t.forms().get<Form4>();
    QStringList answered(40, QString());
    if (handedFromTheSecond) {
        Form29 &second = t.forms().show<Form29>();
        pick(second, item);  // the second window hands these to the first
        quiz = &t.forms().get<Form4>();
        QVERIFY(quiz->isVisible());
    } else {
        pick(*quiz, basics);
        answer(*quiz, QStringLiteral("DCBA"));
        type(*quiz, item);
        // Only the typed case has answers, so only its learner cells show them. The handed-over
        // case starts with none.
        answered.replace(0, QStringLiteral("D"));
        answered.replace(1, QStringLiteral("C"));
        answered.replace(2, QStringLiteral("B"));
        answered.replace(3, QStringLiteral("A"));
    }
    click(quiz->Command1);
    QVERIFY(messages(t).isEmpty());
    QVERIFY(f.isVisible());
    QVERIFY(!t.forms().isLoaded<Form4>());
    QCOMPARE(f.Label2->caption(), item);
    QCOMPARE(captions(f.learnerCell), answered);
    // With no key, the correct-answer and rate cells are cleared, not left from the earlier
    // grading.
    QCOMPARE(captions(f.correctCell), QStringList(40, QString()));
    QCOMPARE(captions(f.chapterRate), QStringList(4, QString()));
    QCOMPARE(f.Review->caption(), QString());  // the earlier quiz's review is gone
    click(f.numberCell[0]);
    // The review comes from questionReview for the shown item, even without grading.
    QCOMPARE(f.Review->caption(), questionReview(item, 1).value());
    QVERIFY(f.Review->caption().startsWith(QStringLiteral("1.")));
}

void TestQuizAnalysis::rowsBeyondTheItemAreReset()
{
    TestApp t;
    Form4 &quiz = openQuiz(t);
    pick(quiz, word);
    answer(quiz, QString(40, u'B'));
    click(quiz.Command1);
    Form3 &f = t.forms().get<Form3>();
    // Question 40 is graded here, so it takes a grade colour that must not linger.
    QCOMPARE(f.numberColour(40), Yellow);
    click(f.Command5);
    Form4 &again = t.forms().get<Form4>();
    pick(again, basics);
    // The basics item ends before question 36, so rows 36 to 40 must go back to their design
    // state.
    answer(again, QString(35, u'A'));
    click(again.Command1);
    for (int q = 36; q <= 40; ++q) {
        QCOMPARE(f.numberColour(q), Magenta);
        QCOMPARE(f.correctCell[q - 1]->caption(), QString());
        QCOMPARE(f.learnerCell[q - 1]->caption(), QString());
    }
    QCOMPARE(f.numberColour(1), Red);
}

void TestQuizAnalysis::verdictBoxIsReadOnly()
{
    TestApp t;
    Form4 &quiz = openQuiz(t);
    // Grades with no answers given, so the verdict names chapters to strengthen.
    click(quiz.Command1);
    Form3 &f = t.forms().get<Form3>();
    const QString verdict = f.Text1->text();
    QVERIFY(verdict.startsWith(QStringLiteral("   你应该加强")));
    QVERIFY(f.Text1->isReadOnly());
    f.Text1->setFocus();
    // Typed keys must change neither the shown text nor the document text.
    QTest::keyClicks(f.Text1, QStringLiteral("abc"));
    QCOMPARE(f.Text1->text(), verdict);
    QCOMPARE(f.Text1->toPlainText(), verdict);
    QVERIFY(f.Review->isReadOnly());
}

void TestQuizAnalysis::reviewDisplayShowsEveryReviewWhole()
{
    TestApp t;
    Form3 &f = t.forms().show<Form3>();
    int longest = 0;
    for (const QString &item : reviewItemNames()) {
        // The item comes from Label2's caption alone. Setting it and calling NumberCell_Click
        // directly walks every review of every item without grading.
        f.Label2->setCaption(item);
        for (int n = 1; n <= 40; ++n) {
            f.NumberCell_Click(n);
            QCOMPARE(f.Review->caption(), questionReview(item, n).value());
            QCoreApplication::processEvents();
            const QString where = QStringLiteral("%1 %2").arg(item).arg(n);
            // No scroll range and a last line ending inside the viewport together mean each review
            // fits whole without scrolling.
            QVERIFY2(f.Review->verticalScrollBar()->maximum() == 0, qPrintable(where));
            QTextCursor end(f.Review->document());
            end.movePosition(QTextCursor::End);
            QVERIFY2(f.Review->cursorRect(end).bottom() < f.Review->viewport()->height(), qPrintable(where));
            longest = std::max(longest, int(f.Review->caption().count(QLatin1Char('\n'))) + 1);
        }
    }
    // The longest review across all items has six lines.
    QCOMPARE(longest, 6);
}

void TestQuizAnalysis::titleWithoutReviews()
{
    TestApp t;
    Form4 &quiz = openQuiz(t);
    pick(quiz, QStringLiteral("计算机系统"));
    click(quiz.Command1);
    Form3 &f = t.forms().get<Form3>();
    QCOMPARE(f.Label2->caption(), QStringLiteral("计算机系统"));
    // A non-zero alignment set beforehand shows that a click on a number resets it to left.
    f.Review->setAlignment(2);
    click(f.numberCell[0]);
    QCOMPARE(f.Review->alignment(), 0);
    // An item with no reviews still shows text naming the item, but never an answer line.
    QVERIFY(!f.Review->caption().contains(QStringLiteral("正确答案")));
    QVERIFY(f.Review->caption().contains(QStringLiteral("计算机系统")));
    click(f.Command5);
    QVERIFY(t.forms().get<Form4>().isVisible());
}

// Every title the quiz windows grade shows whole on one line inside the title
// cell, its border kept: the four long ones, and the short ones after them.
void TestQuizAnalysis::titlesShowWholeInTheirCell()
{
    const QStringList longTitles{QStringLiteral("因特网的初步知识和简单应用"), QStringLiteral("PowerPoint2003的使用"),
                                 QStringLiteral("PowerPoint 2010的使用"), QStringLiteral("因特网基础与简单应用")};
    // A short title first, and again after the longest.
    const QStringList titles{basics, longTitles[0], basics, longTitles[1], QStringLiteral("计算机系统"), longTitles[2], word,
                             longTitles[3], xp, excelNew, QStringLiteral("Word2003的使用"), QStringLiteral("Excel2003的使用")};
    std::map<QString, int> inkRows;
    TestApp t;
    openQuiz(t);
    for (const QString &title : titles) {
        QuizWindow &quiz = shownQuiz(t);
        // Picked from the list where the window offers it, typed otherwise.
        if (quiz.Combo1->findText(title, Qt::MatchExactly) >= 0)
            pick(quiz, title);
        else
            type(quiz, title);
        // The window is looked up again because picking can hand the item from one quiz window to
        // the other.
        click(shownQuiz(t).Command1);
        Form3 &f = t.forms().get<Form3>();
        QVERIFY(f.isVisible());
        QCOMPARE(f.Label2->caption(), title);
        int rows = 0;
        const QString fault = titleCellFault(f, title, rows);
        QVERIFY2(fault.isEmpty(), qPrintable(title + QStringLiteral(": ") + fault));
        // A title shows as it did before, whatever came in between.
        QCOMPARE(inkRows.try_emplace(title, rows).first->second, rows);
        click(f.Command5);
    }
}

void TestQuizAnalysis::quizReturnUnloadsTheAnalysis()
{
    TestApp t;
    Form4 &quiz = openQuiz(t);
    click(quiz.Command1);
    click(t.forms().get<Form3>().Command5);
    // Command2 on the first window goes back to the main menu and unloads both that window and the
    // analysis window.
    click(t.forms().get<Form4>().Command2);
    QVERIFY(!t.forms().isLoaded<Form3>());
    QVERIFY(!t.forms().isLoaded<Form4>());
    QVERIFY(t.forms().get<Form59>().isVisible());
}

QTEST_MAIN(TestQuizAnalysis)
#include "test_quiz_analysis.moc"
