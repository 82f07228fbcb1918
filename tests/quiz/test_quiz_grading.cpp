// Answer keys, chapter groups and the grading of a learner's answers:
// colours of right, wrong and unanswered questions, rates rounded down and
// the verdict against 85.
#include "quiz/quiz_keys.h"
#include "quiz/quiz_scoring.h"

#include <QtTest>

#include <vector>

namespace {

using Answers = std::array<QString, 40>;

// qFatal ends the whole test run if an item has no key. This lets the helpers below return
// references without null checks.
const QuizAnswerKey &key(QuizSide side, const char *item)
{
    const QuizAnswerKey *k = findQuizAnswerKey(side, QString::fromUtf8(item));
    if (!k)
        qFatal("no key for %s", item);
    return *k;
}

// One accessor per item, each repeating the lookup by side and exact name on every call.
const QuizAnswerKey &basics() { return key(QuizSide::First, "计算机基础知识"); }
const QuizAnswerKey &system() { return key(QuizSide::First, "计算机系统"); }
const QuizAnswerKey &word() { return key(QuizSide::First, "Word 2010的使用"); }
const QuizAnswerKey &excel() { return key(QuizSide::Second, "Excel2003的使用"); }
const QuizAnswerKey &powerPoint() { return key(QuizSide::Second, "PowerPoint2003的使用"); }
const QuizAnswerKey &internet() { return key(QuizSide::Second, "因特网的初步知识和简单应用"); }

// letters is indexed from 0 and q counts from 1. The result is a one-letter string.
QString keyLetter(const QuizAnswerKey &k, int q)
{
    return QString(QLatin1Char(k.letters[q - 1]));
}

// A letter that is not the key of question q.
QString wrongLetter(const QuizAnswerKey &k, int q)
{
    // Gives B when the key is A and A otherwise, so the result always differs from the key.
    return keyLetter(k, q) == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
}

// Fills all 40 slots, including those beyond a shorter item's count. Grading ignores those slots,
// as rowColours shows for slot 35.
Answers allLetter(const char *letter)
{
    Answers a;
    a.fill(QString::fromLatin1(letter));
    return a;
}

// Slots past the key's count stay empty strings.
Answers allRight(const QuizAnswerKey &k)
{
    Answers a;
    for (int q = 1; q <= k.count; ++q)
        a[q - 1] = keyLetter(k, q);
    return a;
}

// In each group the first right[g] questions answered right, the others wrong.
Answers rightPerGroup(const QuizAnswerKey &k, std::vector<int> right)
{
    // right holds one entry per group. For example, with right[0] = 8 and group 1-9, questions 1
    // to 8 get the key and question 9 gets a wrong letter. Questions outside every group would
    // stay unanswered.
    Answers a;
    for (int g = 0; g < k.groupCount; ++g)
        for (int q = k.groups[g].first; q <= k.groups[g].last; ++q)
            a[q - 1] = q - k.groups[g].first < right[g] ? keyLetter(k, q) : wrongLetter(k, q);
    return a;
}

// The expected lists always have four entries. A key with three groups leaves the fourth rate
// empty, as the internet rows show.
QStringList rateTexts(const QuizGrade &g)
{
    return QStringList(g.rates.begin(), g.rates.end());
}

QString weakVerdict(const QString &names)
{
    // Three leading blanks, then the weak chapter names joined in group order with "、", as the
    // rows of rates_data and verdictJoinsWeakChapters_data spell out.
    return QStringLiteral("   你应该加强") + names + QStringLiteral("的学习和训练");
}

// The expected verdict when no group's rate is below 85.
const QString congratulation = QStringLiteral("   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。");

} // namespace

// Lets QFETCH carry a key pointer and a 40-answer array as test data columns.
Q_DECLARE_METATYPE(const QuizAnswerKey *)
Q_DECLARE_METATYPE(Answers)

class TestQuizGrading : public QObject {
    Q_OBJECT

private slots:
    void keysInGroupsOfFive_data();
    void keysInGroupsOfFive();
    void chapterGroups_data();
    void chapterGroups();
    void itemNamesMatchExactly();
    void rates_data();
    void rates();
    void rowColours();
    void verdictJoinsWeakChapters_data();
    void verdictJoinsWeakChapters();
    void rateRoundsDown();
};

// Each key is written in space-separated groups of five letters, and the test joins them back
// before comparing.
void TestQuizGrading::keysInGroupsOfFive_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("fives");
    auto row = [](QuizSide side, const char *item, const char *fives) {
        QTest::newRow(item) << int(side) << QString::fromUtf8(item)
                            << QString::fromLatin1(fives).split(QLatin1Char(' '));
    };
    row(QuizSide::First, "计算机基础知识", "ACCCB ADDAD BDACC BBACC BCDAC BBDDA ACBDC");
    row(QuizSide::First, "计算机系统", "CABAB DCDDD CAABB DBBAC DDAAB DBCAA ACABA AAADB");
    row(QuizSide::First, "Word 2010的使用", "DCDCA ADBCC CBACA CAACD CBCDC CBCDC BADAC BCCDD");
    row(QuizSide::Second, "Excel2003的使用", "ABBCB BACCC BCDAD AABBA BCABA CCBBB CBCAD ACABB");
    row(QuizSide::Second, "PowerPoint2003的使用", "DACAD DDCDB AAABB BCBBB");
    row(QuizSide::Second, "因特网的初步知识和简单应用", "BDBAB DDDDA DDBDC CBABC CCBCA CCBBD");
}

void TestQuizGrading::keysInGroupsOfFive()
{
    QFETCH(int, side);
    QFETCH(QString, item);
    QFETCH(QStringList, fives);
    // Looks the key up by window side and exact item name.
    const QuizAnswerKey *k = findQuizAnswerKey(QuizSide(side), item);
    QVERIFY(k);
    const QString letters = QString::fromLatin1(k->letters);
    QCOMPARE(letters, fives.join(QString()));
    // The key's count must equal the number of letters.
    QCOMPARE(k->count, int(letters.size()));
    // The other window grades none of this window's items.
    QVERIFY(!findQuizAnswerKey(side == int(QuizSide::First) ? QuizSide::Second : QuizSide::First, item));
}

// Each group is written as "name:first-last". The groups in a row must cover 1..count in order.
void TestQuizGrading::chapterGroups_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("groups");  // "name:first-last"
    auto row = [](QuizSide side, const char *item, int count, QStringList groups) {
        QTest::newRow(item) << int(side) << QString::fromUtf8(item) << count << groups;
    };
    row(QuizSide::First, "计算机基础知识", 35,
        {"计算机的发展:1-9", "信息的表示与存储:10-26", "多媒体技术简介:27-28", "计算机病毒及其防治:29-35"});
    row(QuizSide::First, "计算机系统", 40, {"硬件系统:1-26", "软件系统:27-33", "操作系统:34-37", "Windows 7操作系统:38-40"});
    row(QuizSide::First, "Word 2010的使用", 40, {"基本操作:1-13", "排版技术:14-28", "表格制作:29-37", "图文混排:38-40"});
    row(QuizSide::Second, "Excel2003的使用", 40, {"概述:1-5", "工作表:6-30", "图表:31-34", "数据库操作:35-40"});
    row(QuizSide::Second, "PowerPoint2003的使用", 20,
        {"概述:1-5", "创建演示文稿:6-8", "幻灯片制作:9-11", "演示文稿播放:12-20"});
    row(QuizSide::Second, "因特网的初步知识和简单应用", 30, {"多媒体简介:1-9", "网络基础:10-15", "Internet:16-30"});
}

void TestQuizGrading::chapterGroups()
{
    QFETCH(int, side);
    QFETCH(QString, item);
    QFETCH(int, count);
    QFETCH(QStringList, groups);
    const QuizAnswerKey *k = findQuizAnswerKey(QuizSide(side), item);
    QVERIFY(k);
    QCOMPARE(k->count, count);
    QCOMPARE(k->groupCount, int(groups.size()));
    QStringList held;
    // next is the first question the following group must start at. Groups 1-9, 10-26, 27-28 and
    // 29-35 end with next = 36 = 35 + 1, so no question is skipped or shared.
    int next = 1;
    for (int g = 0; g < k->groupCount; ++g) {
        const ChapterGroup &group = k->groups[g];
        held << QStringLiteral("%1:%2-%3").arg(QString::fromUtf8(group.name)).arg(group.first).arg(group.last);
        QCOMPARE(group.first, next);  // no gap, no overlap
        next = group.last + 1;
    }
    // Names and ranges must match in group order.
    QCOMPARE(held, groups);
    QCOMPARE(next, count + 1);
}

void TestQuizGrading::itemNamesMatchExactly()
{
    // Each side holds exactly three keys, and near misses of a name find none.
    QCOMPARE(quizAnswerKeys(QuizSide::First).size(), std::size_t(3));
    QCOMPARE(quizAnswerKeys(QuizSide::Second).size(), std::size_t(3));
    for (const char *name : {"Word2010的使用", "word 2010的使用", "计算机系统 ", " 计算机系统", ""})
        QVERIFY2(!findQuizAnswerKey(QuizSide::First, QString::fromUtf8(name)), name);
    for (const char *name : {"Excel 2003的使用", "excel2003的使用", "Excel 2010的使用", "WindowsXP操作系统"})
        QVERIFY2(!findQuizAnswerKey(QuizSide::Second, QString::fromUtf8(name)), name);
}

// Each row gives a key, the answers, the four expected rate texts and the verdict. The rates are
// right × 100 / size with the fraction dropped. For example, "basics all A" has key ACCCBADDA in
// group 1-9, which is 3 A's, so 3 × 100 / 9 = 33.
void TestQuizGrading::rates_data()
{
    QTest::addColumn<const QuizAnswerKey *>("key");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("basics 8 14 2 6 right") << &basics() << rightPerGroup(basics(), {8, 14, 2, 6})
                                          << QStringList{"88", "82", "100", "85"}
                                          << weakVerdict(QStringLiteral("信息的表示与存储"));
    // Empty answers count as not right, so every rate is 0 and the verdict names all four
    // chapters.
    QTest::newRow("basics nothing answered")
        << &basics() << Answers{} << QStringList{"0", "0", "0", "0"}
        << weakVerdict(QStringLiteral("计算机的发展、信息的表示与存储、多媒体技术简介、计算机病毒及其防治"));
    QTest::newRow("basics all right") << &basics() << allRight(basics()) << QStringList{"100", "100", "100", "100"}
                                      << congratulation;
    QTest::newRow("basics all A") << &basics() << allLetter("A") << QStringList{"33", "17", "0", "28"}
                                  << weakVerdict(QStringLiteral("计算机的发展、信息的表示与存储、多媒体技术简介、计算机病毒及其防治"));
    // Indices 26 and 27 are questions 27 and 28, the whole third group, so only that rate drops to
    // 0.
    Answers basicsGap = allRight(basics());
    basicsGap[26] = basicsGap[27] = QString();
    QTest::newRow("basics 27 and 28 unanswered") << &basics() << basicsGap << QStringList{"100", "100", "0", "100"}
                                                 << weakVerdict(QStringLiteral("多媒体技术简介"));
    QTest::newRow("basics 3 of 17") << &basics() << rightPerGroup(basics(), {9, 3, 2, 7})
                                    << QStringList{"100", "17", "100", "100"}
                                    << weakVerdict(QStringLiteral("信息的表示与存储"));
    QTest::newRow("basics 6 of 7 passes") << &basics() << rightPerGroup(basics(), {9, 17, 2, 6})
                                          << QStringList{"100", "100", "100", "85"} << congratulation;
    QTest::newRow("basics 5 of 7") << &basics() << rightPerGroup(basics(), {9, 17, 2, 5})
                                   << QStringList{"100", "100", "100", "71"}
                                   << weakVerdict(QStringLiteral("计算机病毒及其防治"));
    QTest::newRow("basics first and third weak") << &basics() << rightPerGroup(basics(), {7, 17, 1, 7})
                                                 << QStringList{"77", "100", "50", "100"}
                                                 << weakVerdict(QStringLiteral("计算机的发展、多媒体技术简介"));

    QTest::newRow("system all A") << &system() << allLetter("A") << QStringList{"26", "57", "75", "33"}
                                  << weakVerdict(QStringLiteral("硬件系统、软件系统、操作系统、Windows 7操作系统"));
    // Question 40's key is B, so D is wrong there. That gives 2 of 3 in the last group, 66.
    Answers system40 = allRight(system());
    system40[39] = QStringLiteral("D");
    QTest::newRow("system all right but 40") << &system() << system40 << QStringList{"100", "100", "100", "66"}
                                             << weakVerdict(QStringLiteral("Windows 7操作系统"));

    QTest::newRow("word all D") << &word() << allLetter("D") << QStringList{"23", "13", "22", "66"}
                                << weakVerdict(QStringLiteral("基本操作、排版技术、表格制作、图文混排"));
    QTest::newRow("word 11 of 13 and 2 of 3") << &word() << rightPerGroup(word(), {11, 15, 9, 2})
                                              << QStringList{"84", "100", "100", "66"}
                                              << weakVerdict(QStringLiteral("基本操作、图文混排"));

    QTest::newRow("excel all A") << &excel() << allLetter("A") << QStringList{"20", "28", "25", "33"}
                                 << weakVerdict(QStringLiteral("概述、工作表、图表、数据库操作"));
    // 22 of 25 is 88 and passes, while the next row's 21 of 25 is 84 and fails. A rate of exactly
    // 85, as with 6 of 7, passes.
    QTest::newRow("excel 22 of 25") << &excel() << rightPerGroup(excel(), {5, 22, 4, 6})
                                    << QStringList{"100", "88", "100", "100"} << congratulation;
    QTest::newRow("excel 21 of 25") << &excel() << rightPerGroup(excel(), {5, 21, 4, 6})
                                    << QStringList{"100", "84", "100", "100"} << weakVerdict(QStringLiteral("工作表"));
    QTest::newRow("excel 3 of 4, 4 of 5, 5 of 6") << &excel() << rightPerGroup(excel(), {4, 25, 3, 5})
                                                  << QStringList{"80", "100", "75", "83"}
                                                  << weakVerdict(QStringLiteral("概述、图表、数据库操作"));

    // The first group's keys DACAD contain no B, so answering B everywhere gives 0.
    QTest::newRow("powerpoint all B") << &powerPoint() << allLetter("B") << QStringList{"0", "0", "33", "66"}
                                      << weakVerdict(QStringLiteral("概述、创建演示文稿、幻灯片制作、演示文稿播放"));
    QTest::newRow("powerpoint all right") << &powerPoint() << allRight(powerPoint())
                                          << QStringList{"100", "100", "100", "100"} << congratulation;

    // Question 30 is the only D in group 16-30, so that group scores 1 × 100 / 15 = 6. The fourth
    // rate is empty for this three-group key.
    QTest::newRow("internet all D") << &internet() << allLetter("D") << QStringList{"55", "50", "6", ""}
                                    << weakVerdict(QStringLiteral("多媒体简介、网络基础、Internet"));
    Answers internet15 = allRight(internet());
    // Index 14 is question 15. Leaving it blank gives 5 of 6 in group 10-15, which is 83.
    internet15[14] = QString();
    QTest::newRow("internet all right but 15") << &internet() << internet15 << QStringList{"100", "83", "100", ""}
                                               << weakVerdict(QStringLiteral("网络基础"));
    QTest::newRow("internet 13 of 15 passes") << &internet() << rightPerGroup(internet(), {8, 6, 13})
                                              << QStringList{"88", "100", "86", ""} << congratulation;
    QTest::newRow("internet 12 of 15") << &internet() << rightPerGroup(internet(), {9, 6, 12})
                                       << QStringList{"100", "100", "80", ""} << weakVerdict(QStringLiteral("Internet"));
}

void TestQuizGrading::rates()
{
    QFETCH(const QuizAnswerKey *, key);
    QFETCH(Answers, answers);
    QFETCH(QStringList, expected);
    QFETCH(QString, verdict);
    // The grade holds one mark per question of the key, not one per answer slot.
    const QuizGrade grade = gradeAnswers(*key, answers);
    QCOMPARE(rateTexts(grade), expected);
    QCOMPARE(grade.verdict, verdict);
    QCOMPARE(int(grade.marks.size()), key->count);
}

void TestQuizGrading::rowColours()
{
    // Question 1 of "计算机基础知识" has the key A.
    Answers a;
    // Only questions 1, 2 and 35 are answered. Question 3 shows the unanswered mark.
    a[0] = QStringLiteral("A");
    a[1] = QStringLiteral("B");  // key C
    a[34] = QStringLiteral("C");  // the last question, key C
    a[35] = QStringLiteral("D");  // beyond the item: not graded
    const QuizGrade grade = gradeAnswers(basics(), a);
    // The answer in slot 35 lies beyond the 35-question item, so there are still 35 marks.
    QCOMPARE(grade.marks.size(), std::size_t(35));
    QCOMPARE(grade.marks[0], RowMark::Right);
    QCOMPARE(grade.marks[1], RowMark::Wrong);
    QCOMPARE(grade.marks[2], RowMark::Unanswered);
    QCOMPARE(grade.marks[34], RowMark::Right);
    QCOMPARE(markColour(RowMark::Right), 0x000000FFu);       // red
    QCOMPARE(markColour(RowMark::Wrong), 0x0000FFFFu);       // yellow
    QCOMPARE(markColour(RowMark::Unanswered), 0x00FF80FFu);  // pink
    // A lower-case letter or a blank is an answer, and not the key.
    a[0] = QStringLiteral("a");
    a[2] = QStringLiteral(" ");
    // Grading compares the exact text, so "a" is not "A" and a lone blank is a wrong answer, not
    // an unanswered one.
    const QuizGrade other = gradeAnswers(basics(), a);
    QCOMPARE(other.marks[0], RowMark::Wrong);
    QCOMPARE(other.marks[2], RowMark::Wrong);
}

// The answers are built by rightPerGroup for the first item's four groups, with zero right making
// a chapter weak.
void TestQuizGrading::verdictJoinsWeakChapters_data()
{
    QTest::addColumn<std::vector<int>>("right");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("only fourth") << std::vector<int>{9, 17, 2, 0}
                                 << QStringLiteral("   你应该加强计算机病毒及其防治的学习和训练");
    QTest::newRow("first and third") << std::vector<int>{0, 17, 0, 7}
                                     << QStringLiteral("   你应该加强计算机的发展、多媒体技术简介的学习和训练");
    QTest::newRow("none") << std::vector<int>{9, 17, 2, 7} << congratulation;
}

void TestQuizGrading::verdictJoinsWeakChapters()
{
    QFETCH(std::vector<int>, right);
    QFETCH(QString, verdict);
    const QuizGrade grade = gradeAnswers(basics(), rightPerGroup(basics(), right));
    QCOMPARE(grade.verdict, verdict);
    // Chapter names appear in group order, first to fourth.
    QCOMPARE(grade.chapterNames[0], QStringLiteral("计算机的发展"));
    QCOMPARE(grade.chapterNames[3], QStringLiteral("计算机病毒及其防治"));
}

void TestQuizGrading::rateRoundsDown()
{
    struct Case {
        int right, size, rate;
    };
    // Each expected rate is right × 100 / size with the fraction dropped. For example, 2 of 3
    // gives 66 rather than 67, 6 of 7 gives 85, and 0 of 2 gives 0.
    for (const Case c : {Case{11, 13, 84}, Case{2, 3, 66}, Case{3, 17, 17}, Case{6, 7, 85}, Case{5, 7, 71},
                         Case{13, 15, 86}, Case{12, 15, 80}, Case{8, 9, 88}, Case{3, 4, 75}, Case{4, 5, 80},
                         Case{5, 6, 83}, Case{22, 25, 88}, Case{21, 25, 84}, Case{0, 2, 0}, Case{2, 2, 100}})
        QCOMPARE(chapterRate(c.right, c.size), c.rate);
}

// Generates main without creating a GUI application object, then runs every private slot in
// declaration order.
QTEST_GUILESS_MAIN(TestQuizGrading)
#include "test_quiz_grading.moc"
