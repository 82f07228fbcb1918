// The review bank behind the analysis window's question numbers: 240 entries,
// their layouts, answer letters, quoted texts, and how they repeat the quiz
// questions and keys.
#include "quiz/question_review.h"
#include "quiz/quiz_bank.h"
#include "quiz/quiz_keys.h"
#include "quiz/review_bank.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// The six item titles in the order reviewItemNames() must return them; every test indexes this
// list, with 0 the basics item, 3 Excel, 4 PowerPoint and 5 the internet item, and the same index
// picks the row of answerColumns and fourLineNumbers.
const QStringList itemNames = {"计算机基础知识", "WindowsXP操作系统", "Word2003的使用",
                               "Excel2003的使用", "PowerPoint2003的使用", "因特网的初步知识和简单应用"};

// Answer letters of questions 1 to 40, '-' where the entry holds no question.
const QStringList answerColumns = {
    "ACCDBDACCBAACABABDBCDCDDCAABBDBBAACACBDC",
    "ACBCBDADDDCCBACABBBDABBBBCABCBBDCAADDADD",
    "DBCADCDBCCCDCCAACACCBDDDCCDCCCCBCABDDDAC",
    "ABBABBACCCBCDADAABBABCABACCBBBCBCADACABB",
    "DACADDDCDBAAABBBCBBB--------------------",
    "BDBABDDDDADDBDCCBABCCCBCACCBBD----------",
};

// For each item, the question numbers whose review gives every option a line of its own: six
// lines, the stem, four options and the answer. Every other numbered entry puts two options on a
// line and has four lines.
const QList<QList<int>> fourLineNumbers = {
    {14, 15, 21, 25, 27, 34, 36, 38},
    {2, 4, 7, 10, 13, 16, 18, 19, 20, 21, 22, 32},
    {3, 4, 5, 6, 7, 8, 10, 11, 14, 15, 19, 21, 23, 24, 25, 27, 28, 31, 34, 40},
    {4, 23, 24, 25, 29, 31, 32, 33, 35, 37},
    {4, 7, 8, 15},
    {2, 7, 8, 9, 19, 21, 23, 24, 25, 28, 29},
};

QString review(const QString &title, int n)
{
    const std::optional<QString> text = questionReview(title, n);
    return text ? *text : QStringLiteral("<none>");
}

// Expected texts are joined with LF only, matching layoutsAndLetters, which rejects any CR in a
// review.
QString join(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n'));
}

// Removes ASCII spaces only, so options compare the same whether a review spaces them two to a
// line or one to a line.
QString withoutBlanks(QString s)
{
    return s.remove(QLatin1Char(' '));
}

// Yields an empty list when the quiz has no such question, so the comparison with a review's four
// options fails instead of dereferencing null. dropFinalPoint chops one '.' that remains at the
// end once blanks are gone.
QStringList quizOptions(const QString &item, int n, bool dropFinalPoint = false)
{
    const QuizQuestion *q = findQuizQuestion(item, n);
    if (!q)
        return {};
    QStringList options;
    for (const char *o : {q->optionA, q->optionB, q->optionC, q->optionD}) {
        QString s = withoutBlanks(QString::fromUtf8(o));
        if (dropFinalPoint && s.endsWith(QLatin1Char('.')))
            s.chop(1);
        options << s;
    }
    return options;
}

// The four options of a review text, blanks removed.
QStringList reviewOptions(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    const QString options = withoutBlanks(lines.mid(1, lines.size() - 2).join(QString()));
    // A zero-width lookahead splits before each "(A)" to "(D)", so each marker stays at the head
    // of its option. "(A)计算机辅助制造(B)计算机辅助设计" gives two parts, and SkipEmptyParts drops the empty
    // piece before the first marker.
    static const QRegularExpression split(QStringLiteral("(?=\\([ABCD]\\))"));
    return options.split(split, Qt::SkipEmptyParts);
}

QString keyLetter(QuizSide side, const char *item, int n)
{
    const QuizAnswerKey *key = findQuizAnswerKey(side, QString::fromUtf8(item));
    // The key's letters are indexed from 0, so question n reads letters[n - 1]; no key gives an
    // empty string.
    return key ? QString(QLatin1Char(key->letters[n - 1])) : QString();
}

} // namespace

// Each private slot runs as one test; a slot ending in _data supplies the rows for the slot of the
// same name without it.
class TestReviewBank : public QObject {
    Q_OBJECT

private slots:
    void sixItemsOfFortyEntries();
    void layoutsAndLetters();
    void quotedReviews_data();
    void quotedReviews();
    void quotedOptionLines_data();
    void quotedOptionLines();
    void stems();
    void secondWindowItemsRepeatTheirQuestions();
    void basicsRepeatQuestionsOfTheFirstWindow();
    void titlesWithoutReviews();
};

// Every item must answer all 40 numbers, even where it holds no question; only 0 and 41 fall
// outside.
void TestReviewBank::sixItemsOfFortyEntries()
{
    QCOMPARE(reviewItemNames(), itemNames);
    int reviews = 0;
    for (int i = 0; i < 6; ++i)
        for (int n = 1; n <= 40; ++n) {
            const std::optional<QString> text = questionReview(itemNames[i], n);
            QVERIFY(text);
            if (text->contains(QStringLiteral("正确答案：")))
                ++reviews;
        }
    // 210 is the count of letters in answerColumns that are not '-': 40 × 4 for the first four
    // items, plus 20 and 30.
    QCOMPARE(reviews, 210);
    // PowerPoint 21 holds a single blank, unlike 22 to 40, which hold an empty string, as do
    // internet 31 to 40.
    QCOMPARE(review(QStringLiteral("PowerPoint2003的使用"), 21), QStringLiteral(" "));
    for (int n = 22; n <= 40; ++n)
        QCOMPARE(review(QStringLiteral("PowerPoint2003的使用"), n), QString());
    for (int n = 31; n <= 40; ++n)
        QCOMPARE(review(QStringLiteral("因特网的初步知识和简单应用"), n), QString());
    QVERIFY(!questionReview(itemNames[0], 0));
    QVERIFY(!questionReview(itemNames[0], 41));
}

// For each entry that has a letter, the test checks its layout, the "n." stem prefix, exactly one
// full-width "（）", and the answer line against answerColumns.
void TestReviewBank::layoutsAndLetters()
{
    for (int i = 0; i < 6; ++i)
        for (int n = 1; n <= 40; ++n) {
            const QChar letter = answerColumns[i].at(n - 1);
            if (letter == u'-')
                continue;
            const QString where = QStringLiteral("%1 %2").arg(itemNames[i]).arg(n);
            const QString text = review(itemNames[i], n);
            QVERIFY2(!text.contains(QLatin1Char('\r')), qPrintable(where));
            const QStringList lines = text.split(QLatin1Char('\n'));
            const bool four = fourLineNumbers[i].contains(n);
            QVERIFY2(lines.size() == (four ? 6 : 4), qPrintable(where));
            QVERIFY2(lines.first().startsWith(QStringLiteral("%1.").arg(n)), qPrintable(where));
            QCOMPARE(lines.first().count(QStringLiteral("（）")), 1);
            QCOMPARE(lines.last(), QStringLiteral("正确答案：") + letter);
            if (four) {
                for (int k = 0; k < 4; ++k)
                    QVERIFY2(lines[1 + k].startsWith(QStringLiteral("(%1)").arg(QChar(u'A' + k))), qPrintable(where));
            } else {
                // A two-option line needs a non-blank character, then at least three spaces before
                // "(B)" or "(D)", then at most one space before text. "(A)01100000
                // (B)01100001" matches.
                static const QRegularExpression ab(QStringLiteral("^\\(A\\).*\\S {3,}\\(B\\) ?\\S"));
                static const QRegularExpression cd(QStringLiteral("^\\(C\\).*\\S {3,}\\(D\\) ?\\S"));
                QVERIFY2(ab.match(lines[1]).hasMatch(), qPrintable(where + QLatin1Char(' ') + lines[1]));
                QVERIFY2(cd.match(lines[2]).hasMatch(), qPrintable(where + QLatin1Char(' ') + lines[2]));
            }
            const QStringList options = reviewOptions(text);
            QCOMPARE(options.size(), 4);
            // The four options must also be distinct after blanks are removed, so no option
            // repeats another.
            QCOMPARE(QSet<QString>(options.begin(), options.end()).size(), 4);
        }
}

// These rows give whole texts byte for byte, including trailing blanks on the Excel 4 lines and
// the space after "(B)" in basics 14.
void TestReviewBank::quotedReviews_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("basics 1") << itemNames[0] << 1
                              << join({"1.英文CAM的含义是（）。", "(A)计算机辅助制造       (B)计算机辅助设计",
                                       "(C)计算机集成制造系统       (D)计算机辅助教学", "正确答案：A"});
    QTest::newRow("basics 4") << itemNames[0] << 4
                              << join({"4.与十进制数56等值的二进制数是（）。", "(A)01100000        (B)01100001",
                                       "(C)10010110     (D)00111000", "正确答案：D"});
    QTest::newRow("basics 14") << itemNames[0] << 14
                               << join({"14.下列关于字长的叙述正确的是（）。", "(A)字长是指计算机运算部件一次能同时处理的二进制位数",
                                        "(B) 字长越长、计算机运算越复杂", "(C)486机的字长是16位",
                                        "(D)字长和主频是一个含义", "正确答案：A"});
    QTest::newRow("excel 4") << itemNames[3] << 4
                             << join({"4.要保存一个Excel工作簿，下面（）项是错误的。", "(A) 单击“文件”菜单中的“保存”命令 ",
                                      "(B) 单击“文件”下拉菜单中的“退出”命令   ", "(C) 按组合键Alt+F4 ",
                                      "(D) 双击PowerPoint窗口的“控制菜单”图标  ", "正确答案：A"});
}

void TestReviewBank::quotedReviews()
{
    QFETCH(QString, item);
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(review(item, number), text);
}

void TestReviewBank::quotedOptionLines_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("lines");
    // Only the two option lines are compared here, so the spacing between and after options is
    // pinned down for the first question of each item.
    QTest::newRow("basics 5") << itemNames[0] << 5 << QStringList{"(A) 1     (B) 2", "(C) 3制     (D) 4"};
    QTest::newRow("xp 1") << itemNames[1] << 1
                          << QStringList{"(A) 整个屏幕       (B) 全部窗口", "(C) 某个窗口       (D) 活动窗口"};
    QTest::newRow("word 1") << itemNames[2] << 1
                            << QStringList{"(A) Noname         (B) Untitled", "(C) 文件1            (D) 文档1 "};
    QTest::newRow("excel 1") << itemNames[3] << 1
                             << QStringList{"(A) 工作簿            (B) 工作表   ", "(C) 图表             (D) 单元格  "};
    QTest::newRow("powerpoint 1") << itemNames[4] << 1
                                  << QStringList{"(A) 产品介绍           (B) 论文答辩    ",
                                                 "(C) 项目论证           (D) 工艺设计   "};
    QTest::newRow("internet 1") << itemNames[5] << 1
                                << QStringList{"(A)感觉媒体       (B)表示媒体 ", "(C)存储媒体       (D)传输媒体 "};
}

void TestReviewBank::quotedOptionLines()
{
    QFETCH(QString, item);
    QFETCH(int, number);
    QFETCH(QStringList, lines);
    const QStringList shown = review(item, number).split(QLatin1Char('\n'));
    QCOMPARE(shown.mid(1, 2), lines);
}

void TestReviewBank::stems()
{
    // The stem is the text before the first LF.
    auto stem = [](int item, int n) { return review(itemNames[item], n).section(QLatin1Char('\n'), 0, 0); };
    QCOMPARE(stem(0, 40), QStringLiteral("40.发现计算机病毒后，常用的清除方式是（）。"));
    QCOMPARE(stem(0, 24), QStringLiteral("24.把内存中的数据传送到计算机的硬盘，称为（）."));
    QCOMPARE(stem(1, 1), QStringLiteral("1.Windows操作系统的“桌面”指的是（）。"));
    QCOMPARE(stem(1, 40), QStringLiteral("40.控制面板是用来改变（）的应用程序，以调整各种硬件和软件的选项."));
    QCOMPARE(stem(2, 9), QStringLiteral("9.把单词cta改成cat,再把teh改成the后，单击“撤消上一次”按钮会显示（）。"));
    QCOMPARE(stem(2, 40), QStringLiteral("40.调出“艺术字库”正确操作是（）。"));
    QCOMPARE(stem(5, 21), QStringLiteral("21.下列域名中，属于教育机构的是（） "));
    QCOMPARE(stem(5, 2), QStringLiteral("2.具有多媒体功能的微机系统常用CD-ROM作为外存储器，它是（）."));

    // Excel: the quiz's stems except nine.
    const QMap<int, QString> excelOwn = {
        {5, "5.新建一个工作簿后默认的第一张工作表的名称为（）."},
        {9, "9.MIN函数用来计算参数列表值的（）."},
        {11, "11.在输入一公式之前，必需先输入（）符号."},
        {15, "15.“编辑”菜单中的“清除”命令，下面错误的解释是（）."},
        {16, "16.在单元格中输入：=Average(10,-3)-Pi(),则该单元格显示的值为（）."},
        {20, "20.在EXCEL97工作表中，单元格D5中有公式“=$B$2+C4”删除第A列后D5单元格中的公式为（）。"},
        {21, "21.在Excel 97中，在打印学生成绩单时，对不及格的成绩用醒目的方式表示（如用红色表示等），当要处理大量的学生成绩时，利用（）命令最为方便。"},
        {23, "23.Excel 2000中，让某单元格里数值保留二位小数，下列（）不可实现。"},
        {24, "24.在Excel中，选取整个工作表的方法是（）。"},
    };
    // For the nine Excel numbers in excelOwn the review carries its own stem; every other Excel
    // stem equals the quiz stem exactly.
    for (int n = 1; n <= 40; ++n) {
        const QuizQuestion *q = findQuizQuestion(itemNames[3], n);
        QVERIFY(q);
        QCOMPARE(stem(3, n), excelOwn.value(n, QString::fromUtf8(q->stem)));
    }
    for (int n = 1; n <= 20; ++n) {
        const QuizQuestion *q = findQuizQuestion(itemNames[4], n);
        QVERIFY(q);
        QCOMPARE(stem(4, n), QString::fromUtf8(q->stem));
    }
    int differing = 0;
    for (int n = 1; n <= 30; ++n) {
        const QuizQuestion *q = findQuizQuestion(itemNames[5], n);
        QVERIFY(q);
        const QString quiz = QString::fromUtf8(q->stem);
        if (stem(5, n) != quiz)
            ++differing;
        // They differ only in the closing mark or blanks.
        static const QRegularExpression tail(QStringLiteral("[。. ]+$"));
        QCOMPARE(QString(stem(5, n)).remove(tail), QString(quiz).remove(tail));
    }
    // Exactly 20 of the 30 internet stems differ before stripping.
    QCOMPARE(differing, 20);
}

void TestReviewBank::secondWindowItemsRepeatTheirQuestions()
{
    // index selects the row in itemNames and answerColumns, name is the title handed to keyLetter,
    // and count is how many entries the item holds.
    struct Item {
        int index;
        const char *name;
        int count;
    };
    for (const Item item : {Item{3, "Excel2003的使用", 40}, Item{4, "PowerPoint2003的使用", 20},
                            Item{5, "因特网的初步知识和简单应用", 30}})
        for (int n = 1; n <= item.count; ++n) {
            const QString where = QStringLiteral("%1 %2").arg(itemNames[item.index]).arg(n);
            if (item.index == 3 && n == 4)
                continue;  // a question of its own, with its own answer
            // For internet 7 to 9 the quiz options lose their final '.' before comparison, since
            // the review's options have none.
            const bool points = item.index == 5 && n >= 7 && n <= 9;
            QVERIFY2(reviewOptions(review(itemNames[item.index], n))
                         == quizOptions(itemNames[item.index], n, points),
                     qPrintable(where));
            // Every letter, except Excel 4, must equal the second window's key for the same
            // question.
            QVERIFY2(answerColumns[item.index].at(n - 1) == keyLetter(QuizSide::Second, item.name, n).at(0),
                     qPrintable(where));
        }
    // The review of Excel question 4 keeps its own answer, not the key.
    QCOMPARE(keyLetter(QuizSide::Second, "Excel2003的使用", 4), QStringLiteral("C"));
    QVERIFY(review(itemNames[3], 4).endsWith(QStringLiteral("正确答案：A")));
    // Internet 7 to 9: no closing point in the review's options.
    for (int n : {7, 8, 9})
        for (const QString &line : review(itemNames[5], n).split(QLatin1Char('\n')).mid(1, 4))
            QVERIFY2(!line.trimmed().endsWith(QLatin1Char('.')), qPrintable(line));
}

// Basics review n repeats the question sources[n - 1] of the first window, drawn from two items in
// a fixed order. Review 11, for instance, is "计算机系统" question 30.
void TestReviewBank::basicsRepeatQuestionsOfTheFirstWindow()
{
    struct Source {
        const char *item;
        int number;
    };
    const QString basics = QStringLiteral("计算机基础知识");
    const QString system = QStringLiteral("计算机系统");
    QList<Source> sources;
    for (int n = 1; n <= 3; ++n)
        sources << Source{"计算机基础知识", n};
    for (int n = 10; n <= 16; ++n)
        sources << Source{"计算机基础知识", n};
    sources << Source{"计算机系统", 30} << Source{"计算机系统", 31};
    for (int n = 1; n <= 6; ++n)
        sources << Source{"计算机系统", n};
    sources << Source{"计算机系统", 27} << Source{"计算机系统", 7} << Source{"计算机系统", 8} << Source{"计算机系统", 28};
    for (int n = 9; n <= 19; ++n)
        sources << Source{"计算机系统", n};
    sources << Source{"计算机系统", 29} << Source{"计算机系统", 20};
    for (int n = 31; n <= 35; ++n)
        sources << Source{"计算机基础知识", n};
    // Counting the runs gives 3 + 7 + 2 + 6 + 4 + 11 + 2 + 5 = 40, one source per review.
    QCOMPARE(sources.size(), 40);

    for (int n = 1; n <= 40; ++n) {
        const Source s = sources[n - 1];
        const QString where = QStringLiteral("basics review %1 = %2 %3").arg(n).arg(QString::fromUtf8(s.item)).arg(s.number);
        // The letter is checked for all 40 entries, before the skip below, so reviews 4, 5 and 14
        // must still match their source's key.
        QVERIFY2(answerColumns[0].at(n - 1) == keyLetter(QuizSide::First, s.item, s.number).at(0), qPrintable(where));
        QStringList expected = quizOptions(QString::fromUtf8(s.item), s.number);
        if (n == 4 || n == 5 || n == 14)
            continue;  // options of their own
        // Review 40 repeats basics question 35, but its first two options end in '.', which the
        // quiz's options lack.
        if (n == 40) {
            expected[0] += QLatin1Char('.');
            expected[1] += QLatin1Char('.');
        }
        QVERIFY2(reviewOptions(review(basics, n)) == expected, qPrintable(where));
    }
    Q_UNUSED(system);
}

// Lookup is exact: case, inner spaces and surrounding blanks all matter. The first window's
// "计算机系统" and the empty title have no reviews.
void TestReviewBank::titlesWithoutReviews()
{
    for (const char *title : {"计算机系统", "Word 2010的使用", "word2003的使用", "Excel2003的使用 ", " 计算机基础知识",
                              "WINDOWSXP操作系统", ""})
        QVERIFY2(!questionReview(QString::fromUtf8(title), 1), title);
    // The current names of the second window's modules read as their older names.
    QCOMPARE(review(QStringLiteral("Excel 2010的使用"), 7), review(QStringLiteral("Excel2003的使用"), 7));
    // The newer PowerPoint name reaches entry 21, a single blank, like the older name.
    QCOMPARE(review(QStringLiteral("PowerPoint 2010的使用"), 21), QStringLiteral(" "));
    QCOMPARE(review(QStringLiteral("因特网基础与简单应用"), 30), review(QStringLiteral("因特网的初步知识和简单应用"), 30));
    // Both the newer and older internet names reach entry 30, whose answer is D.
    QVERIFY(review(QStringLiteral("因特网基础与简单应用"), 30).endsWith(QStringLiteral("正确答案：D")));
    QVERIFY(review(QStringLiteral("PowerPoint2003的使用"), 20).endsWith(QStringLiteral("正确答案：B")));
}

// Only strings are checked, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestReviewBank)
#include "test_review_bank.moc"
