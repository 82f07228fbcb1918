// Checks the built-in operation sections of mock papers 20 to 25: labels,
// folder steps, line indexes and join ranges, the fixed lines and the line
// forms of each of the five sections.

#include <QtTest>

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include "bank_checks.h"
#include "papers/operation_bank.h"

namespace {

// Values index OperationPaper::sections directly, so the order Basic to Net must follow the
// paper's section order. Messages print a section as 21 plus its value, so Basic shows as 21 and
// Net as 25.
enum Section { Basic = 0, Word = 1, Sheet = 2, Show = 3, Net = 4 };
// Only ever compared against Task: each call passes `buffer != Task` as the flag that picks the
// answer buffer, so Answer (1) selects answers and Task (0) selects tasks.
enum Buffer { Task = 0, Answer = 1 };

// Finds a paper by number through its label, the same lookup that labelsMatchExactly runs on
// literal labels. It returns null when the label is not in the 20–25 bank, and callers catch that
// with QVERIFY.
const OperationPaper *paperByNumber(int number)
{
    // The string_view below points into this array's bytes, so the array must stay alive until the
    // lookup has finished reading them.
    const QByteArray label = paperLabel(number).toUtf8();
    // The view covers exactly size() bytes, so labels are compared over their full byte length and
    // no terminator is involved.
    return findOperationPaper(operationPapers20to25(), std::string_view(label.constData(), size_t(label.size())));
}

// The text of one staged line, or a null string when the line is missing.
QString stagedText(int number, int section, int buffer, int index)
{
    // A missing paper gives the same null string as a missing line, so quotedLines' isNull check
    // covers both cases.
    const OperationPaper *paper = paperByNumber(number);
    if (!paper)
        return QString();
    // The section value is also the array index, and the index goes to textAt unchanged. Index 0
    // therefore reaches the presentation opening or the basic answer header where those exist.
    return textAt(bufferLines(paper->sections[section], buffer != Task), index);
}

// Joins the display text of every line in one buffer, with '\n' after each, so substring checks
// see the whole buffer. A word split across two lines is not found, and an empty buffer gives an
// empty string.
QString allTexts(const OperationSectionData &section, Buffer buffer)
{
    QString text;
    for (const BufferLine &line : bufferLines(section, buffer != Task))
        text += lineText(line) + QLatin1Char('\n');
    return text;
}

// Returns false for empty text, so an empty line never counts as indented. Otherwise only the
// first character is tested with isBlank.
bool startsWithBlank(const QString &text)
{
    return !text.isEmpty() && isBlank(text.at(0));
}

} // namespace

// Each private slot is one QtTest case. A slot named X_data fills a row table, and QtTest then
// runs X once per row, with QFETCH reading the row's columns by name and type.
class TestOperationPapers20to25 : public QObject
{
    Q_OBJECT

private slots:
    void labelsInOrder();
    void labelsMatchExactly_data();
    void labelsMatchExactly();
    void folderSteps_data();
    void folderSteps();
    void createsFollowTheirParent();
    void sectionLayout_data();
    void sectionLayout();
    void joinsTakeExactlyTheStagedLines();
    void assembledTexts_data();
    void assembledTexts();
    void quotedLines_data();
    void quotedLines();
    void linePrefixes_data();
    void linePrefixes();
    void statedFacts_data();
    void statedFacts();
    void basicOperationForm_data();
    void basicOperationForm();
    void basicTasksNameThePapersFolders();
    void wordTaskForm_data();
    void wordTaskForm();
    void typedTableForm();
    void wordAnswerForm_data();
    void wordAnswerForm();
    void spreadsheetForm_data();
    void spreadsheetForm();
    void typedDataRows_data();
    void typedDataRows();
    void presentationForm();
    void browseAndSaveForm_data();
    void browseAndSaveForm();
    void mailForm_data();
    void mailForm();
    void materialFolderCarriesOwnNumber();
    void addressesAreReservedValues();
    void onlyStatedLinesEndInBlanks();
    void noTextHoldsLineBreaks();
};

// Requires exactly six papers, with position i carrying the label of paper 20 + i, so iteration
// order and lookup by number agree.
void TestOperationPapers20to25::labelsInOrder()
{
    const auto papers = operationPapers20to25();
    QCOMPARE(int(papers.size()), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(fromUtf8(papers[size_t(i)].label), paperLabel(20 + i));
}

// Each row pairs a label with whether the exact lookup must find it. Only the literal labels of 20
// and 25 succeed, so the search must not trim, strip zeros or parse numbers, and 19 and 26 fall
// outside this bank.
void TestOperationPapers20to25::labelsMatchExactly_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("found");
    QTest::newRow("20") << QStringLiteral("第20套") << true;
    QTest::newRow("25") << QStringLiteral("第25套") << true;
    QTest::newRow("19 is in another range") << QStringLiteral("第19套") << false;
    QTest::newRow("26 is in another range") << QStringLiteral("第26套") << false;
    QTest::newRow("trailing blank") << QStringLiteral("第20套 ") << false;
    QTest::newRow("leading zero") << QStringLiteral("第020套") << false;
    QTest::newRow("number only") << QStringLiteral("20") << false;
}

void TestOperationPapers20to25::labelsMatchExactly()
{
    QFETCH(QString, label);
    QFETCH(bool, found);
    const QByteArray bytes = label.toUtf8();
    const OperationPaper *paper =
        findOperationPaper(operationPapers20to25(), std::string_view(bytes.constData(), size_t(bytes.size())));
    // A hit must also carry the searched label byte for byte, so a lookup that returned a
    // different paper still fails.
    QCOMPARE(paper != nullptr, found);
    if (paper)
        QCOMPARE(fromUtf8(paper->label), label);
}

// Expected folder steps for each paper, in order, written as verb name, a space and the path with
// backslash separators. In these rows every reset names a top-level folder, every create a nested
// one, and paper 22 begins with a delete.
void TestOperationPapers20to25::folderSteps_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("第20套") << 20
                            << QStringList{"reset ASERTQ", "reset FBNRTY", "reset PPPMWQ"};
    QTest::newRow("第21套") << 21
                            << QStringList{"reset SSSQQQ", "create SSSQQQ\\FBNRTY",
                                           "reset QWERTU", "create QWERTU\\QWBNMW", "create QWERTU\\QWBNMW\\QERMMR",
                                           "reset APPLE", "create APPLE\\PFDK",
                                           "reset DFGUPR", "create DFGUPR\\TWVGU", "create DFGUPR\\TWVGU\\ALEM",
                                           "reset TWEQP", "create TWEQP\\QZASG", "create TWEQP\\QZASG\\WKQA",
                                           "reset QSKML", "create QSKML\\PPPMWQ", "create QSKML\\PPPMWQ\\TREEWQ"};
    QTest::newRow("第22套") << 22
                            << QStringList{"delete TONGK",
                                           "reset HNWQMW", "create HNWQMW\\ANHGK", "create HNWQMW\\ANHGK\\QWEGGH",
                                           "reset PVAS", "create PVAS\\FHDW",
                                           "reset DFRTHG", "create DFRTHG\\VMQC",
                                           "reset NWQMWN",
                                           "reset ZSAP", "create ZSAP\\TREEWQ",
                                           "reset QWERTU", "create QWERTU\\PPPMWQ", "create QWERTU\\PPPMWQ\\AAHW"};
    QTest::newRow("第23套") << 23
                            << QStringList{"reset SSSQQQ",
                                           "reset NWQMWN", "create NWQMWN\\QWEGGH",
                                           "reset ASERTU", "create ASERTU\\KBMQ",
                                           "reset HYKWQ", "create HYKWQ\\RVBGH", "create HYKWQ\\RVBGH\\QOOPL"};
    QTest::newRow("第24套") << 24
                            << QStringList{"reset HNWQMW", "create HNWQMW\\GHHHT",
                                           "reset ASERTU", "create ASERTU\\SDHK", "create ASERTU\\SDHK\\EGGHT",
                                           "reset CRQP", "create CRQP\\LNMW",
                                           "reset BNKMW", "create BNKMW\\MWSA", "create BNKMW\\MWSA\\YBEW"};
    QTest::newRow("第25套") << 25
                            << QStringList{"reset GHRTYU", "create GHRTYU\\BNHJQ", "create GHRTYU\\BNHJQ\\DFRTHG",
                                           "reset PPPMWQ", "create PPPMWQ\\QTGHR",
                                           "reset QWERTU", "create QWERTU\\VGHSA", "create QWERTU\\VGHSA\\MWLQ",
                                           "reset EWQPV", "create EWQPV\\YMKU",
                                           "reset SLQPW", "create SLQPW\\BGWTU",
                                           "reset WSPVK", "create WSPVK\\FRPWC", "create WSPVK\\FRPWC\\TRUQW"};
}

void TestOperationPapers20to25::folderSteps()
{
    QFETCH(int, number);
    QFETCH(QStringList, steps);
    const OperationPaper *paper = paperByNumber(number);
    QVERIFY(paper);
    QStringList actual;
    // Each step is rendered in the same shape as the table, so the list comparison also checks
    // step order and step count.
    for (const FolderStep &step : paper->folders)
        actual.append(verbName(step.verb) + QLatin1Char(' ') + fromUtf8(step.path));
    QCOMPARE(actual, steps);
}

// For every paper, checks the shape of each path and that each create comes after a step that made
// its parent.
void TestOperationPapers20to25::createsFollowTheirParent()
{
    for (const OperationPaper &paper : operationPapers20to25()) {
        // Holds the paths made so far by a reset or create in this paper. It starts empty for each
        // paper, so a parent made in another paper does not count.
        QSet<QString> made;
        for (const FolderStep &step : paper.folders) {
            const QString path = fromUtf8(step.path);
            // Paths use only backslashes and never begin or end with one, so splitting on
            // backslash never yields an empty name.
            QVERIFY2(!path.contains(QLatin1Char('/')) && !path.startsWith(QLatin1Char('\\'))
                         && !path.endsWith(QLatin1Char('\\')),
                     qPrintable(fromUtf8(paper.label) + QLatin1Char(' ') + path));
            // At most two separators, so no path is deeper than three levels, for example
            // QWERTU\QWBNMW\QERMMR.
            QVERIFY(path.count(QLatin1Char('\\')) <= 2);
            if (step.verb == FolderVerb::Create) {
                // For QWERTU\QWBNMW\QERMMR the parent is QWERTU\QWBNMW. A path without a separator
                // gives lastIndexOf -1, and left(-1) returns the whole path, which is why the
                // check below also demands a separator.
                const QString parent = path.left(path.lastIndexOf(QLatin1Char('\\')));
                QVERIFY2(path.contains(QLatin1Char('\\')) && made.contains(parent),
                         qPrintable(fromUtf8(paper.label) + QLatin1Char(' ') + path));
            }
            // Reset and create both leave the folder in place, so both count as made. A delete is
            // not recorded, so a later create beneath a deleted folder fails.
            if (step.verb != FolderVerb::Delete)
                made.insert(path);
        }
    }
}

// Builds one row per paper and section, 30 in all, from the compact Row list. The index lists are
// derived from the same from–to pairs with indexRange, so the stored lines and the stored ranges
// are both checked against one set of numbers.
void TestOperationPapers20to25::sectionLayout_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("section");
    QTest::addColumn<QList<int>>("taskIndexes");
    QTest::addColumn<int>("taskFrom");
    QTest::addColumn<int>("taskTo");
    QTest::addColumn<QList<int>>("answerIndexes");
    QTest::addColumn<int>("answerFrom");
    QTest::addColumn<int>("answerTo");
    QTest::addColumn<QList<int>>("answerTextCounts");  // per answer line; empty: one text each

    // One expected layout: inclusive task and answer ranges, plus optional text counts per answer
    // line.
    struct Row {
        int number;
        int section;
        int taskFrom, taskTo, answerFrom, answerTo;
        QList<int> answerTextCounts;
    };
    // In every paper the Show task and the Basic answer start at 0. Paper 25's sheet row is the
    // only one with several texts per answer line, 4 and then 5.
    const QList<Row> rows = {
        {20, Basic, 1, 5, 0, 5, {}}, {20, Word, 1, 19, 1, 19, {}}, {20, Sheet, 1, 9, 1, 3, {}},
        {20, Show, 0, 2, 1, 2, {}},  {20, Net, 1, 1, 1, 3, {}},

        {21, Basic, 1, 5, 0, 5, {}}, {21, Word, 1, 7, 1, 14, {}}, {21, Sheet, 1, 3, 1, 3, {}},
        {21, Show, 0, 2, 1, 2, {}},  {21, Net, 1, 1, 1, 3, {}},

        {22, Basic, 1, 5, 0, 5, {}}, {22, Word, 1, 7, 1, 17, {}}, {22, Sheet, 1, 3, 1, 3, {}},
        {22, Show, 0, 2, 1, 2, {}},  {22, Net, 1, 7, 1, 3, {}},

        {23, Basic, 1, 5, 0, 5, {}}, {23, Word, 1, 6, 1, 14, {}}, {23, Sheet, 1, 8, 1, 3, {}},
        {23, Show, 0, 2, 1, 2, {}},  {23, Net, 1, 1, 1, 2, {}},

        {24, Basic, 1, 5, 0, 5, {}}, {24, Word, 1, 7, 1, 14, {}}, {24, Sheet, 1, 3, 1, 3, {}},
        {24, Show, 0, 2, 1, 2, {}},  {24, Net, 1, 7, 1, 3, {}},

        {25, Basic, 1, 5, 0, 5, {}}, {25, Word, 1, 7, 1, 12, {}}, {25, Sheet, 1, 2, 1, 2, {4, 5}},
        {25, Show, 0, 2, 1, 2, {}},  {25, Net, 1, 1, 1, 3, {}},
    };
    // Indexed by Section value, so this order must follow the enum.
    const char *names[] = {"basic", "word", "sheet", "show", "net"};
    for (const Row &row : rows) {
        // Row names read like "25 sheet".
        QTest::addRow("%d %s", row.number, names[row.section])
            << row.number << row.section << indexRange(row.taskFrom, row.taskTo) << row.taskFrom << row.taskTo
            << indexRange(row.answerFrom, row.answerTo) << row.answerFrom << row.answerTo << row.answerTextCounts;
    }
}

// Compares a section's staged line indexes and its stored ranges with the row, then the number of
// texts per line: one for each task line, and for answers either the listed counts or one each.
void TestOperationPapers20to25::sectionLayout()
{
    QFETCH(int, number);
    QFETCH(int, section);
    QFETCH(QList<int>, taskIndexes);
    QFETCH(int, taskFrom);
    QFETCH(int, taskTo);
    QFETCH(QList<int>, answerIndexes);
    QFETCH(int, answerFrom);
    QFETCH(int, answerTo);
    QFETCH(QList<int>, answerTextCounts);

    const OperationPaper *paper = paperByNumber(number);
    QVERIFY(paper);
    const OperationSectionData &data = paper->sections[section];
    // indexesOf keeps the stored order, so a gap, a duplicate or a reordering breaks the
    // comparison with the contiguous range.
    QCOMPARE(indexesOf(data.taskLines), taskIndexes);
    QCOMPARE(data.taskFrom, taskFrom);
    QCOMPARE(data.taskTo, taskTo);
    QCOMPARE(indexesOf(data.answerLines), answerIndexes);
    QCOMPARE(data.answerFrom, answerFrom);
    QCOMPARE(data.answerTo, answerTo);

    for (const BufferLine &line : data.taskLines)
        QCOMPARE(int(line.texts.size()), 1);
    QList<int> counts;
    for (const BufferLine &line : data.answerLines)
        counts.append(int(line.texts.size()));
    // An empty list in the row stands for one text per answer line. It is expanded to the actual
    // line count so that only the per-line values can differ; three answer lines, for example,
    // give {1, 1, 1}.
    if (answerTextCounts.isEmpty())
        answerTextCounts = QList<int>(counts.size(), 1);
    QCOMPARE(counts, answerTextCounts);
}

// Checks all 30 sections of the bank directly, apart from the sectionLayout table: ranges must
// match the staged indexes and stay within the buffer limits.
void TestOperationPapers20to25::joinsTakeExactlyTheStagedLines()
{
    for (const OperationPaper &paper : operationPapers20to25()) {
        for (int s = 0; s < 5; ++s) {
            const OperationSectionData &data = paper.sections[s];
            // Messages name the section as 21 + s, so Sheet appears as "section 23".
            const QString where = fromUtf8(paper.label) + QStringLiteral(" section %1").arg(21 + s);
            QVERIFY2(indexesOf(data.taskLines) == indexRange(data.taskFrom, data.taskTo), qPrintable(where));
            QVERIFY2(indexesOf(data.answerLines) == indexRange(data.answerFrom, data.answerTo), qPrintable(where));
            // buffer limits; index 0 only for the presentation task and the basic answer
            QVERIFY2(data.taskFrom >= (s == Show ? 0 : 1) && data.taskTo <= 21, qPrintable(where));
            QVERIFY2(data.answerFrom >= (s == Basic ? 0 : 1) && data.answerTo <= 19, qPrintable(where));
            // With the lower bounds above, index 0 is not just allowed but required exactly where
            // it is allowed: every Show task and every Basic answer starts at 0, and no other
            // range does.
            QVERIFY2((data.taskFrom == 0) == (s == Show), qPrintable(where));
            QVERIFY2((data.answerFrom == 0) == (s == Basic), qPrintable(where));
        }
    }
}

// Shown line counts after assembly. They equal the staged line counts except where one staged line
// carries several texts.
void TestOperationPapers20to25::assembledTexts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("taskLineCount");
    QTest::addColumn<int>("answerLineCount");

    QTest::newRow("20 word") << 20 << int(Word) << 19 << 19;
    QTest::newRow("20 sheet") << 20 << int(Sheet) << 9 << 3;
    // The basic answer includes its header at index 0, so staged indexes 0 to 5 give 6 shown
    // lines.
    QTest::newRow("21 basic") << 21 << int(Basic) << 5 << 6;
    QTest::newRow("22 net") << 22 << int(Net) << 7 << 3;
    QTest::newRow("23 word") << 23 << int(Word) << 6 << 14;
    QTest::newRow("23 sheet") << 23 << int(Sheet) << 8 << 3;
    QTest::newRow("24 show") << 24 << int(Show) << 3 << 2;
    // both answer lines hold several texts: 4 + 5 shown lines
    QTest::newRow("25 sheet") << 25 << int(Sheet) << 2 << 9;
    QTest::newRow("25 net") << 25 << int(Net) << 1 << 3;
}

// For both buffers, sectionText must open with CRLF, must not end with one, and must split into
// the listed number of lines, none holding a stray CR or LF.
void TestOperationPapers20to25::assembledTexts()
{
    QFETCH(int, number);
    QFETCH(int, section);
    QFETCH(int, taskLineCount);
    QFETCH(int, answerLineCount);
    const OperationPaper *paper = paperByNumber(number);
    QVERIFY(paper);
    const QString crlf = QStringLiteral("\r\n");
    for (Buffer buffer : {Task, Answer}) {
        const QString text = sectionText(paper->sections[section], buffer != Task);
        QVERIFY(text.startsWith(crlf));
        QVERIFY(!text.endsWith(crlf));
        // mid(2) drops the leading CRLF so the split does not start with an empty entry. A
        // trailing CRLF would add an empty last entry, which the endsWith check rules out.
        const QStringList shown = text.mid(2).split(crlf);
        QCOMPARE(int(shown.size()), buffer == Task ? taskLineCount : answerLineCount);
        for (const QString &line : shown)
            QVERIFY(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
    }
}

// Lines whose whole text is fixed, keyed by paper, section, buffer and staged index.
void TestOperationPapers20to25::quotedLines_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("buffer");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    for (int n = 20; n <= 25; ++n) {
        // The basic answer header ends in a blank, which onlyStatedLinesEndInBlanks also expects.
        QTest::addRow("%d basic answer header", n) << n << int(Basic) << int(Answer) << 0 << fromUtf8("基本操作题答案： ");
        QTest::addRow("%d presentation opening", n)
            << n << int(Show) << int(Task) << 0
            << QStringLiteral("打开考生文件夹（素材/第%1套）下的演示文稿yswg1，按下列要求完成对此文稿的修饰并保存。").arg(n);
        // Paper 23 has one unnumbered document, added after the loop. In paper 20 the second
        // document opens at index 4 because the first has two items; elsewhere it opens at 5,
        // after three items.
        if (n != 23) {
            QTest::addRow("%d first document", n)
                << n << int(Word) << int(Task) << 1
                << QStringLiteral("1、在考生文件夹（素材/第%1套）下打开文档WD1.DOCX，按照要求完成下列操作。").arg(n);
            QTest::addRow("%d second document", n)
                << n << int(Word) << int(Task) << (n == 20 ? 4 : 5)
                << QStringLiteral("2、在考生文件夹（素材/第%1套）下打开文档WD2.DOCX，按照要求完成下列操作。").arg(n);
        }
    }
    QTest::newRow("23 only document") << 23 << int(Word) << int(Task) << 1
                                      << fromUtf8("在考生文件夹（素材/第23套）下打开文档WD1.DOCX，按照要求完成下列操作。");
    QTest::newRow("23 spreadsheet item 1")
        << 23 << int(Sheet) << int(Task) << 1
        << fromUtf8("（1）请将下列数据建成一个数据表（存放在A1：E5的区域内），并求出“上升案例数”（保留小数点后面两位），"
              "其计算公式是：上升案例数=去年案例数X上升比率，其数据表保存在Sheet1工作表中。");

    const QString note = fromUtf8("【注意】 “格式”菜单中的“编码”命令中用“简体中文（GB2312）”项。邮件发送格式为“多信息文本（HTML）”。");
    // Both mail papers keep the fixed line at index 2 and the note at index 7. Paper 22's copy
    // line at index 4 holds only its label.
    for (int n : {22, 24}) {
        QTest::addRow("%d mail fixed line", n) << n << int(Net) << int(Task) << 2 << fromUtf8("具体内容如下：");
        QTest::addRow("%d mail note", n) << n << int(Net) << int(Task) << 7 << note;
    }
    QTest::newRow("22 empty copy line") << 22 << int(Net) << int(Task) << 4 << fromUtf8("【抄送】");
}

void TestOperationPapers20to25::quotedLines()
{
    QFETCH(int, number);
    QFETCH(int, section);
    QFETCH(int, buffer);
    QFETCH(int, index);
    QFETCH(QString, expected);
    const QString actual = stagedText(number, section, buffer, index);
    // A null result means the line is missing, which is reported apart from a wrong text. The
    // texts are then compared as UTF-8 bytes.
    QVERIFY2(!actual.isNull(), "line missing");
    QCOMPARE(actual.toUtf8(), expected.toUtf8());
}

// Rows where only the start of a line is fixed. linePrefixes also requires some text after the
// prefix.
void TestOperationPapers20to25::linePrefixes_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("buffer");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("prefix");

    // Paper 23 is left out because its spreadsheet builds a new workbook and names no material
    // folder, as spreadsheetForm checks.
    for (int n : {20, 21, 22, 24, 25}) {
        QTest::addRow("%d spreadsheet opening", n)
            << n << int(Sheet) << int(Task) << 1
            << QStringLiteral("（1）在考生文件夹（素材/第%1套）下打开EX1.XLSX文件").arg(n);
    }
    // the answers of papers 21 and 25 skip the number 2
    QTest::newRow("21 net answer 1") << 21 << int(Net) << int(Answer) << 1 << fromUtf8("（1）");
    QTest::newRow("21 net answer 2") << 21 << int(Net) << int(Answer) << 2 << fromUtf8("（3）");
    QTest::newRow("21 net answer 3") << 21 << int(Net) << int(Answer) << 3 << fromUtf8("（4）");
    QTest::newRow("25 net answer 1") << 25 << int(Net) << int(Answer) << 1 << fromUtf8("（1）");
    QTest::newRow("25 net answer 2") << 25 << int(Net) << int(Answer) << 2 << fromUtf8("（3）");
    QTest::newRow("25 net answer 3") << 25 << int(Net) << int(Answer) << 3 << fromUtf8("（4）");
    // Papers 20 and 23 number their net answers in plain order. Paper 23 has two answer lines and
    // paper 20 has three, matching their answerTo values.
    for (int n : {20, 23}) {
        for (int i = 1; i <= (n == 23 ? 2 : 3); ++i)
            QTest::addRow("%d net answer %d", n, i) << n << int(Net) << int(Answer) << i << itemNumber(i);
    }
    for (int n : {22, 24}) {
        for (int i = 1; i <= 3; ++i)
            QTest::addRow("%d net answer %d", n, i) << n << int(Net) << int(Answer) << i << itemNumber(i);
    }
}

void TestOperationPapers20to25::linePrefixes()
{
    QFETCH(int, number);
    QFETCH(int, section);
    QFETCH(int, buffer);
    QFETCH(int, index);
    QFETCH(QString, prefix);
    const QString actual = stagedText(number, section, buffer, index);
    QVERIFY2(actual.startsWith(prefix), qPrintable(actual));
    // A line that holds only the prefix fails, so every numbered item must carry text.
    QVERIFY(actual.size() > prefix.size());
}

// Facts from the paper's subjects that a line must carry.
void TestOperationPapers20to25::statedFacts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("buffer");
    QTest::addColumn<QStringList>("words");

    // Each row names its buffer explicitly. For the browse-and-save papers only the task buffer is
    // checked.
    auto add = [](const char *name, int number, Section section, Buffer buffer, const QStringList &words) {
        QTest::newRow(name) << number << int(section) << int(buffer) << words;
    };
    add("20 word task", 20, Word, Task,
        {"WTA01.DOC", "WDA01.DOC", "WDA02.DOC", "着重号", "红色", "黄色底纹", "5行4列", "总分", "降序", "斜线表头", "加粗", "倾斜"});
    add("20 word answer", 20, Word, Answer, {"WTA01", "WDA01", "WDA02", "=SUM(LEFT)", "斜下框线", "降序"});
    add("20 sheet task", 20, Sheet, Task, {"A1：D6", "带平滑线的散点图", "A8：F18", "Sheet1", "2001", "2005"});
    add("20 sheet answer", 20, Sheet, Answer, {"=B2/C2", "带平滑线的散点图", "A8：F18", "坐标轴标题"});
    add("20 show task", 20, Show, Task, {"第二张", "图表", "旋转", "第一张", "暗香扑面", "翻转", "向左"});
    add("20 show answer", 20, Show, Answer, {"旋转", "暗香扑面", "翻转", "向左", "全部应用"});
    add("20 net", 20, Net, Task, {"音乐", "hudie.txt", "考生文件夹"});

    add("21 word task", 21, Word, Task, {"红色阴影边框", "字符间距", "段前", "楷体", "第五段", "两栏", "分隔线", "9行3列", "蓝色"});
    add("21 word answer", 21, Word, Answer, {"全部替换", "阴影", "文本转换成表格", "合并单元格", "分隔线"});
    add("21 sheet task", 21, Sheet, Task, {"A2：D6", "A8：D12", "65", "B5", "1厘米", "页脚", "当前日期", "双线"});
    add("21 sheet answer", 21, Sheet, Answer, {"开头是", "小于或等于", "插入日期", "B5", "外边框", "内部"});
    add("21 show task", 21, Show, Task, {"版式", "缩放", "仅标题", "加粗", "66磅", "红日西斜", "溶解"});
    add("21 show answer", 21, Show, Answer, {"缩放", "仅标题", "66", "红日西斜", "溶解"});
    add("21 net", 21, Net, Task, {"新闻", "2008", "奥运会", "aoyunhui.txt"});

    add("22 word task", 22, Word, Task,
        {"WD101.DOC", "WD102.DOC", "WD103.DOC", "复制三次", "一个段落", "字符间距", "1.5倍行距", "蓝色", "5行4列", "斜线", "拆分",
         "黄色底纹"});
    add("22 word answer", 22, Word, Answer, {"WD101", "WD102", "WD103", "斜下框线", "拆分单元格", "合并单元格"});
    add("22 sheet task", 22, Sheet, Task, {"金额", "数量", "单价", "A2：F10", "数据透视表", "日期", "部门", "设备名称", "求和"});
    add("22 sheet answer", 22, Sheet, Answer, {"=D3*E3", "数据透视表", "报表筛选", "行标签", "列标签", "新工作表"});
    add("22 show task", 22, Show, Task, {"红色255、绿色0、蓝色0", "44磅", "版式", "碧海青天", "线性向上", "棋盘"});
    add("22 show answer", 22, Show, Answer, {"255", "44", "碧海青天", "线性向上", "棋盘"});
    add("22 net task", 22, Net, Task, {"aoyunhui.txt", "附件"});
    add("22 net answer", 22, Net, Answer, {"aoyunhui.txt", "简体中文（GB2312）", "多信息文本（HTML）", "发送"});

    add("23 word task", 23, Word, Task, {"蓝色方框", "段后", "1.2倍", "A4", "4行9列", "积分", "胜场数×3+平场数", "蓝色双窄线"});
    add("23 word answer", 23, Word, Answer, {"=C2*3+D2", "多倍行距", "A4", "双窄线", "文本转换成表格"});
    add("23 sheet task", 23, Sheet, Task, {"分离型三维饼图", "A7：E17", "Sheet1"});
    add("23 sheet answer", 23, Sheet, Answer, {"=C2*D2", "分离型三维饼图", "A7：E17", "EX1"});
    add("23 show task", 23, Show, Task, {"副标题", "加粗", "40磅", "版式", "飞入", "自底部", "涡流", "暗香扑面"});
    add("23 show answer", 23, Show, Answer, {"加粗", "40", "自底部", "涡流", "暗香扑面"});
    add("23 net", 23, Net, Task, {"新闻", "xinwen.txt"});

    add("24 word task", 24, Word, Task, {"黄色底纹", "中文字体", "西文字体", "首行缩进", "段前", "第三段", "16.5字符", "合计", "总学分"});
    add("24 word answer", 24, Word, Answer, {"16.5字符", "=SUM(LEFT)", "=SUM(ABOVE)", "文本转换成表格"});
    add("24 sheet task", 24, Sheet, Task, {"LEFT", "INT", "C6", "D6", "1位小数", "簇状柱形图", "图例", "A7：F17"});
    add("24 sheet answer", 24, Sheet, Answer, {"=SUM(B3:E3)", "=LEFT(A3,2)", "=INT(F3)", "簇状柱形图", "A7：F17"});
    add("24 show task", 24, Show, Task, {"标题幻灯片", "营养与健康", "第三张", "版式", "擦除", "暗香扑面", "溶解"});
    add("24 show answer", 24, Show, Answer, {"标题幻灯片", "营养与健康", "擦除", "暗香扑面", "溶解"});
    add("24 net task", 24, Net, Task, {"长城", "附件", "抄送"});
    add("24 net answer", 24, Net, Answer, {"抄送", "简体中文（GB2312）", "多信息文本（HTML）", "发送"});

    add("25 word task", 25, Word, Task, {"着重号", "黄色底纹", "悬挂缩进", "◆", "15.5字符", "5行4列", "自动设置", "红色底纹"});
    add("25 word answer", 25, Word, Answer, {"着重号", "悬挂缩进", "◆", "15.5字符", "指定高度"});
    add("25 sheet task", 25, Sheet, Task, {"A1：E1", "百分比", "两位", "20%", "“较快”", "IF", "带数据标记的折线图", "图例", "雨后初晴", "A15：F25"});
    add("25 sheet answer", 25, Sheet, Answer, {"=(C3-B3)/B3", "=IF(D3>=20%,\"较快\",\"\")", "百分比", "雨后初晴", "A15：F25"});
    add("25 show task", 25, Show, Task, {"副标题", "倾斜", "40磅", "第二张", "暗香扑面", "百叶窗", "飞入", "自右侧"});
    add("25 show answer", 25, Show, Answer, {"倾斜", "40", "暗香扑面", "百叶窗", "自右侧"});
    add("25 net", 25, Net, Task, {"科技", "3G", "3G.txt"});
}

// Every listed word must occur somewhere in the joined text of the chosen buffer, on any line and
// in any order. The failing word is printed.
void TestOperationPapers20to25::statedFacts()
{
    QFETCH(int, number);
    QFETCH(int, section);
    QFETCH(int, buffer);
    QFETCH(QStringList, words);
    const OperationPaper *paper = paperByNumber(number);
    QVERIFY(paper);
    const QString text = allTexts(paper->sections[section], Buffer(buffer));
    for (const QString &word : words)
        QVERIFY2(text.contains(word), qPrintable(word));
}

void TestOperationPapers20to25::basicOperationForm_data()
{
    QTest::addColumn<int>("number");
    for (int n = 20; n <= 25; ++n)
        QTest::addRow("%d", n) << n;
}

// Checks the five basic items: tasks begin with "1." to "5." and contain a fixed phrase, answers
// begin with "1、" to "5、", the first answer has a fixed opening, and the answers contain a fixed
// folder string.
void TestOperationPapers20to25::basicOperationForm()
{
    QFETCH(int, number);
    const OperationPaper *paper = paperByNumber(number);
    QVERIFY(paper);
    const OperationSectionData &data = paper->sections[Basic];
    for (int i = 1; i <= 5; ++i) {
        const QString task = stagedText(number, Basic, Task, i);
        // Numbering is checked as a prefix only; item 3, for example, must begin with "3.".
        QVERIFY2(task.startsWith(QStringLiteral("%1.").arg(i)), qPrintable(task));
        QVERIFY2(task.contains(fromUtf8("考生文件夹")), qPrintable(task));
        const QString answer = stagedText(number, Basic, Answer, i);
        QVERIFY2(answer.startsWith(QStringLiteral("%1、").arg(i)), qPrintable(answer));
    }
    // papers 16 to 25 open the file manager from the Start button's context menu
    QVERIFY(stagedText(number, Basic, Answer, 1).startsWith(fromUtf8("1、右键单击“开始”按钮")));
    // The whole answer buffer is searched, so the fixed string may sit on any answer line.
    const QString answers = allTexts(data, Answer);
    QVERIFY(answers.contains(fromUtf8("C盘－WEXAM-15010001")));
}

// Every name in every folder step, split at backslashes, must appear in both the basic tasks and
// the basic answers. For QWERTU\QWBNMW\QERMMR that is three separate names, and deleted folders
// such as TONGK count too. The check is by substring.
void TestOperationPapers20to25::basicTasksNameThePapersFolders()
{
    for (const OperationPaper &paper : operationPapers20to25()) {
        const QString tasks = allTexts(paper.sections[Basic], Task);
        const QString answers = allTexts(paper.sections[Basic], Answer);
        for (const FolderStep &step : paper.folders) {
            for (const QString &name : fromUtf8(step.path).split(QLatin1Char('\\'))) {
                const QString where = fromUtf8(paper.label) + QLatin1Char(' ') + name;
                QVERIFY2(tasks.contains(name), qPrintable(where));
                QVERIFY2(answers.contains(name), qPrintable(where));
            }
        }
    }
}

void TestOperationPapers20to25::wordTaskForm_data()
{
    // per task line: 0 opening line of a document, n > 0 item (n), -1 line of a typed table
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("roles");
    // In paper 20 the second document opens at index 4, and its typed table fills indexes 6 to 16
    // between item 1 and item 2.
    QTest::newRow("20") << 20 << QList<int>{0, 1, 2, 0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 3, 4};
    QTest::newRow("21") << 21 << QList<int>{0, 1, 2, 3, 0, 1, 2};
    QTest::newRow("22") << 22 << QList<int>{0, 1, 2, 3, 0, 1, 2};
    // Paper 23 has one opening line followed by five items.
    QTest::newRow("23") << 23 << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("24") << 24 << QList<int>{0, 1, 2, 3, 0, 1, 2};
    QTest::newRow("25") << 25 << QList<int>{0, 1, 2, 3, 0, 1, 2};
}

// Walks the word task lines by role. Openings are counted in order to build the expected opening;
// items must be indented before their number; table lines must not be indented. Paper 23 must have
// one opening and the others two.
void TestOperationPapers20to25::wordTaskForm()
{
    QFETCH(int, number);
    QFETCH(QList<int>, roles);
    const OperationPaper *paper = paperByNumber(number);
    QVERIFY(paper);
    // Equal sizes give every staged line a role, so none goes unchecked.
    QCOMPARE(int(paper->sections[Word].taskLines.size()), int(roles.size()));
    int documents = 0;
    for (int i = 0; i < roles.size(); ++i) {
        const QString line = stagedText(number, Word, Task, i + 1);
        if (roles[i] == 0) {
            ++documents;
            // For the second opening of paper 21 this builds "2、" followed by the opening that
            // names paper 21 and WD2.DOCX. Paper 23 gets no leading numeral.
            const QString expected = (number == 23 ? QString() : QStringLiteral("%1、").arg(documents))
                                     + QStringLiteral("在考生文件夹（素材/第%1套）下打开文档WD%2.DOCX").arg(number).arg(documents);
            QVERIFY2(line.startsWith(expected), qPrintable(line));
        } else if (roles[i] > 0) {
            QVERIFY2(startsWithBlank(line), qPrintable(line));
            // The item number must follow the leading blanks; role 3, for example, must read
            // itemNumber(3) once the indent is removed.
            QVERIFY2(withoutLeadingBlanks(line).startsWith(itemNumber(roles[i])), qPrintable(line));
        } else {
            QVERIFY2(!startsWithBlank(line), qPrintable(line));
        }
    }
    QCOMPARE(documents, number == 23 ? 1 : 2);
}

// Paper 20 asks for a 5 by 4 table typed from the text: a rule of dashes,
// the heading row, then a rule of hyphens after the heading and after every row.
void TestOperationPapers20to25::typedTableForm()
{
    // Each pattern matches a whole line of one repeated character: a rule of dashes, or a rule of
    // hyphens. gap splits cells at runs of spaces.
    const QRegularExpression dashes(QStringLiteral("^—+$"));
    const QRegularExpression hyphens(QStringLiteral("^-+$"));
    const QRegularExpression gap(QStringLiteral(" +"));
    QVERIFY(dashes.match(stagedText(20, Word, Task, 6)).hasMatch());
    // The heading is not trimmed, so a leading blank would produce an empty first cell and fail.
    const QStringList heading = stagedText(20, Word, Task, 7).split(gap);
    QCOMPARE(heading, (QStringList{fromUtf8("姓名"), fromUtf8("数学"), fromUtf8("英语"), fromUtf8("计算机")}));
    int students = 0;
    // Indexes 8 to 16: the even ones are hyphen rules, and the odd ones are the four student rows
    // 9, 11, 13 and 15.
    for (int i = 8; i <= 16; ++i) {
        const QString line = stagedText(20, Word, Task, i);
        if (i % 2 == 0) {
            QVERIFY2(hyphens.match(line).hasMatch(), qPrintable(line));
        } else {
            // Trimming stops leading or trailing blanks from producing empty cells, so there must
            // be exactly four cells: the name and three marks.
            const QStringList cells = line.trimmed().split(gap);
            QCOMPARE(int(cells.size()), 4);
            for (int c = 1; c < 4; ++c) {
                bool ok = false;
                const int mark = cells[c].toInt(&ok);
                // toInt fails on anything that is not a whole number, so each mark must be an
                // integer from 0 to 100.
                QVERIFY(ok && mark >= 0 && mark <= 100);
            }
            ++students;
        }
    }
    QCOMPARE(students, 4);
    // the columns line up: every cell starts where its heading starts
    const QString headingLine = stagedText(20, Word, Task, 7);
    // Returns the display column where the cell-th run of non-blanks starts, counting characters
    // at U+1100 and above as two columns and all others as one. For "AB  CD" and cell 1 it returns
    // 4; it returns -1 when the line has fewer cells.
    auto columnOf = [](const QString &line, int cell) {
        int width = 0;
        int seen = -1;
        bool inCell = false;
        for (QChar ch : line) {
            const bool blank = ch == QLatin1Char(' ');
            // seen increases only at the first character of a run, so it counts runs. It starts at
            // -1 so that the first run is cell 0.
            if (!blank && !inCell && ++seen == cell)
                return width;
            inCell = !blank;
            width += ch.unicode() >= 0x1100 ? 2 : 1;
        }
        return -1;
    };
    // The four cells of each student row must start at the same columns as the heading's cells.
    for (int i = 9; i <= 15; i += 2) {
        for (int c = 0; c < 4; ++c)
            QCOMPARE(columnOf(stagedText(20, Word, Task, i), c), columnOf(headingLine, c));
    }
}

void TestOperationPapers20to25::wordAnswerForm_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("itemsPerDocument");
    // Paper 20's first document has two items and its second has four. Paper 23's single document
    // has five.
    QTest::newRow("20") << 20 << QList<int>{2, 4};
    QTest::newRow("21") << 21 << QList<int>{3, 2};
    QTest::newRow("22") << 22 << QList<int>{3, 2};
    QTest::newRow("23") << 23 << QList<int>{5};
    QTest::newRow("24") << 24 << QList<int>{3, 2};
    QTest::newRow("25") << 25 << QList<int>{3, 2};
}

// Counts the items of each document by walking the answer lines through a small state machine,
// then compares the counts with the row.
void TestOperationPapers20to25::wordAnswerForm()
{
    QFETCH(int, number);
    QFETCH(QList<int>, itemsPerDocument);
    const OperationPaper *paper = paperByNumber(number);
    QVERIFY(paper);
    const bool oneDocument = itemsPerDocument.size() == 1;
    QList<int> counted;
    // The item number expected next within the current document. It restarts at 2 when a document
    // begins, because the document's opening line carries item 1.
    int next = 1;
    for (const BufferLine &line : paper->sections[Word].answerLines) {
        const QString text = lineText(line);
        // Document k starts with "k、（1）", where k is one more than the documents counted so far,
        // so a second document is only recognised after the first.
        const QString documentStart = QStringLiteral("%1、（1）").arg(counted.size() + 1);
        if (!oneDocument && text.startsWith(documentStart)) {
            // For paper 20 this gives {1}. One item raises it to {2}, "2、（1）" appends a new entry
            // for {2, 1}, and three more items end at {2, 4}.
            counted.append(1);
            next = 2;
        } else if (!oneDocument && text.startsWith(itemNumber(next))) {
            QVERIFY2(!counted.isEmpty(), qPrintable(text));
            ++counted.last();
            ++next;
        } else if (oneDocument && withoutLeadingBlanks(text).startsWith(itemNumber(next))) {
            QVERIFY2(startsWithBlank(text), qPrintable(text));
            if (counted.isEmpty())
                counted.append(0);
            ++counted.last();
            ++next;
        } else {
            // continuation of the item above
            QVERIFY2(!counted.isEmpty() && startsWithBlank(text), qPrintable(text));
        }
        // A single-document answer must not contain the numbered start of a first document
        // anywhere in a line.
        QVERIFY2(!(oneDocument && text.contains(fromUtf8("1、（1）"))), qPrintable(text));
    }
    QCOMPARE(counted, itemsPerDocument);
}

void TestOperationPapers20to25::spreadsheetForm_data()
{
    // per task line: n > 0 item (n), -1 heading or data row to type
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("roles");
    QTest::addColumn<QString>("answerNumbering");  // "（%1）" or "%1."
    // Paper 20 types its data rows at indexes 2 to 7, and paper 23 at 2 to 6, between items 1 and
    // 2.
    QTest::newRow("20") << 20 << QList<int>{1, -1, -1, -1, -1, -1, -1, 2, 3} << QStringLiteral("（%1）");
    QTest::newRow("21") << 21 << QList<int>{1, 2, 3} << QStringLiteral("（%1）");
    QTest::newRow("22") << 22 << QList<int>{1, 2, 3} << QStringLiteral("（%1）");
    QTest::newRow("23") << 23 << QList<int>{1, -1, -1, -1, -1, -1, 2, 3} << QStringLiteral("（%1）");
    // Paper 24 numbers its answers as "1.", "2." and so on; the other papers use the full-width
    // parenthesised form.
    QTest::newRow("24") << 24 << QList<int>{1, 2, 3} << QStringLiteral("%1.");
    QTest::newRow("25") << 25 << QList<int>{1, 2} << QStringLiteral("（%1）");
}

// Checks spreadsheet task lines by role, the numbering of answer lines, the indent of extra texts,
// and whether the material folder is named.
void TestOperationPapers20to25::spreadsheetForm()
{
    QFETCH(int, number);
    QFETCH(QList<int>, roles);
    QFETCH(QString, answerNumbering);
    const OperationPaper *paper = paperByNumber(number);
    QVERIFY(paper);
    const OperationSectionData &data = paper->sections[Sheet];
    QCOMPARE(int(data.taskLines.size()), int(roles.size()));
    for (int i = 0; i < roles.size(); ++i) {
        const QString line = stagedText(number, Sheet, Task, i + 1);
        if (roles[i] > 0)
            QVERIFY2(line.startsWith(itemNumber(roles[i])), qPrintable(line));
        else
            QVERIFY2(!line.startsWith(fromUtf8("（")) && !startsWithBlank(line), qPrintable(line));
    }
    int item = 0;
    for (const BufferLine &line : data.answerLines) {
        ++item;
        // item counts answer lines from 1, so answer line k must begin with the numbering for k,
        // for example "2." for paper 24's second line.
        QVERIFY(lineText(line).startsWith(answerNumbering.arg(item)));
        // the texts after the first of a multi-text line are indented continuations
        for (auto it = line.texts.begin() + 1; it < line.texts.end(); ++it)
            QVERIFY2(fromUtf8(*it).startsWith(QStringLiteral("   ")), *it);
    }
    // paper 23 builds a new workbook, so its spreadsheet names no material folder
    QCOMPARE(allTexts(data, Task).contains(fromUtf8("素材")), number != 23);
}

void TestOperationPapers20to25::typedDataRows_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("headingIndex");
    QTest::addColumn<QStringList>("heading");
    QTest::addColumn<QStringList>("firstCells");
    QTest::addColumn<int>("typedCells");  // cells given in each data row; the rest are computed
    // Paper 20 types three of four columns in each year row, leaving the last to be computed.
    // Paper 23 types four of five.
    QTest::newRow("20 admissions") << 20 << 2
                                   << QStringList{fromUtf8("时间"), fromUtf8("录取人数"), fromUtf8("报考总人数"), fromUtf8("录取率")}
                                   << QStringList{"2001", "2002", "2003", "2004", "2005"} << 3;
    QTest::newRow("23 cases") << 23 << 2
                              << QStringList{fromUtf8("地区"), fromUtf8("人口（万人）"), fromUtf8("去年案例数"), fromUtf8("上升比率"), fromUtf8("上升案例数")}
                              << QStringList{fromUtf8("东城区"), fromUtf8("西城区"), fromUtf8("南城区"), fromUtf8("北城区")} << 4;
}

// The heading line, split at runs of spaces, must equal the row's heading. Each following line,
// once trimmed, must have typedCells cells and begin with the listed first cell.
void TestOperationPapers20to25::typedDataRows()
{
    QFETCH(int, number);
    QFETCH(int, headingIndex);
    QFETCH(QStringList, heading);
    QFETCH(QStringList, firstCells);
    QFETCH(int, typedCells);
    const QRegularExpression gap(QStringLiteral(" +"));
    // The heading is not trimmed, unlike the data rows below, whose trailing blanks are listed in
    // onlyStatedLinesEndInBlanks.
    QCOMPARE(stagedText(number, Sheet, Task, headingIndex).split(gap), heading);
    for (int r = 0; r < firstCells.size(); ++r) {
        const QString row = stagedText(number, Sheet, Task, headingIndex + 1 + r);
        const QStringList cells = row.trimmed().split(gap);
        QCOMPARE(int(cells.size()), typedCells);
        QCOMPARE(cells.first(), firstCells[r]);
    }
}

// For every paper, presentation tasks 1 and 2 and answers 1 and 2 must start with their item
// numbers, and the task line at taskTo must hold text.
void TestOperationPapers20to25::presentationForm()
{
    for (int n = 20; n <= 25; ++n) {
        const OperationPaper *paper = paperByNumber(n);
        QVERIFY(paper);
        for (int i = 1; i <= 2; ++i) {
            QVERIFY(stagedText(n, Show, Task, i).startsWith(itemNumber(i)));
            QVERIFY(stagedText(n, Show, Answer, i).startsWith(itemNumber(i)));
        }
        // the last presentation line is an item, not an empty line
        QVERIFY(!stagedText(n, Show, Task, paper->sections[Show].taskTo).isEmpty());
    }
}

// Papers 22 and 24 carry mail tasks instead and are covered by mailForm.
void TestOperationPapers20to25::browseAndSaveForm_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("savedAs");
    QTest::newRow("20") << 20 << QStringLiteral("hudie.txt");
    QTest::newRow("21") << 21 << QStringLiteral("aoyunhui.txt");
    QTest::newRow("23") << 23 << QStringLiteral("xinwen.txt");
    QTest::newRow("25") << 25 << QStringLiteral("3G.txt");
}

void TestOperationPapers20to25::browseAndSaveForm()
{
    QFETCH(int, number);
    QFETCH(QString, savedAs);
    const QString task = stagedText(number, Net, Task, 1);
    // The task must give an address, name the file to save in quotes, and mention the text file
    // type and the folder.
    QVERIFY(task.contains(fromUtf8("主页地址是：http://")));
    QVERIFY(task.contains(fromUtf8("“") + savedAs + fromUtf8("”")));
    QVERIFY(task.contains(fromUtf8("文本文件")));
    QVERIFY(task.contains(fromUtf8("考生文件夹")));
    const OperationPaper *paper = paperByNumber(number);
    QVERIFY(paper);
    const QString answers = allTexts(paper->sections[Net], Answer);
    QVERIFY(answers.contains(savedAs));
    QVERIFY(answers.contains(fromUtf8("文本文件(*.txt)")));
    // the answer opens the same address that the task gives
    const QRegularExpression url(QStringLiteral("http://[A-Za-z0-9.-]+"));
    // Only the first address found in each text is compared.
    QCOMPARE(url.match(answers).captured(), url.match(task).captured());
}

void TestOperationPapers20to25::mailForm_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("hasCopy");
    QTest::newRow("22 without copy") << 22 << false;
    QTest::newRow("24 with copy") << 24 << true;
}

void TestOperationPapers20to25::mailForm()
{
    QFETCH(int, number);
    QFETCH(bool, hasCopy);
    // The pattern is anchored and lowercase only, so a value with a leading blank, capital letters
    // or trailing text fails.
    const QRegularExpression address(QStringLiteral("^[a-z0-9._]+@[a-z0-9.-]+$"));
    const QString recipient = stagedText(number, Net, Task, 3);
    QVERIFY(recipient.startsWith(fromUtf8("【收件人】")));
    // Cutting the label off by its length leaves just the value.
    const QString to = recipient.mid(fromUtf8("【收件人】").size());
    QVERIFY2(address.match(to).hasMatch(), qPrintable(to));  // no blank between label and value
    const QString copy = stagedText(number, Net, Task, 4);
    QVERIFY(copy.startsWith(fromUtf8("【抄送】")));
    const QString cc = copy.mid(fromUtf8("【抄送】").size());
    // Paper 22's copy line holds only its label, so an empty value must go with hasCopy being
    // false.
    QCOMPARE(!cc.isEmpty(), hasCopy);
    if (hasCopy)
        QVERIFY2(address.match(cc).hasMatch(), qPrintable(cc));
    // The subject at index 5 and the body at index 6 must follow their labels directly with text
    // that does not start with a space.
    for (const auto &[index, label] : {std::pair{5, "【主题】"}, std::pair{6, "【邮件内容】"}}) {
        const QString line = stagedText(number, Net, Task, index);
        QVERIFY(line.startsWith(fromUtf8(label)));
        QVERIFY(line.size() > fromUtf8(label).size() && !line.at(fromUtf8(label).size()).isSpace());
    }
    const OperationPaper *paper = paperByNumber(number);
    QVERIFY(paper);
    const QString answers = allTexts(paper->sections[Net], Answer);
    QVERIFY(answers.contains(to));
    if (hasCopy)
        QVERIFY(answers.contains(cc));
    // The subject value from the task must appear again in the answers.
    QVERIFY(answers.contains(stagedText(number, Net, Task, 5).mid(fromUtf8("【主题】").size())));
}

// Every material-folder reference in any section or buffer must carry the paper's own number, and
// each paper must have at least three.
void TestOperationPapers20to25::materialFolderCarriesOwnNumber()
{
    const QRegularExpression material(QStringLiteral("素材/第(\\d+)套"));
    for (int n = 20; n <= 25; ++n) {
        const OperationPaper *paper = paperByNumber(n);
        QVERIFY(paper);
        int seen = 0;
        for (int s = 0; s < 5; ++s) {
            for (Buffer buffer : {Task, Answer}) {
                auto it = material.globalMatch(allTexts(paper->sections[s], buffer));
                while (it.hasNext()) {
                    // captured(1) holds the digits, so a reference to another paper's number fails
                    // here.
                    QCOMPARE(it.next().captured(1).toInt(), n);
                    ++seen;
                }
            }
        }
        // With no references at all the loop above would pass, so the floor of three makes their
        // absence fail.
        QVERIFY2(seen >= 3, qPrintable(paperLabel(n)));
    }
}

void TestOperationPapers20to25::addressesAreReservedValues()
{
    const QRegularExpression host(QStringLiteral("(?:https?://|@)([A-Za-z0-9.-]+)"));
    // A host passes only when it ends in one of the listed reserved names, either whole or as a
    // subdomain, optionally followed by one country suffix.
    const QRegularExpression reserved(QStringLiteral("(^|\\.)example\\.(com|org|net)(\\.cn)?$"));
    int seen = 0;
    for (const OperationPaper &paper : operationPapers20to25()) {
        for (int s = 0; s < 5; ++s) {
            for (Buffer buffer : {Task, Answer}) {
                auto it = host.globalMatch(allTexts(paper.sections[s], buffer));
                while (it.hasNext()) {
                    const QString name = it.next().captured(1);
                    QVERIFY2(reserved.match(name).hasMatch(), qPrintable(name));
                    ++seen;
                }
            }
        }
    }
    // If nothing matched, the loop would prove nothing, so at least one address must be found.
    QVERIFY(seen > 0);
}

// Only the answer header and the typed data rows with empty cells end in blanks.
void TestOperationPapers20to25::onlyStatedLinesEndInBlanks()
{
    QStringList expected;
    for (int n = 20; n <= 25; ++n)
        expected << QStringLiteral("%1/%2/answer/0").arg(n).arg(21 + Basic);
    // Section 23 is Sheet. Paper 20's five year rows sit at task indexes 3 to 7, and paper 23's
    // four rows at 3 to 6.
    for (int i = 3; i <= 7; ++i)
        expected << QStringLiteral("20/23/task/%1").arg(i);
    for (int i = 3; i <= 6; ++i)
        expected << QStringLiteral("23/23/task/%1").arg(i);

    QStringList actual;
    for (int n = 20; n <= 25; ++n) {
        const OperationPaper *paper = paperByNumber(n);
        QVERIFY(paper);
        for (int s = 0; s < 5; ++s) {
            for (Buffer buffer : {Task, Answer}) {
                for (const BufferLine &line : bufferLines(paper->sections[s], buffer != Task)) {
                    // Each text of a multi-text line is tested, so a line with two such texts is
                    // listed twice and fails the comparison.
                    for (const char *text : line.texts) {
                        const QString t = fromUtf8(text);
                        // Empty texts are skipped here; noTextHoldsLineBreaks rejects them
                        // separately.
                        if (!t.isEmpty() && t.back().isSpace())
                            actual << QStringLiteral("%1/%2/%3/%4")
                                          .arg(n)
                                          .arg(21 + s)
                                          .arg(buffer == Task ? QStringLiteral("task") : QStringLiteral("answer"))
                                          .arg(line.index);
                    }
                }
            }
        }
    }
    // Both lists are sorted so that only the keys and their counts matter, not the order of the
    // scan.
    actual.sort();
    expected.sort();
    QCOMPARE(actual, expected);
    // Also fixes how the header ends: a full-width colon followed by a blank.
    QVERIFY(stagedText(20, Basic, Answer, 0).endsWith(fromUtf8("： ")));
}

// Every line in every buffer must have at least one text, and each text must be non-empty, free of
// CR and LF, and free of replacement characters after decoding.
void TestOperationPapers20to25::noTextHoldsLineBreaks()
{
    for (const OperationPaper &paper : operationPapers20to25()) {
        for (int s = 0; s < 5; ++s) {
            for (Buffer buffer : {Task, Answer}) {
                for (const BufferLine &line : bufferLines(paper.sections[s], buffer != Task)) {
                    QVERIFY(line.texts.size() >= 1);
                    for (const char *text : line.texts) {
                        const QString t = fromUtf8(text);
                        // A line break inside a text would break the CRLF assembly whose line
                        // counts assembledTexts checks.
                        QVERIFY2(!t.contains(QLatin1Char('\r')) && !t.contains(QLatin1Char('\n')), text);
                        QVERIFY2(!t.isEmpty(), qPrintable(fromUtf8(paper.label)));
                        // Any replacement character in the decoded text is rejected, so each text
                        // must decode cleanly.
                        QVERIFY2(!t.contains(QChar::ReplacementCharacter), text);
                    }
                }
            }
        }
    }
}

// QTEST_APPLESS_MAIN builds main without an application object. The moc include below is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestOperationPapers20to25)

#include "test_operation_papers_20_25.moc"
