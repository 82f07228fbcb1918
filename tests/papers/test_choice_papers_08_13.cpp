// Checks the built-in multiple-choice sections of mock papers 8 to 13.

#include <QtTest>

#include "bank_checks.h"
#include "papers/choice_bank.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <algorithm>

namespace {

// Labels in the order choicePapers08to13 returns them; the _data functions use slices of it, such
// as mid(1) for papers 9 to 13, mid(3) for papers 11 to 13 and mid(0, 3) for papers 8 to 10.
const QStringList kLabels = {"第8套", "第9套", "第10套", "第11套", "第12套", "第13套"};

// Looks up a paper by its exact label and aborts the whole test run through qFatal if it is
// absent, so every caller can work on a reference without checking for null.
const ChoicePaper &paper(const QString &label)
{
    const ChoicePaper *found = findChoicePaper(choicePapers08to13(), label.toStdString());
    if (!found)
        qFatal("paper %s missing", qPrintable(label));
    return *found;
}

// The option text after its "(X)" prefix and the optional blank, without trailing blanks.
QString trimmedOptionBody(const char *option)
{
    // mid(3) drops the three characters "(X)", and trimmed() then drops a leading blank and any
    // trailing blanks, so "(A)3FDH " becomes "3FDH" and "(B) 3FFH" becomes "3FFH".
    return QString::fromUtf8(option).mid(3).trimmed();
}

// Papers 11 to 13: one gap of full-width brackets with up to four ordinary blanks.
const QRegularExpression kFullWidthGap(QStringLiteral("（ {0,4}）"));
// Papers 8 to 10 also use half-width brackets or a run of underscores.
const QRegularExpression kAnyGap(QStringLiteral("（[ \\x{3000}]{0,4}）|\\([ \\x{3000}]{0,4}\\)|_{2,}"));

// Counts the non-overlapping matches of re across the whole text, for example 2 for a stem holding
// both "（）" and "____".
int countMatches(const QRegularExpression &re, const QString &text)
{
    int n = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

} // namespace

// Data-driven QtTest case: each slot ending in _data fills the rows for the slot of the same name,
// and QtTest runs that slot once per row with the values it fetches.
class TestChoicePapers08to13 : public QObject
{
    Q_OBJECT

private slots:
    void labelsInOrder();
    void keys_data();
    void keys();
    void quotedRecords_data();
    void quotedRecords();
    void paper10Question1OptionsDiffer();
    void recordForm_data();
    void recordForm();
    void stemNumbers_data();
    void stemNumbers();
    void gapMarks_data();
    void gapMarks();
    void optionPrefixes_data();
    void optionPrefixes();
    void bothOptionFormsInEarlyPapers_data();
    void bothOptionFormsInEarlyPapers();
    void trailingBlanks_data();
    void trailingBlanks();
    void explanations_data();
    void explanations();
    void stemEndings_data();
    void stemEndings();
    void sameQuestions_data();
    void sameQuestions();
    void computedAnswers_data();
    void computedAnswers();
};

void TestChoicePapers08to13::labelsInOrder()
{
    const auto papers = choicePapers08to13();
    QCOMPARE(int(papers.size()), kLabels.size());
    for (int i = 0; i < kLabels.size(); ++i)
        QCOMPARE(QString::fromUtf8(papers[i].label), kLabels[i]);
    // findChoicePaper matches only the exact label text, so neighbouring papers, a leading blank
    // and a zero-padded number must all give null.
    QVERIFY(!findChoicePaper(papers, "第7套"));
    QVERIFY(!findChoicePaper(papers, "第14套"));
    QVERIFY(!findChoicePaper(papers, " 第8套"));
    QVERIFY(!findChoicePaper(papers, "第08套"));
}

// Each row holds the twenty answer keys of one paper in question order, plus how many of them are
// A, B, C and D.
void TestChoicePapers08to13::keys_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QList<int>>("counts");  // A, B, C, D

    // Worked check for paper 8: the key string has 1 A, 8 B, 8 C and 3 D, which sum to 20.
    QTest::newRow("8") << "第8套" << QByteArray("CCBBCDBCDBBBADBCCCBC") << QList<int>{1, 8, 8, 3};
    QTest::newRow("9") << "第9套" << QByteArray("BCACDCDBBDCDDCBDBCAB") << QList<int>{2, 6, 6, 6};
    QTest::newRow("10") << "第10套" << QByteArray("BAAABABACCADCBABCADB") << QList<int>{8, 6, 4, 2};
    QTest::newRow("11") << "第11套" << QByteArray("CBBDBDDABBBCDCCBADBD") << QList<int>{2, 8, 4, 6};
    QTest::newRow("12") << "第12套" << QByteArray("BBBADCBABCBABCDACDCB") << QList<int>{4, 8, 5, 3};
    QTest::newRow("13") << "第13套" << QByteArray("DBDACBBCDCBCABABCCCB") << QList<int>{3, 7, 7, 3};
}

void TestChoicePapers08to13::keys()
{
    QFETCH(QString, label);
    QFETCH(QByteArray, keys);
    QFETCH(QList<int>, counts);

    const ChoicePaper &p = paper(label);
    // Twenty records are checked first, so the joined key string cannot match by chance with
    // records missing.
    QCOMPARE(int(p.records.size()), 20);
    QByteArray actual;
    for (const ChoiceRecord &r : p.records)
        actual += r.key;
    QCOMPARE(actual, keys);
    // The tally restates the key string as counts and guards against a row whose counts were typed
    // wrong.
    const QList<int> tally = {int(actual.count('A')), int(actual.count('B')), int(actual.count('C')),
                              int(actual.count('D'))};
    QCOMPARE(tally, counts);
}

void TestChoicePapers08to13::quotedRecords_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("no");
    QTest::addColumn<QByteArray>("stem");
    QTest::addColumn<QByteArrayList>("options");  // a null entry is not compared
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArrayList>("explanation");

    // Each row quotes one record verbatim as UTF-8 bytes, including trailing blanks and full stops
    // inside option texts.
    QTest::newRow("paper 8, question 1")
        << "第8套" << 1 << QByteArray("1.计算机辅助制造的英文缩写是（）。")
        << QByteArrayList{"(A)CAD。", "(B)CAI", "(C)CAM", "(D)CAT。"} << QByteArray("C")
        << QByteArrayList{
               "在机械工业中，利用计算机进行产品的设计和制造大大地缩短了产品的研制周期、提高了产品的制造质量。计算机辅助设计和辅助制造是计算机主要应用领域之一，随后，计算机辅助工程的应用范围不断扩展，在教育领域中出现了计算机辅助测试、计算机辅助教学等等。它们的英文名词和缩写分别是：",
               "计算机辅助设计——Computer Aided Design(CAD)；",
               "计算机辅助制造——Computer Aided Manufacturing(CAM)；",
               "计算机辅助测试——Computer Assisted Testing(CAT)；",
               "计算机辅助教学——Computer Assisted Instruction(CAI)。"};
    // Option D of paper 10, question 1 was rewritten to a wrong value; it is checked on its own.
    QTest::newRow("paper 10, question 1")
        << "第10套" << 1 << QByteArray("1.与十进制数1023等值的十六进制数为（）。")
        << QByteArrayList{"(A)3FDH ", "(B)3FFH ", "(C)2FDH ", QByteArray()} << QByteArray("B")
        << QByteArrayList{"十进制转成十六进制的方法是“除十六取余”。"};
    // Option A here ends in a blank that the other options lack; the trailingBlanks test lists
    // paper 11, question 11 for the same reason.
    QTest::newRow("paper 11, question 11")
        << "第11套" << 11 << QByteArray("11.计算机网络分为局域网、城域网和广域网，其划分的依据是（ ）。")
        << QByteArrayList{"(A)数据传输所使用的介质 ", "(B)网络覆盖的地理范围", "(C)网络的控制方式", "(D)网络的拓扑结构"}
        << QByteArray("B")
        << QByteArrayList{"计算机网络分为局域网、城域网和广域网，其划分的依据是网络覆盖的地理范围。"};
}

// Compares stem, options, key and explanation lines byte for byte with the row; optionsOf gives
// the four options in A to D order.
void TestChoicePapers08to13::quotedRecords()
{
    QFETCH(QString, label);
    QFETCH(int, no);
    QFETCH(QByteArray, stem);
    QFETCH(QByteArrayList, options);
    QFETCH(QByteArray, key);
    QFETCH(QByteArrayList, explanation);

    const ChoiceRecord &r = recordOf(paper(label), no);
    QCOMPARE(QByteArray(r.stem), stem);
    const auto actual = optionsOf(r);
    for (int i = 0; i < 4; ++i) {
        // A default-constructed QByteArray is null, whereas an empty literal is not, so only an
        // explicit QByteArray() skips an option.
        if (!options[i].isNull())
            QCOMPARE(QByteArray(actual[i]), options[i]);
    }
    QCOMPARE(QByteArray(r.key), key);
    QCOMPARE(explanationOf(r), explanation);
}

// Paper 10, question 1 has a row in quotedRecords that skips option D; this test still checks that
// D starts with "(D)" and differs from option B.
void TestChoicePapers08to13::paper10Question1OptionsDiffer()
{
    const ChoiceRecord &r = recordOf(paper("第10套"), 1);
    QCOMPARE(QByteArray(r.key), QByteArray("B"));
    QVERIFY(QByteArray(r.optionD).startsWith("(D)"));
    QVERIFY(trimmedOptionBody(r.optionB) != trimmedOptionBody(r.optionD));
    // 1023 is 3FF in base 16: only the key option carries that value.
    QCOMPARE(trimmedOptionBody(r.optionB), QString::number(1023, 16).toUpper() + "H");
    // No distractor may begin with "3FFH", so the value the question asks for appears only in the
    // key option.
    for (const char *option : {r.optionA, r.optionC, r.optionD})
        QVERIFY(!trimmedOptionBody(option).startsWith(QStringLiteral("3FFH")));
}

// One row per paper, labelled by the paper's own name.
void TestChoicePapers08to13::recordForm_data()
{
    QTest::addColumn<QString>("label");
    for (const QString &label : kLabels)
        QTest::newRow(qPrintable(label)) << label;
}

// Checks the shape of every record: a non-empty stem, a key of one letter from A to D, at least
// one explanation line, and four options that are present, non-empty after trimming and distinct.
void TestChoicePapers08to13::recordForm()
{
    QFETCH(QString, label);
    int no = 0;
    for (const ChoiceRecord &r : paper(label).records) {
        ++no;
        const QByteArray where = label.toUtf8() + " question " + QByteArray::number(no);
        QVERIFY2(r.stem && *r.stem, where);
        // With size 1 enforced first, contains() on "ABCD" accepts exactly one of the four
        // letters.
        QVERIFY2(r.key && QByteArray(r.key).size() == 1 && QByteArray("ABCD").contains(r.key), where);
        QVERIFY2(r.explanation.size() >= 1, where);
        const auto options = optionsOf(r);
        QSet<QString> bodies;
        // Bodies are compared after trimmedOptionBody, so "(A) X" and "(B)X " would count as the
        // same text and fail the test.
        for (const char *option : options) {
            QVERIFY2(option, where);
            QVERIFY2(!trimmedOptionBody(option).isEmpty(), where);
            bodies.insert(trimmedOptionBody(option));
        }
        // No two options say the same thing, so only the key option can be right.
        QVERIFY2(bodies.size() == 4, where);
    }
}

// blankAfterPoint lists the questions whose number point is followed by one blank; only paper 8,
// question 3 has one.
void TestChoicePapers08to13::stemNumbers_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("blankAfterPoint");
    // Papers 9 to 13 get an empty list, so none of their stems may have a blank after the point.
    QTest::newRow("8") << "第8套" << QList<int>{3};
    for (const QString &label : kLabels.mid(1))
        QTest::newRow(qPrintable(label)) << label << QList<int>{};
}

// Question n must begin with "n." in record order; for n = 3 in paper 8 the stem must begin "3. "
// and the blank is skipped before the last check.
void TestChoicePapers08to13::stemNumbers()
{
    QFETCH(QString, label);
    QFETCH(QList<int>, blankAfterPoint);
    int no = 0;
    for (const ChoiceRecord &r : paper(label).records) {
        ++no;
        const QString stem = QString::fromUtf8(r.stem);
        const QString prefix = QString::number(no) + '.';
        QVERIFY2(stem.startsWith(prefix), qPrintable(stem));
        QString rest = stem.mid(prefix.size());
        if (blankAfterPoint.contains(no)) {
            QVERIFY2(rest.startsWith(' '), qPrintable(stem));
            rest = rest.mid(1);
        }
        // After the prefix there must be text, and it must not start with a space, digit or point;
        // a stem such as "1.0..." would fail, since it reads as another number.
        QVERIFY2(!rest.isEmpty(), qPrintable(stem));
        // Nothing after the point that could be read as part of the number.
        QVERIFY2(!rest.at(0).isSpace() && !rest.at(0).isDigit() && rest.at(0) != '.', qPrintable(stem));
    }
}

// fullWidthOnly marks papers 11 to 13, whose gaps must be full-width brackets with ordinary
// blanks; twoMarks lists questions with two gaps, only paper 8, question 19.
void TestChoicePapers08to13::gapMarks_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("fullWidthOnly");
    QTest::addColumn<QList<int>>("twoMarks");
    QTest::newRow("8") << "第8套" << false << QList<int>{19};
    QTest::newRow("9") << "第9套" << false << QList<int>{};
    QTest::newRow("10") << "第10套" << false << QList<int>{};
    QTest::newRow("11") << "第11套" << true << QList<int>{};
    QTest::newRow("12") << "第12套" << true << QList<int>{};
    QTest::newRow("13") << "第13套" << true << QList<int>{};
}

// Every stem must hold the expected number of gap marks of any kind; for full-width papers the
// single gap must also match kFullWidthGap.
void TestChoicePapers08to13::gapMarks()
{
    QFETCH(QString, label);
    QFETCH(bool, fullWidthOnly);
    QFETCH(QList<int>, twoMarks);
    // Captures the text inside each pair of full-width brackets that contains no nested bracket.
    static const QRegularExpression bracketed(QStringLiteral("（([^（）]*)）"));
    int no = 0;
    for (const ChoiceRecord &r : paper(label).records) {
        ++no;
        const QString stem = QString::fromUtf8(r.stem);
        // One gap per stem unless the question is listed in twoMarks, in which case two are
        // expected.
        const int expected = twoMarks.contains(no) ? 2 : 1;
        QVERIFY2(countMatches(kAnyGap, stem) == expected, qPrintable(stem));
        if (!fullWidthOnly)
            continue;
        // With kAnyGap already giving one match, this one match forces that gap to be full-width
        // brackets with at most four ordinary blanks.
        QVERIFY2(countMatches(kFullWidthGap, stem) == 1, qPrintable(stem));
        // Any other full-width brackets enclose words, not blanks.
        int gaps = 0;
        // trimmed() also strips ideographic spaces, so any bracket pair holding only blanks of
        // either kind counts as a gap, and exactly one is allowed.
        auto it = bracketed.globalMatch(stem);
        while (it.hasNext()) {
            const QString inside = it.next().captured(1);
            if (inside.trimmed().isEmpty())
                ++gaps;
        }
        QVERIFY2(gaps == 1, qPrintable(stem));
    }
}

// blankRecords lists, per paper, the questions whose four options all have one blank after the
// "(X)" prefix.
void TestChoicePapers08to13::optionPrefixes_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("blankRecords");
    // Papers 11 and 12 share this list; paper 13 adds question 4.
    QTest::newRow("11") << "第11套" << QList<int>{3, 8, 9, 10, 14};
    QTest::newRow("12") << "第12套" << QList<int>{3, 8, 9, 10, 14};
    QTest::newRow("13") << "第13套" << QList<int>{3, 4, 8, 9, 10, 14};
}

// Each option must start with its own prefix, "(A)" to "(D)" in order; then either exactly one
// blank follows it, for listed records, or the text starts at once.
void TestChoicePapers08to13::optionPrefixes()
{
    QFETCH(QString, label);
    QFETCH(QList<int>, blankRecords);
    static const char *const prefixes[] = {"(A)", "(B)", "(C)", "(D)"};
    int no = 0;
    for (const ChoiceRecord &r : paper(label).records) {
        ++no;
        const auto options = optionsOf(r);
        for (int i = 0; i < 4; ++i) {
            const QByteArray option(options[i]);
            QVERIFY2(option.startsWith(prefixes[i]), option);
            const QByteArray rest = option.mid(3);
            if (blankRecords.contains(no)) {
                // rest.at(1) is only read after size() > 1 holds, and the check rejects two or
                // more blanks after the prefix.
                QVERIFY2(rest.startsWith(' ') && rest.size() > 1 && rest.at(1) != ' ', option);
            } else {
                QVERIFY2(!rest.isEmpty() && rest.at(0) != ' ', option);
            }
        }
    }
}

// Papers 8 to 10 mix both option forms, so they are not given fixed blank lists like papers 11 to
// 13.
void TestChoicePapers08to13::bothOptionFormsInEarlyPapers_data()
{
    QTest::addColumn<QString>("label");
    for (const QString &label : kLabels.mid(0, 3))
        QTest::newRow(qPrintable(label)) << label;
}

// Counts options written as "(X) text" and as "(X)text" across the whole paper; both counts must
// be above zero, and a blank form may have only one blank.
void TestChoicePapers08to13::bothOptionFormsInEarlyPapers()
{
    QFETCH(QString, label);
    static const char *const prefixes[] = {"(A)", "(B)", "(C)", "(D)"};
    int withBlank = 0;
    int direct = 0;
    for (const ChoiceRecord &r : paper(label).records) {
        const auto options = optionsOf(r);
        for (int i = 0; i < 4; ++i) {
            const QByteArray option(options[i]);
            QVERIFY2(option.startsWith(prefixes[i]), option);
            const QByteArray rest = option.mid(3);
            if (rest.startsWith(' ')) {
                QVERIFY2(rest.size() > 1 && rest.at(1) != ' ', option);
                ++withBlank;
            } else {
                ++direct;
            }
        }
    }
    QVERIFY(withBlank > 0);
    QVERIFY(direct > 0);
}

// records lists the questions that have at least one option ending in a blank, in ascending order;
// papers 12 and 13 must have none.
void TestChoicePapers08to13::trailingBlanks_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("records");
    QTest::newRow("11") << "第11套" << QList<int>{2, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 19};
    QTest::newRow("12") << "第12套" << QList<int>{};
    QTest::newRow("13") << "第13套" << QList<int>{};
}

// The inner loop stops at the first option with a trailing blank, so each question number is added
// at most once and the list stays ascending.
void TestChoicePapers08to13::trailingBlanks()
{
    QFETCH(QString, label);
    QFETCH(QList<int>, records);
    QList<int> actual;
    int no = 0;
    for (const ChoiceRecord &r : paper(label).records) {
        ++no;
        for (const char *option : optionsOf(r)) {
            if (QByteArray(option).endsWith(' ')) {
                actual << no;
                break;
            }
        }
    }
    QCOMPARE(actual, records);
}

// multiLineRecord names the one question allowed more than one explanation line, with
// multiLineCount lines; lengthBounds turns on the length check.
void TestChoicePapers08to13::explanations_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("multiLineRecord");  // 0: every explanation is one line
    QTest::addColumn<int>("multiLineCount");
    QTest::addColumn<bool>("lengthBounds");
    // Paper 8, question 1 has five explanation lines, matching the five lines quoted in
    // quotedRecords; every other record has one.
    QTest::newRow("8") << "第8套" << 1 << 5 << false;
    QTest::newRow("9") << "第9套" << 0 << 1 << false;
    QTest::newRow("10") << "第10套" << 0 << 1 << false;
    QTest::newRow("11") << "第11套" << 0 << 1 << true;
    QTest::newRow("12") << "第12套" << 0 << 1 << true;
    QTest::newRow("13") << "第13套" << 0 << 1 << true;
}

// Checks the number of explanation lines, that no line is empty or holds a line break, and that
// joinExplanation joins them with CRLF only between lines.
void TestChoicePapers08to13::explanations()
{
    QFETCH(QString, label);
    QFETCH(int, multiLineRecord);
    QFETCH(int, multiLineCount);
    QFETCH(bool, lengthBounds);
    int no = 0;
    for (const ChoiceRecord &r : paper(label).records) {
        ++no;
        const QByteArray where = label.toUtf8() + " question " + QByteArray::number(no);
        const int lines = int(r.explanation.size());
        // For a record other than multiLineRecord, exactly one line is expected; with
        // multiLineRecord set to 0 that holds for every record, since numbering starts at 1.
        QVERIFY2(lines == (no == multiLineRecord ? multiLineCount : 1), where);
        for (const char *line : r.explanation) {
            QVERIFY2(line && *line, where);
            QVERIFY2(!QByteArray(line).contains('\r') && !QByteArray(line).contains('\n'), where);
        }
        const QByteArray joined = QByteArray::fromStdString(joinExplanation(r));
        // With n lines there must be n - 1 CRLF pairs and as many lone CR and LF bytes in total,
        // so no bare CR or LF appears; five lines give four pairs.
        QVERIFY2(joined.count("\r\n") == lines - 1, where);
        QVERIFY2(joined.count('\r') == lines - 1 && joined.count('\n') == lines - 1, where);
        QVERIFY2(!joined.startsWith("\r\n") && !joined.endsWith("\r\n"), where);
        QVERIFY2(joined.split('\n').size() == lines, where);
        if (lengthBounds) {
            // Length counts Unicode code points through toUcs4, so a character outside the BMP
            // counts once rather than as two UTF-16 units.
            const qsizetype length = QString::fromUtf8(joined).toUcs4().size();
            QVERIFY2(length >= 15 && length <= 320, where);
        }
    }
}

// Only papers 11 to 13 get this check.
void TestChoicePapers08to13::stemEndings_data()
{
    QTest::addColumn<QString>("label");
    for (const QString &label : kLabels.mid(3))
        QTest::newRow(qPrintable(label)) << label;
}

// The last character of each stem must be an ideographic full stop U+3002, a full-width closing
// bracket U+FF09, or a letter or digit.
void TestChoicePapers08to13::stemEndings()
{
    QFETCH(QString, label);
    for (const ChoiceRecord &r : paper(label).records) {
        const QString stem = QString::fromUtf8(r.stem);
        const QChar last = stem.back();
        QVERIFY2(last == QChar(0x3002) || last == QChar(0xFF09) || last.isLetterOrNumber(), qPrintable(stem));
    }
}

// Paper 12, questions 5 and 20 repeat paper 7, question 3 and paper 2, question 20:
// the same stem after the number and the same four option texts, up to the blanks in
// the gap, the blank after the option prefix and the closing full stop.
void TestChoicePapers08to13::sameQuestions_data()
{
    // Each row gives the expected stem without its number, with an empty gap and no closing full
    // stop, and the four option texts without prefix or final full stop.
    QTest::addColumn<int>("no");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("paper 12, question 5") << 5 << QStringLiteral("下列字符中，其ASCII码值最大的是（）")
                                          << QStringList{"空格字符", "9", "Z", "d"} << QByteArray("D");
    QTest::newRow("paper 12, question 20")
        << 20 << QStringLiteral("将一台计算机接入因特网，必须配备的硬件设备是（）")
        << QStringList{"打印机", "网卡或调制解调器", "扫描仪", "光盘驱动器"} << QByteArray("B");
}

void TestChoicePapers08to13::sameQuestions()
{
    QFETCH(int, no);
    QFETCH(QString, stem);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, key);

    // Matches a full-width gap holding any number of ordinary or ideographic blanks.
    static const QRegularExpression gapBlanks(QStringLiteral("（[ \\x{3000}]*）"));
    const ChoiceRecord &r = recordOf(paper("第12套"), no);
    // Drops the number and its point, for example three characters "20." for question 20.
    QString actualStem = QString::fromUtf8(r.stem).mid(QString::number(no).size() + 1);
    // Every gap is reduced to "（）" so that blanks inside the gap do not affect the comparison.
    actualStem.replace(gapBlanks, QStringLiteral("（）"));
    // Only one final ideographic full stop is removed; the row stems end at the closing bracket.
    if (actualStem.endsWith(QChar(0x3002)))
        actualStem.chop(1);
    QCOMPARE(actualStem, stem);
    QStringList actualOptions;
    for (const char *option : optionsOf(r)) {
        // The option text comes from optionBody, and a final ideographic full stop is chopped
        // before comparison.
        QString body = optionBody(option);
        if (body.endsWith(QChar(0x3002)))
            body.chop(1);
        actualOptions << body;
    }
    QCOMPARE(actualOptions, options);
    QCOMPARE(QByteArray(r.key), key);
}

// Questions whose answer is a computed value: the key option holds that value and no other does.
void TestChoicePapers08to13::computedAnswers_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("no");
    QTest::addColumn<QString>("value");

    // Binary digits without prefix or leading zeros: bin(99) is "1100011" and bin(67) is
    // "1000011".
    const auto bin = [](int v) { return QString::number(v, 2); };
    // Each part of 3222 is offset by 0x20 and then 0x80: 32 becomes 192, or 0xC0, and 22 becomes
    // 182, or 0xB6, so the value is 0xC0B6 and the row expects "C0B6H".
    const int location = (32 + 0x20 + 0x80) << 8 | (22 + 0x20 + 0x80);  // location code 3222

    QTest::newRow("8/11 1KB") << "第8套" << 11 << QString::number(1 << 10) + "个字节";
    QTest::newRow("9/1 11000000B") << "第9套" << 1 << QString::number(0b11000000);
    // The four candidates are 221, 220, 223 and 218, so the expected text is "十进制数223".
    QTest::newRow("9/2 largest") << "第9套" << 2
                                 << "十进制数" + QString::number(std::max({0b11011101, 0334, 223, 0xDA}));
    QTest::newRow("9/6 F") << "第9套" << 6 << QString::number(int('F'));
    // 2^24 bytes divided by 2^20 is 16, giving "16MB"; the 'F' row above expects "70".
    QTest::newRow("9/18 24 lines") << "第9套" << 18 << QString::number((1 << 24) >> 20) + "MB";
    QTest::newRow("10/1 1023") << "第10套" << 1 << QString::number(1023, 16).toUpper() + "H";
    QTest::newRow("10/3 location 3222") << "第10套" << 3 << QString::number(location, 16).toUpper() + "H";
    // 1474560 / (2 * 80 * 18) = 1474560 / 2880 = 512, giving "512B".
    QTest::newRow("10/17 sector") << "第10套" << 17 << QString::number(1474560 / (2 * 80 * 18)) + "B";
    QTest::newRow("11/9 99") << "第11套" << 9 << bin(99);
    QTest::newRow("12/3 six bits") << "第12套" << 3 << QString::number((1 << 6) - 1);
    QTest::newRow("12/4 67") << "第12套" << 4 << bin(67);
    // Ten 24x24 bitmaps take 10 * 576 bits, which is 720 bytes, giving "720B"; the row above
    // expects "63".
    QTest::newRow("12/6 ten 24x24") << "第12套" << 6 << QString::number(10 * 24 * 24 / 8) + "B";
    QTest::newRow("12/9 1KB") << "第12套" << 9 << QString::number(1 << 10) + "B";
    QTest::newRow("13/2 65") << "第13套" << 2 << bin(65);
    QTest::newRow("13/7 1000100B") << "第13套" << 7 << QString::number(0b1000100);
    // 45 + 27 = 72, whose binary form is "1001000".
    QTest::newRow("13/10 sum") << "第13套" << 10 << bin(0b101101 + 0b11011);
    // 640 * 1024 = 655360, written without a unit.
    QTest::newRow("13/13 640KB") << "第13套" << 13 << QString::number(640 * 1024);
}

// The option at keyIndex(r) must equal the value after trimming, and each other option must differ
// from it.
void TestChoicePapers08to13::computedAnswers()
{
    QFETCH(QString, label);
    QFETCH(int, no);
    QFETCH(QString, value);

    const ChoiceRecord &r = recordOf(paper(label), no);
    const auto options = optionsOf(r);
    for (int i = 0; i < 4; ++i) {
        // keyIndex is compared against positions 0 to 3 in the same A to D order that optionsOf
        // uses.
        if (i == keyIndex(r))
            QCOMPARE(trimmedOptionBody(options[i]), value);
        else
            QVERIFY2(trimmedOptionBody(options[i]) != value, options[i]);
    }
}

// Builds main() without creating a QApplication; the generated moc file must be included here
// because the Q_OBJECT class is declared in this .cpp.
QTEST_APPLESS_MAIN(TestChoicePapers08to13)
#include "test_choice_papers_08_13.moc"
