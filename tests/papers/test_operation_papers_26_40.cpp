// Checks the built-in operation sections of mock papers 26 to 40: labels,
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

// Checks, through Qt Test data-driven slots, the fifteen papers that operationPapers26to40
// returns: their labels and exact-label lookup, the folder steps, the staged task and answer lines
// of each of five sections, and the texts those lines carry. The helpers in the anonymous
// namespace find a paper by number through paperLabel and findOperationPaper. They then read one
// staged line or join a whole buffer with newlines, so most checks work on plain QString text.
// Slots that read a paper first use REQUIRE_PAPER, so a missing paper fails with a message instead
// of a null dereference. Section values index a paper's sections array, and Buffer picks task or
// answer lines, with the answer buffer selected by passing true.
enum Section { Basic = 0, Word = 1, Sheet = 2, Show = 3, Net = 4 };
// Task is 0 and Answer is 1. The helpers turn any value other than Task into true when they call
// bufferLines, so an int column from test data can be passed straight through.
enum Buffer { Task = 0, Answer = 1 };

// Builds the label with paperLabel and looks it up in the 26 to 40 bank. The result is null when
// no label matches, which labelsMatchExactly shows happens for 25 and 41.
const OperationPaper *paperByNumber(int number)
{
    // The string_view only borrows the QByteArray's bytes, so the array is kept in a named local
    // that outlives the lookup.
    const QByteArray label = paperLabel(number).toUtf8();
    return findOperationPaper(operationPapers26to40(), std::string_view(label.constData(), size_t(label.size())));
}

// The text of one staged line, or a null string when the line is missing.
QString stagedText(int number, int section, int buffer, int index)
{
    const OperationPaper *paper = paperByNumber(number);
    if (!paper)
        return QString();
    // Callers pass staged indexes. Per joinsTakeExactlyTheStagedLines, these start at 0 only for
    // show task lines and basic answer lines, so index 0 names a line only there.
    return textAt(bufferLines(paper->sections[section], buffer != Task), index);
}

// Appends a newline after each line's text, so a section of three lines gives three
// newline-terminated pieces and a section with no lines gives an empty string. statedFacts and the
// later scans search this joined string, so a fact only has to appear somewhere in the buffer, not
// on a given line.
QString allTexts(const OperationSectionData &section, Buffer buffer)
{
    QString text;
    for (const BufferLine &line : bufferLines(section, buffer != Task))
        text += lineText(line) + QLatin1Char('\n');
    return text;
}

// Gives an empty QString for a missing paper. Callers run REQUIRE_PAPER first, so that path only
// shields against a crash.
QString allTexts(int number, Section section, Buffer buffer)
{
    const OperationPaper *paper = paperByNumber(number);
    return paper ? allTexts(paper->sections[section], buffer) : QString();
}

// Tests for empty first, because at(0) on an empty string is out of range. isBlank decides what
// counts as a blank, and wordAnswerForm uses this to tell continuation lines and later items from
// the opening of a new document.
bool startsWithBlank(const QString &text)
{
    return !text.isEmpty() && isBlank(text.at(0));
}

// The width of a text on screen in half-width cells: CJK characters and
// full-width forms take two.
int cellWidth(const QString &text)
{
    int width = 0;
    for (QChar ch : text)
        width += ch.unicode() >= 0x1100 ? 2 : 1;
    return width;
}

// The column at which each blank-separated cell of a line starts.
QList<int> cellColumns(const QString &line)
{
    // Walks the line once while keeping the display width seen so far. A column is recorded at
    // each change from a space, or from the line start, into a non-space. For "  AB  CD" the
    // result is {2, 6}. With two CJK characters in place of A and B, the second column moves to 8,
    // because each counts two.
    QList<int> columns;
    bool inCell = false;
    int width = 0;
    for (QChar ch : line) {
        // Only U+0020 separates cells. An ideographic space U+3000 counts as cell text of width
        // two, and spreadsheetForm rejects it separately in typed rows.
        const bool blank = ch == QLatin1Char(' ');
        if (!blank && !inCell)
            columns << width;
        inCell = !blank;
        // The width is added after the test, so a recorded column is the width of everything
        // before the cell's first character.
        width += cellWidth(QString(ch));
    }
    return columns;
}

// On failure QVERIFY2 returns from the calling slot. Code after this macro may therefore
// dereference paperByNumber(number) without a null test, but the macro only works inside a test
// function returning void.
#define REQUIRE_PAPER(number) QVERIFY2(paperByNumber(number), "paper missing from the bank")

// assembledLineCounts expects this pair at the very start of an assembled section and never at its
// end, and splits on it to count lines.
const QString crlf = QStringLiteral("\r\n");

} // namespace

// Each slot named X_data supplies rows for the slot X, and Qt Test runs X once per row. Slots
// without a _data partner run once and loop over all fifteen papers themselves.
class TestOperationPapers26to40 : public QObject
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
    void assembledLineCounts_data();
    void assembledLineCounts();
    void quotedLines_data();
    void quotedLines();
    void statedFacts_data();
    void statedFacts();
    void basicOperationForm_data();
    void basicOperationForm();
    void wordTaskForm_data();
    void wordTaskForm();
    void typedTableOfPaper37();
    void wordAnswerForm_data();
    void wordAnswerForm();
    void spreadsheetForm_data();
    void spreadsheetForm();
    void presentationForm_data();
    void presentationForm();
    void browseAndSaveForm_data();
    void browseAndSaveForm();
    void mailForm_data();
    void mailForm();
    void materialFolderCarriesOwnNumber();
    void addressesAreReservedValues();
    void onlyTheAnswerHeaderEndsInABlank();
    void noTextHoldsLineBreaks();
};

// The bank must hold exactly fifteen papers in number order, so papers[i] carries the label for 26
// + i. For example, index 14 must carry paper 40's label.
void TestOperationPapers26to40::labelsInOrder()
{
    const auto papers = operationPapers26to40();
    QCOMPARE(int(papers.size()), 15);
    for (int i = 0; i < 15; ++i)
        QCOMPARE(fromUtf8(papers[size_t(i)].label), paperLabel(26 + i));
}

// Covers both ends of the range, the neighbours just outside it, and near misses a loose match
// could accept: a trailing blank, a zero-padded number, full-width digits and the bare number.
// None of the near misses may find a paper.
void TestOperationPapers26to40::labelsMatchExactly_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("found");
    QTest::newRow("26") << QStringLiteral("第26套") << true;
    QTest::newRow("40") << QStringLiteral("第40套") << true;
    QTest::newRow("25 is in another range") << QStringLiteral("第25套") << false;
    QTest::newRow("41") << QStringLiteral("第41套") << false;
    QTest::newRow("trailing blank") << QStringLiteral("第26套 ") << false;
    QTest::newRow("leading zero") << QStringLiteral("第026套") << false;
    QTest::newRow("full-width digits") << QStringLiteral("第２６套") << false;
    QTest::newRow("number only") << QStringLiteral("26") << false;
}

void TestOperationPapers26to40::labelsMatchExactly()
{
    QFETCH(QString, label);
    QFETCH(bool, found);
    // The row's own text is encoded here instead of using paperLabel, so the lookup sees exactly
    // the bytes under test.
    const QByteArray bytes = label.toUtf8();
    const OperationPaper *paper =
        findOperationPaper(operationPapers26to40(), std::string_view(bytes.constData(), size_t(bytes.size())));
    QCOMPARE(paper != nullptr, found);
    // A found paper's label must come back as the same text that was looked up.
    if (paper)
        QCOMPARE(fromUtf8(paper->label), label);
}

// Each expected step is the verb name, one space and the path with backslash separators. QCOMPARE
// on QStringList compares element by element, so the stored order of the steps is checked too.
void TestOperationPapers26to40::folderSteps_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("steps");

    // In every row, delete and reset name top-level folders while create goes one or two levels
    // below; createsFollowTheirParent checks that shape on its own.
    QTest::newRow("26") << 26 << QStringList{"delete HNMTEW", "reset LSRTU", "create LSRTU\\JGTEW", "reset BTGKSP", "create BTGKSP\\VGHSA", "create BTGKSP\\VGHSA\\MWLQ", "reset VKMQR", "reset SQMWSG", "create SQMWSG\\AMGHU", "create SQMWSG\\AMGHU\\RTUMG"};
    QTest::newRow("27") << 27 << QStringList{"reset SSSQQQ", "reset HNMTEW", "create HNMTEW\\RTYUP", "create HNMTEW\\RTYUP\\KOOP", "reset MKEEP", "reset BXLMQ", "create BXLMQ\\NASDQ", "create BXLMQ\\NASDQ\\UTSEL", "reset SDGKL", "create SDGKL\\WINBJ"};
    QTest::newRow("28") << 28 << QStringList{"reset VCSFKP", "create VCSFKP\\WBJ", "reset FBREQ", "reset TEWP", "create TEWP\\BRVX", "reset PSMR", "create PSMR\\NASD", "reset MING", "create MING\\RQHKL"};
    QTest::newRow("29") << 29 << QStringList{"reset GWKLM", "reset NMTEW", "create NMTEW\\KMWR", "reset LMPN", "reset WKPQ", "create WKPQ\\JEAM", "reset SQAK", "create SQAK\\RQHKL"};
    QTest::newRow("30") << 30 << QStringList{"delete REAMK", "reset KLTY", "create KLTY\\AGML", "reset ZETU", "reset WKLM", "create WKLM\\VMBN", "reset WHBQ", "create WHBQ\\HKL"};
    QTest::newRow("31") << 31 << QStringList{"delete CFBN", "reset GVGV", "reset HOOP", "create HOOP\\TOOL", "create HOOP\\TOOL\\RUPQ", "reset WQPC", "create WQPC\\ARWP", "create WQPC\\ARWP\\TREW", "reset BEEP", "create BEEP\\VQUP", "create BEEP\\VQUP\\PQMA"};
    QTest::newRow("32") << 32 << QStringList{"reset SFTNGH", "reset MOOP", "create MOOP\\RCLA", "create MOOP\\RCLA\\MDOC", "reset BHHQ", "create BHHQ\\VCCP", "reset AZZU", "reset BNNQ", "create BNNQ\\TEVP", "create BNNQ\\VQUP", "create BNNQ\\VQUP\\PQMA"};
    QTest::newRow("33") << 33 << QStringList{"reset SFTNGH", "reset GHSTRE", "create GHSTRE\\RCLA", "create GHSTRE\\JUWP", "reset QVPA", "create QVPA\\BMZP", "reset WGHST", "create WGHST\\FSAQ", "create WGHST\\FSAQ\\XSGF", "create WGHST\\FSAQ\\YYMA"};
    QTest::newRow("34") << 34 << QStringList{"delete SLMTUQ", "reset GHSTRE", "create GHSTRE\\RCLA", "create GHSTRE\\RCLA\\KOOP", "reset QVPA", "create QVPA\\BMZP", "reset WGHST", "create WGHST\\FSAQ", "create WGHST\\FSAQ\\XSGF", "create WGHST\\FSAQ\\YYMA"};
    QTest::newRow("35") << 35 << QStringList{"reset REAMK", "reset KLTY", "create KLTY\\AGML", "create KLTY\\QDF", "reset ZETU", "reset WKLM", "create WKLM\\VMBN", "create WKLM\\SDAT", "reset WHBQ", "create WHBQ\\HKL"};
    QTest::newRow("36") << 36 << QStringList{"reset SFTNGH", "create SFTNGH\\TTTVVV", "reset QWERTU", "create QWERTU\\QWBNMW", "create QWERTU\\QWBNMW\\JKLM", "reset ZOOP", "create ZOOP\\KMMP", "create ZOOP\\PPQ", "reset QASU", "create QASU\\VMBN", "create QASU\\VMBN\\JPPQ", "reset HQQR", "create HQQR\\XZA"};
    QTest::newRow("37") << 37 << QStringList{"delete TUMA", "reset WQPP", "create WQPP\\GRTE", "create WQPP\\QMCH", "reset ZOOP", "create ZOOP\\KMMP", "reset BQAS", "create BQAS\\VMBN", "create BQAS\\VMBN\\JPPQ", "reset EUPA", "create EUPA\\XSFT"};
    QTest::newRow("38") << 38 << QStringList{"reset SFTN", "reset VBRP", "create VBRP\\GRTE", "reset ERAQ", "create ERAQ\\KMMP", "reset SERTU", "create SERTU\\FOSA", "create SERTU\\FOSA\\TWQZ"};
    QTest::newRow("39") << 39 << QStringList{"reset WQMW", "create WQMW\\REEP", "create WQMW\\FFVQ", "reset SRTU", "create SRTU\\HTFS", "reset ERAQ", "create ERAQ\\KMMP", "create ERAQ\\XSDF", "reset SERTU", "create SERTU\\FOSA", "create SERTU\\FOSA\\TWQZ"};
    QTest::newRow("40") << 40 << QStringList{"reset WQMW", "create WQMW\\REEP", "create WQMW\\REEP\\ARSF", "reset SRTU", "create SRTU\\HTFS", "reset WERTU", "create WERTU\\KMMP", "create WERTU\\XSDF", "reset FTNGH", "create FTNGH\\VTUS"};
}

void TestOperationPapers26to40::folderSteps()
{
    QFETCH(int, number);
    QFETCH(QStringList, steps);
    REQUIRE_PAPER(number);
    QStringList actual;
    // verbName must yield the words used in the rows. For example, paper 26's third entry must
    // come from a Create step whose path is LSRTU, a backslash, then JGTEW.
    for (const FolderStep &step : paperByNumber(number)->folders)
        actual.append(verbName(step.verb) + QLatin1Char(' ') + fromUtf8(step.path));
    QCOMPARE(actual, steps);
}

void TestOperationPapers26to40::createsFollowTheirParent()
{
    // Walks each paper's folder steps in order and keeps the set of paths that exist so far. A
    // create is only valid when its parent was reset or created by an earlier step of the same
    // paper.
    for (const OperationPaper &paper : operationPapers26to40()) {
        // The set starts empty for each paper, so folders made by one paper never satisfy another
        // paper's creates.
        QSet<QString> made;
        for (const FolderStep &step : paper.folders) {
            const QString path = fromUtf8(step.path);
            const QString where = fromUtf8(paper.label) + QLatin1Char(' ') + path;
            // A path is one to three upper-case names joined by backslashes. The C++ literal uses
            // four backslashes per separator, which gives an escaped backslash in the pattern.
            QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z]+(\\\\[A-Z]+){0,2}$")).match(path).hasMatch(),
                     qPrintable(where));
            if (step.verb == FolderVerb::Create) {
                // lastIndexOf finds the last separator, so the parent of WQPC\ARWP\TREW in paper
                // 31 is WQPC\ARWP, which an earlier step must have made. With no separator,
                // lastIndexOf returns -1 and left(-1) yields the whole path; the separator test on
                // the next line rejects that case.
                const QString parent = path.left(path.lastIndexOf(QLatin1Char('\\')));
                QVERIFY2(path.contains(QLatin1Char('\\')) && made.contains(parent), qPrintable(where));
            } else {
                QVERIFY2(!path.contains(QLatin1Char('\\')), qPrintable(where));  // resets and deletes sit at the top
            }
            // Deleted folders are never added, so a later create under a deleted name fails; a
            // reset counts as making its folder.
            if (step.verb != FolderVerb::Delete)
                made.insert(path);
        }
    }
}

// Builds one row per paper and section, 75 in all, from a compact table. The basic and show
// sections use the same ranges on every paper, while the word, sheet and net ranges come from the
// per-paper counts.
void TestOperationPapers26to40::sectionLayout_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("taskFrom");
    QTest::addColumn<int>("taskTo");
    QTest::addColumn<int>("answerFrom");
    QTest::addColumn<int>("answerTo");
    QTest::addColumn<QList<int>>("answerTextCounts");  // per answer line; empty: one text each

    // wordTasks, sheetTasks and netTasks are the last task indexes, and wordAnswers and netAnswers
    // the last answer indexes; every such range starts at 1 in the rows below.
    struct Paper {
        int number;
        int wordTasks, wordAnswers, sheetTasks, netTasks, netAnswers;
        QList<int> sheetTexts;  // texts per spreadsheet answer line, empty: one each
        QList<int> wordTexts;   // texts per word-processing answer line, empty: one each
    };
    // Paper 39 has fourteen word answer lines of one text each, except the second, which holds
    // three. The size 14 must equal that paper's wordAnswers, or the count lists cannot compare
    // equal.
    QList<int> word39(14, 1);
    word39[1] = 3;
    const QList<Paper> papers = {
        {26, 7, 11, 2, 7, 2, {}, {}},     {27, 7, 16, 7, 7, 3, {}, {}},    {28, 7, 15, 2, 1, 2, {}, {}},
        {29, 7, 13, 2, 1, 3, {4, 1}, {}}, {30, 7, 15, 2, 7, 3, {}, {}},    {31, 7, 14, 2, 1, 3, {5, 2}, {}},
        {32, 7, 18, 2, 7, 3, {}, {}},     {33, 7, 12, 2, 1, 3, {4, 4}, {}}, {34, 7, 13, 2, 1, 3, {}, {}},
        {35, 7, 14, 2, 1, 3, {}, {}},     {36, 7, 11, 2, 6, 3, {4, 4}, {}}, {37, 19, 12, 7, 1, 2, {}, {}},
        {38, 7, 13, 7, 7, 3, {}, {}},     {39, 7, 14, 2, 1, 3, {}, word39}, {40, 7, 16, 10, 6, 3, {}, {}},
    };
    for (const Paper &p : papers) {
        // Sheet answers end at 2 when the sheet task ends at 2, and at 3 otherwise. For example,
        // paper 26 with two task lines gets answers 1 to 2, and paper 37 with seven gets answers 1
        // to 3.
        const int sheetAnswers = p.sheetTasks == 2 ? 2 : 3;
        // Basic tasks run from 1 to 5 and basic answers from 0 to 5; answer 0 is the header that
        // quotedLines checks.
        QTest::addRow("%d basic", p.number) << p.number << int(Basic) << 1 << 5 << 0 << 5 << QList<int>();
        QTest::addRow("%d word", p.number) << p.number << int(Word) << 1 << p.wordTasks << 1 << p.wordAnswers << p.wordTexts;
        QTest::addRow("%d sheet", p.number) << p.number << int(Sheet) << 1 << p.sheetTasks << 1 << sheetAnswers
                                            << p.sheetTexts;
        // Show tasks start at 0 and show answers at 1, which matches the rule in
        // joinsTakeExactlyTheStagedLines.
        QTest::addRow("%d show", p.number) << p.number << int(Show) << 0 << 2 << 1 << 2 << QList<int>();
        QTest::addRow("%d net", p.number) << p.number << int(Net) << 1 << p.netTasks << 1 << p.netAnswers << QList<int>();
    }
}

void TestOperationPapers26to40::sectionLayout()
{
    QFETCH(int, number);
    QFETCH(int, section);
    QFETCH(int, taskFrom);
    QFETCH(int, taskTo);
    QFETCH(int, answerFrom);
    QFETCH(int, answerTo);
    QFETCH(QList<int>, answerTextCounts);
    REQUIRE_PAPER(number);

    const OperationSectionData &data = paperByNumber(number)->sections[section];
    // The staged indexes must form exactly the contiguous range, with no gap or duplicate, and the
    // stored bounds must agree with it, so the join range and the staged lines cannot drift apart.
    QCOMPARE(indexesOf(data.taskLines), indexRange(taskFrom, taskTo));
    QCOMPARE(data.taskFrom, taskFrom);
    QCOMPARE(data.taskTo, taskTo);
    QCOMPARE(indexesOf(data.answerLines), indexRange(answerFrom, answerTo));
    QCOMPARE(data.answerFrom, answerFrom);
    QCOMPARE(data.answerTo, answerTo);

    // Task lines always hold a single text; only answer lines may be split into several.
    for (const BufferLine &line : data.taskLines)
        QCOMPARE(int(line.texts.size()), 1);
    QList<int> counts;
    for (const BufferLine &line : data.answerLines)
        counts.append(int(line.texts.size()));
    // An empty expectation means one text per answer line. It is widened to the actual number of
    // lines, so a wrong line count is reported by the index test above, not here.
    if (answerTextCounts.isEmpty())
        answerTextCounts = QList<int>(counts.size(), 1);
    QCOMPARE(counts, answerTextCounts);
}

// Applies the range tests to every section of every paper without a data table, and adds the
// bounds that all sections share.
void TestOperationPapers26to40::joinsTakeExactlyTheStagedLines()
{
    for (const OperationPaper &paper : operationPapers26to40()) {
        for (int s = 0; s < 5; ++s) {
            const OperationSectionData &data = paper.sections[s];
            // Failure messages number sections 21 to 25, which is the section index plus 21.
            const QString where = fromUtf8(paper.label) + QStringLiteral(" section %1").arg(21 + s);
            QVERIFY2(indexesOf(data.taskLines) == indexRange(data.taskFrom, data.taskTo), qPrintable(where));
            QVERIFY2(indexesOf(data.answerLines) == indexRange(data.answerFrom, data.answerTo), qPrintable(where));
            // this range stays within task lines 0 to 19 and answer lines 0 to 18
            QVERIFY2(data.taskTo <= 19 && data.answerTo <= 18, qPrintable(where));
            // Comparing two booleans with == makes both directions required: the show section must
            // start its tasks at 0, and every other section must start at 1.
            QVERIFY2((data.taskFrom == 0) == (s == Show) && data.taskFrom <= 1, qPrintable(where));
            // Likewise, only the basic section starts its answers at 0; all others start at 1.
            QVERIFY2((data.answerFrom == 0) == (s == Basic) && data.answerFrom <= 1, qPrintable(where));
        }
    }
}

// The number of lines a learner sees in a finished section text.
void TestOperationPapers26to40::assembledLineCounts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("taskLines");
    QTest::addColumn<int>("answerLines");

    // The counts match the total number of texts rather than staged lines. Basic answers give 6
    // for indexes 0 to 5; paper 29's sheet answers split {4, 1} give 5; paper 31's {5, 2} give 7;
    // paper 39's fourteen word lines, one of them with three texts, give 16.
    QTest::newRow("26 basic") << 26 << int(Basic) << 5 << 6;
    QTest::newRow("26 net") << 26 << int(Net) << 7 << 2;
    QTest::newRow("29 sheet") << 29 << int(Sheet) << 2 << 5;
    QTest::newRow("31 sheet") << 31 << int(Sheet) << 2 << 7;
    QTest::newRow("33 sheet") << 33 << int(Sheet) << 2 << 8;
    QTest::newRow("33 net") << 33 << int(Net) << 1 << 3;
    QTest::newRow("36 sheet") << 36 << int(Sheet) << 2 << 8;
    QTest::newRow("36 net") << 36 << int(Net) << 6 << 3;
    QTest::newRow("37 word") << 37 << int(Word) << 19 << 12;
    QTest::newRow("37 sheet") << 37 << int(Sheet) << 7 << 3;
    QTest::newRow("39 word") << 39 << int(Word) << 7 << 16;
    QTest::newRow("40 sheet") << 40 << int(Sheet) << 10 << 3;
    QTest::newRow("40 net") << 40 << int(Net) << 6 << 3;
    // Every show section assembles to three task lines and two answer lines, for the task range 0
    // to 2 and the answer range 1 to 2.
    for (int n = 26; n <= 40; ++n)
        QTest::addRow("%d show", n) << n << int(Show) << 3 << 2;
}

void TestOperationPapers26to40::assembledLineCounts()
{
    QFETCH(int, number);
    QFETCH(int, section);
    QFETCH(int, taskLines);
    QFETCH(int, answerLines);
    REQUIRE_PAPER(number);
    for (Buffer buffer : {Task, Answer}) {
        const QString text = sectionText(paperByNumber(number)->sections[section], buffer != Task);
        // The text must open with a break and not end with one. Splitting what follows the first
        // two characters on CRLF then yields one entry per line, whereas a trailing break would
        // add an empty entry.
        QVERIFY(text.startsWith(crlf));
        QVERIFY(!text.endsWith(crlf));
        QCOMPARE(int(text.mid(2).split(crlf).size()), buffer == Task ? taskLines : answerLines);
    }
}

void TestOperationPapers26to40::quotedLines_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("buffer");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    const QString mailOpening = fromUtf8("（1）启动Outlook 2010后，单击“开始”选项卡中的“新建电子邮件”按钮，出现撰写新邮件窗口。"
                                         "窗口上半部为信头，下半部为信体。");
    // For each paper these rows cover four fixed lines: the basic answer header at index 0, which
    // keeps one trailing blank; the presentation opening at show task index 0; and the two
    // document openings at word task indexes 1 and 5. Each of these lines carries the paper's own
    // number in its material folder name.
    for (int n = 26; n <= 40; ++n) {
        QTest::addRow("%d basic answer header", n) << n << int(Basic) << int(Answer) << 0 << fromUtf8("基本操作题答案： ");
        QTest::addRow("%d presentation opening", n)
            << n << int(Show) << int(Task) << 0
            << QStringLiteral("打开考生文件夹（素材/第%1套）下的演示文稿yswg1，按下列要求完成对此文稿的修饰并保存。").arg(n);
        QTest::addRow("%d first document", n)
            << n << int(Word) << int(Task) << 1
            << QStringLiteral("1、在考生文件夹（素材/第%1套）下打开文档WD1.DOCX，按照要求完成下列操作。").arg(n);
        QTest::addRow("%d second document", n)
            << n << int(Word) << int(Task) << 5
            << (n == 37 ? fromUtf8("2、在考生文件夹（上机源文件第37套）下打开文档WD2.DOCX，按照要求完成下列操作。")
                        : QStringLiteral("2、在考生文件夹（素材/第%1套）下打开文档WD2.DOCX，按照要求完成下列操作。").arg(n));
    }
    // the e-mail papers: fixed second line, the answer's opening line, the note
    const QString n1 = fromUtf8("【注意】 “格式”菜单中的“编码”命令中用“简体中文（GB2312）”项。");
    // n1 to n4 differ only in whether a blank follows the note marker, whether a second sentence
    // follows, and whether that sentence ends with a full stop. Each paper's note is therefore
    // compared exactly.
    const QString n2 = fromUtf8("【注意】 “格式”菜单中的“编码”命令中用“简体中文（GB2312）”项。邮件发送格式为“多信息文本（HTML）”。");
    const QString n3 = fromUtf8("【注意】“格式”菜单中的“编码”命令中用“简体中文（GB2312）”项。邮件发送格式为“多信息文本（HTML）”");
    const QString n4 = fromUtf8("【注意】“格式”菜单中的“编码”命令中用“简体中文（GB2312）”项。");
    // These are the mail papers. Papers 36 and 40 have no copy line (see mailForm_data), so their
    // note sits at task index 6 instead of 7.
    const QList<std::pair<int, QString>> notes = {{26, n1}, {27, n2}, {30, n1}, {32, n1},
                                                  {36, n3}, {38, n4}, {40, n4}};
    for (const auto &[n, note] : notes) {
        const int last = (n == 36 || n == 40) ? 6 : 7;
        QTest::addRow("%d mail fixed line", n) << n << int(Net) << int(Task) << 2 << fromUtf8("具体内容如下：");
        QTest::addRow("%d mail note", n) << n << int(Net) << int(Task) << last << note;
        QTest::addRow("%d mail answer opening", n) << n << int(Net) << int(Answer) << 1 << mailOpening;
        // Where a copy line exists at index 4, it must hold only its marker. Paper 32 is left out
        // because its copy line carries an address.
        if (last == 7 && n != 32)
            QTest::addRow("%d empty copy line", n) << n << int(Net) << int(Task) << 4 << fromUtf8("【抄送】");
    }
    QTest::newRow("33 mail answer opening") << 33 << int(Net) << int(Answer) << 1 << mailOpening;

    // Paper 26 has a copy line, so its subject and body sit at indexes 5 and 6.
    QTest::newRow("26 mail task") << 26 << int(Net) << int(Task) << 1
                                  << fromUtf8("向老同学发一个E-mail,邀请他来参加母校30周年校庆。");
    QTest::newRow("26 mail subject") << 26 << int(Net) << int(Task) << 5 << fromUtf8("【主题】参加30周年校庆");
    QTest::newRow("26 mail body") << 26 << int(Net) << int(Task) << 6
                                  << fromUtf8("【邮件内容】今年12月26日是母校30周年校庆，邀请你来母校共同庆祝。");

    // Paper 37 puts its table item at word task index 6. Its sheet task holds item 1 at index 1
    // and item 3 at index 7, with typed rows and item 2 between them.
    QTest::newRow("37 table item") << 37 << int(Word) << int(Task) << 6
                                   << fromUtf8("　　（1）制作一个5行4列的表格，并在表格中输入如下内容：");
    QTest::newRow("37 sheet item 1")
        << 37 << int(Sheet) << int(Task) << 1
        << fromUtf8("（1）在考生文件夹（素材/第37套）下打开EX1.XLSX文件，以下为若干个国家的教育开支与国民生产总值的数据，"
                    "建立数据表（存放在A1：D4的区域内）并计算在国民生产总值中的教育开支“所占比例”（保留小数点后面两位），"
                    "其计算公式是：所占比例%=教育开支/国民生产总值×100，数据表保存在工作表Sheet1 中。");
    QTest::newRow("37 sheet item 3") << 37 << int(Sheet) << int(Task) << 7
                                     << fromUtf8("（3）将Sheet1更名为“教育开支比较表”。");

    QTest::newRow("40 mail task")
        << 40 << int(Net) << int(Task) << 1
        << fromUtf8("同时向下列两个E-mail地址发送一个电子邮件（注：不准用抄送），并将考生文件夹下的WD1.DOCX作为附件一起发出。");
    // Paper 40 has no copy line, so its subject comes directly after the recipients at index 4.
    QTest::newRow("40 mail subject") << 40 << int(Net) << int(Task) << 4 << fromUtf8("【主题】一篇WORD文件");
}

void TestOperationPapers26to40::quotedLines()
{
    QFETCH(int, number);
    QFETCH(int, section);
    QFETCH(int, buffer);
    QFETCH(int, index);
    QFETCH(QString, expected);
    REQUIRE_PAPER(number);
    const QString actual = stagedText(number, section, buffer, index);
    // A null result means the line was not found, and is reported as such instead of as a mismatch
    // against an empty text.
    QVERIFY2(!actual.isNull(), "line missing");
    QCOMPARE(actual.toUtf8(), expected.toUtf8());
}

// Facts from a paper's subjects that its lines must carry.
void TestOperationPapers26to40::statedFacts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("buffer");
    QTest::addColumn<QStringList>("words");

    // The row name takes names[section], so the order of names must follow the Section values 0 to
    // 4. For example, paper 26's word task row is named "26 word task".
    auto add = [](int number, Section section, Buffer buffer, const QStringList &words) {
        const char *names[] = {"basic", "word", "sheet", "show", "net"};
        QTest::addRow("%d %s %s", number, names[section], buffer == Task ? "task" : "answer")
            << number << int(section) << int(buffer) << words;
    };
    // Each list holds substrings that must appear somewhere in the joined buffer. Their order and
    // line do not matter, and a buffer with no row, like most basic sections, is not checked.
    add(26, Word, Task, {"三号", "红色", "波浪下划线", "首行缩进", "1.5倍行距", "段前", "16.5字符", "分隔线", "9行3列", "降序", "1磅红色"});
    add(26, Word, Answer, {"全部替换", "文本转换成表格", "降序", "16.5字符", "分隔线", "1磅"});
    add(26, Sheet, Task, {"经销部门", "降序", "季度", "升序", "前10"});
    add(26, Show, Task, {"标题幻灯片", "加粗", "倾斜", "66磅", "标题和内容", "飞入", "自底部", "波形", "随机线条"});
    add(26, Show, Answer, {"66", "飞入", "自底部", "波形", "随机线条", "全部应用"});
    add(27, Basic, Task, {"隐藏", "复制一份"});
    add(27, Word, Task, {"二号", "蓝色", "阴影", "第二段移至第三段之后", "左、右各缩进", "段前", "首字下沉2行", "0.2厘米", "●", "3行4列", "斜线", "拆分", "合并", "红色双实线", "黄色底纹"});
    add(27, Word, Answer, {"全部替换", "剪切", "首字下沉", "0.2厘米", "●", "斜下框线", "拆分单元格", "合并单元格", "双实线", "黄色"});
    add(27, Sheet, Task, {"A1：C4", "折线图", "A6：F20", "Sheet1"});
    add(27, Sheet, Answer, {"A1：C4", "折线图", "A6：F20"});
    add(27, Show, Task, {"加粗", "48磅", "浮入", "版式", "暗香扑面", "向下覆盖"});
    add(27, Show, Answer, {"48", "浮入", "暗香扑面", "覆盖", "全部应用"});
    add(27, Net, Answer, {"3G.txt", "附件", "简体中文（GB2312）", "HTML", "发送"});
    add(28, Basic, Answer, {"可以存档"});
    add(28, Word, Task, {"三号", "红色", "空心", "波浪下划线", "黄色底纹", "首行缩进", "1.1倍", "上标", "两栏", "15.5字符", "页眉", "平均", "3厘米", "0.6厘米", "蓝色双实线"});
    add(28, Word, Answer, {"全部替换", "无填充", "上标", "多倍行距", "15.5字符", "页眉", "=AVERAGE(ABOVE)", "双实线"});
    add(28, Sheet, Task, {"A1：D1", "数量×单价", "总计", "棱锥图", "A8：F18"});
    // Formulas in answer rows must match exactly, including the ASCII colon and dollar signs of
    // absolute references, while task ranges such as A1：D1 use the full-width colon.
    add(28, Sheet, Answer, {"=B3*C3", "=SUM(D3:D5)", "棱锥图", "A8：F18", "设备销售情况表"});
    add(28, Show, Task, {"副标题", "飞入", "自右侧", "版式", "仅标题", "跋涉", "横向棋盘式"});
    add(28, Show, Answer, {"飞入", "自右侧", "仅标题", "跋涉", "棋盘"});
    add(29, Basic, Task, {"隐藏", "HILL"});
    add(29, Word, Task, {"二号", "蓝色", "空心", "加粗", "加宽4磅", "黄色底纹", "1.4倍", "红色波浪下划线", "16.5字符", "分隔线", "合计", "双实线"});
    add(29, Word, Answer, {"4磅", "多倍行距", "全部替换", "16.5字符", "=SUM(LEFT)", "双实线"});
    add(29, Sheet, Task, {"A1：F1", "RANK", "升序", "古典1", "A2：F10", "簇状条形图", "不显示图例", "40", "A12：D26"});
    add(29, Sheet, Answer, {"=RANK(E3,$E$3:$E$10,1)", "古典1", "簇状条形图", "40", "A12：D26"});
    add(29, Show, Task, {"标题幻灯片", "48磅", "红色255、绿色0、蓝色0", "加粗", "红色0、绿色0、蓝色255", "麦浪滚滚", "水平", "溶解", "弹跳"});
    add(29, Show, Answer, {"255", "麦浪滚滚", "溶解", "弹跳"});
    add(30, Basic, Task, {"隐藏", "WWRI", "快捷方式"});
    add(30, Word, Task, {"三号", "红色", "阴影", "段后间距为2.5行", "段前", "着重号", "2.8厘米", "页眉", "右对齐", "删除表格第3行", "古典型1", "升序"});
    add(30, Word, Answer, {"阴影", "2.5行", "着重号", "2.8厘米", "页眉", "删除行", "古典型1", "升序"});
    add(30, Sheet, Task, {"A1：F1", "合计", "带数据标记的折线图", "A2：E5", "A7：E18"});
    add(30, Sheet, Answer, {"=SUM(B3:E3)", "带数据标记的折线图", "A7：E18"});
    add(30, Show, Task, {"第三张", "标题幻灯片", "48磅", "红色255、绿色0、蓝色0", "第一张", "雨后初晴", "淡出"});
    add(30, Show, Answer, {"48", "255", "雨后初晴", "淡出"});
    add(31, Basic, Task, {"只读", "隐藏", "MJJ.TXT", "MYY.TXT"});
    add(31, Word, Task, {"小二号", "蓝色", "空心", "波浪下划线", "加宽3磅", "首行缩进", "1.5倍行距", "首字下沉2行", "0.1厘米", "3.1厘米", "页码", "6行4列", "双实线", "基本工资", "降序"});
    add(31, Word, Answer, {"3磅", "首字下沉", "0.1厘米", "3.1厘米", "页码", "双实线", "降序"});
    add(31, Sheet, Task, {"A1：I1", "I3", "百分比", "两位", "RANK", "蓝色", "5个", "分离型三维饼图", "左侧", "A7：F17"});
    add(31, Sheet, Answer, {"=SUM(B3:H3)", "=B3/$I$3", "=RANK(B3,$B$3:$H$3)", "条件格式", "分离型三维饼图", "A7：F17"});
    add(31, Show, Task, {"加粗", "48磅", "版式", "第三张", "羊皮纸", "劈裂", "闪光"});
    add(31, Show, Answer, {"48", "羊皮纸", "劈裂", "闪光"});
    add(32, Basic, Task, {"MYWJJ.TXT", "MYPPQ.DOC", "隐藏"});
    add(32, Word, Task, {"三号", "红色", "阴影", "加粗", "黄色底纹", "1.1倍", "着重号", "16.5字符", "分隔线", "页码", "6行5列", "第1行第5列", "合并", "1磅", "灰色-25%"});
    add(32, Word, Answer, {"着重号", "多倍行距", "16.5字符", "合并单元格", "=SUM(LEFT)", "1磅", "深色25%"});
    add(32, Sheet, Task, {"A1：D1", "增长比例", "簇状圆锥图", "A7：F18"});
    add(32, Sheet, Answer, {"=(C3-B3)/B3", "圆锥图", "A7：F18"});
    add(32, Show, Task, {"星河软件公司", "加粗", "54磅", "标题和内容", "系列", "飞入", "自底部", "跋涉", "随机线条"});
    add(32, Show, Answer, {"54", "飞入", "自底部", "跋涉", "随机线条"});
    add(33, Basic, Task, {"隐藏", "桌面", "快捷方式"});
    add(33, Word, Task, {"小二号", "红色", "加粗", "蓝色底纹", "段后间距为2行", "2倍行距", "段前", "两栏", "15.5字符", "4行4列", "平均成绩", "英语", "降序"});
    add(33, Word, Answer, {"全部替换", "2倍行距", "15.5字符", "=AVERAGE(LEFT)", "降序"});
    add(33, Sheet, Task, {"A1：E1", "F3", "COUNTIF", "G5：G7", "会计2", "F4：G7", "簇状柱形图", "不显示图例", "浅紫色", "A14：E24"});
    add(33, Sheet, Answer, {"=AVERAGE(D3:D12)", "=COUNTIF($C$3:$C$12,F5)", "会计2", "簇状柱形图", "浅紫色", "A14：E24"});
    add(33, Show, Task, {"第二张", "标题", "版式", "飞入", "自右下部", "波形", "向下推进"});
    add(33, Show, Answer, {"飞入", "自右下部", "波形", "推进"});
    // These addresses use example.com, which addressesAreReservedValues requires of every host in
    // the bank.
    add(33, Net, Task, {"通知", "zhanghua@example.com", "lili@example.com"});
    add(33, Net, Answer, {"通知", "zhanghua@example.com", "lili@example.com", "发送"});
    add(34, Basic, Task, {"只读"});
    add(34, Word, Task, {"二号", "红色", "空心", "加宽2磅", "中文", "英文", "悬挂缩进", "段前", "脚注", "16开", "3厘米", "平均成绩", "红色双实线"});
    add(34, Word, Answer, {"2磅", "悬挂缩进", "插入脚注", "16开", "3厘米", "=AVERAGE(LEFT)", "双实线"});
    add(34, Sheet, Task, {"A1：E1", "合计", "带数据标记的折线图", "行", "A2：E5", "A7：E18"});
    add(34, Sheet, Answer, {"=SUM(B3:B5)", "带数据标记的折线图", "切换行/列", "A7：E18"});
    add(34, Show, Task, {"仅标题", "54磅", "红色255、绿色0、蓝色0", "第一张", "第三张", "版式", "跋涉"});
    add(34, Show, Answer, {"仅标题", "54", "255", "跋涉"});
    add(35, Basic, Task, {"NWQMWN", "QWERTU"});
    add(35, Word, Task, {"三号", "红色", "加粗", "蓝色方框", "段后间距为1行", "固定值18磅", "两栏", "15.5字符", "删除表格的第3列", "三个空行", "自动设置", "蓝色", "浅绿色底纹"});
    add(35, Word, Answer, {"方框", "固定值", "18磅", "15.5字符", "删除列", "指定高度", "浅绿色"});
    add(35, Sheet, Task, {"A1：C1", "总计", "所占比例", "百分比", "分离型圆环图", "A8：E18"});
    add(35, Sheet, Answer, {"=SUM(B3:B6)", "=B3/$B$7", "分离型圆环图", "百分比", "A8：E18"});
    add(35, Show, Task, {"版式", "百叶窗", "心如止水", "垂直", "星河软件公司", "缩放"});
    add(35, Show, Answer, {"百叶窗", "心如止水", "缩放"});
    add(36, Basic, Task, {"HNWQMW", "QHTA", "隐藏"});
    add(36, Word, Task, {"二号", "空心", "蓝色", "加粗", "波浪下划线", "12磅", "首字下沉2行", "0.2厘米", "段前", "16.5字符", "隶书", "小计"});
    add(36, Word, Answer, {"全部替换", "首字下沉", "0.2厘米", "16.5字符", "隶书", "=SUM(ABOVE)"});
    add(36, Sheet, Task, {"A1：F1", "两位", "COUNTIF", "SUMIF", "85", "黄色", "簇状圆锥图", "不显示图例", "浅绿色", "A14：F26"});
    add(36, Sheet, Answer, {"=AVERAGE(D3:E3)", "COUNTIF(", "SUMIF(", "条件格式", "背景墙", "A14：F26"});
    add(36, Show, Task, {"加粗", "红色255、绿色0、蓝色0", "缩放", "第二张", "红日西斜", "垂直", "切出"});
    add(36, Show, Answer, {"255", "缩放", "红日西斜", "切出"});
    add(37, Basic, Task, {"TUMA", "GHRP", "KLM.TXT"});
    add(37, Word, Task, {"三号", "红色", "加粗", "黄色阴影边框", "段后间距为1.5行", "中文", "英文", "1.5倍行距", "合并为一段", "两栏", "16字符", "水平居中", "合计", "2厘米", "一系", "降序"});
    add(37, Word, Answer, {"阴影", "1.5行", "Arial", "1.5倍行距", "16字符", "插入表格", "=SUM(LEFT)", "2厘米", "降序"});
    add(37, Sheet, Task, {"A1：D4", "簇状圆柱图", "轴标题", "A6：F16"});
    add(37, Sheet, Answer, {"=C2/B2*100", "簇状圆柱图", "坐标轴标题", "A6：F16"});
    add(37, Show, Task, {"最后一张", "第一张", "副标题", "宋体", "加粗", "倾斜", "44磅", "版式", "跋涉", "涟漪", "飞入", "自右侧"});
    add(37, Show, Answer, {"44", "跋涉", "涟漪", "飞入", "自右侧"});
    add(38, Basic, Task, {"详细信息", "大图标", "ERTU", "隐藏"});
    add(38, Basic, Answer, {"详细信息", "大图标"});
    add(38, Word, Task, {"二号", "蓝色", "空心", "中文字体", "英文字体", "加粗", "黄色底纹", "1.5行", "1.4倍", "首字下沉2行", "0.1厘米", "编号", "5行4列", "单价×数量", "降序"});
    add(38, Word, Answer, {"中文字体", "西文字体", "无填充", "1.4", "首字下沉", "0.1厘米", "编号", "=B2*C2", "降序"});
    add(38, Sheet, Task, {"A1：D4", "三维簇状柱形图", "A6：E16", "Sheet1"});
    add(38, Sheet, Answer, {"三维簇状柱形图", "A6：E16"});
    add(38, Show, Task, {"版式", "飞入", "自右侧", "仅标题", "加粗", "54磅", "波形", "棋盘"});
    add(38, Show, Answer, {"飞入", "自右侧", "仅标题", "54", "波形", "棋盘"});
    add(39, Basic, Task, {"小图标", "GGHL"});
    add(39, Word, Task, {"黑体", "红色", "小二号", "加宽2磅", "中文", "英文", "段前", "首字下沉2行", "0.1厘米", "编号", "平均值", "楷体", "3厘米", "蓝色双实线", "红色底纹"});
    add(39, Word, Answer, {"全部替换", "2磅", "首字下沉", "0.1厘米", "编号", "=AVERAGE(ABOVE)", "3厘米", "双实线", "红色"});
    add(39, Sheet, Task, {"A1：C1", "总计", "所占比例", "两位", "簇状柱形图", "A7：D18"});
    add(39, Sheet, Answer, {"=SUM(B3:B5)", "=B3/$B$6", "簇状柱形图", "A7：D18", "员工学历情况表"});
    add(39, Show, Task, {"标题幻灯片", "宋体", "60磅", "楷体", "36磅", "旋转", "螺旋飞入"});
    add(39, Show, Answer, {"60", "36", "旋转", "螺旋飞入"});
    add(40, Basic, Task, {"FFTQ", "隐藏", "快捷方式"});
    add(40, Word, Task, {"二号", "红色", "阴影", "单下划线", "蓝色底纹", "第二段移至第一段之前", "合并为一段", "悬挂缩进", "2倍行距", "16开", "3厘米", "页码", "“3”", "脚注", "降序", "0.75磅蓝色"});
    add(40, Word, Answer, {"阴影", "剪切", "悬挂缩进", "2倍行距", "16开", "起始页码", "插入脚注", "降序", "0.75磅"});
    add(40, Sheet, Task, {"A1：E7", "盘高-盘低-收盘图", "A9：F19", "Sheet1"});
    add(40, Sheet, Answer, {"股价图", "盘高-盘低-收盘图", "A9：F19"});
    add(40, Show, Task, {"第三张", "标题和竖排文字", "第二张", "弹跳", "百叶窗", "再生纸"});
    add(40, Show, Answer, {"标题和竖排文字", "弹跳", "百叶窗", "再生纸"});
}

void TestOperationPapers26to40::statedFacts()
{
    QFETCH(int, number);
    QFETCH(int, section);
    QFETCH(int, buffer);
    QFETCH(QStringList, words);
    REQUIRE_PAPER(number);
    const QString text = allTexts(number, Section(section), Buffer(buffer));
    // The first missing word fails the row, with the word itself as the message.
    for (const QString &word : words)
        QVERIFY2(text.contains(word), qPrintable(word));
}

void TestOperationPapers26to40::basicOperationForm_data()
{
    QTest::addColumn<int>("number");
    for (int n = 26; n <= 40; ++n)
        QTest::addRow("%d", n) << n;
}

// Five numbered tasks on the paper's folders; five numbered answers that walk
// to the same names below the examinee folder.
void TestOperationPapers26to40::basicOperationForm()
{
    QFETCH(int, number);
    REQUIRE_PAPER(number);
    const OperationPaper *paper = paperByNumber(number);
    // Matches names of upper-case letters and digits, at least two characters long, with an
    // optional upper-case extension, such as MYWJJ.TXT in paper 32. Single capital letters are not
    // taken as names.
    const QRegularExpression name(QStringLiteral("[A-Z][A-Z0-9]+(?:\\.[A-Z]+)?"));
    QString tasks;
    for (int i = 1; i <= 5; ++i) {
        const QString task = stagedText(number, Basic, Task, i);
        const QString answer = stagedText(number, Basic, Answer, i);
        // Tasks are numbered with a full stop and answers with an ideographic comma. A task must
        // name the examinee folder and contain no slash, and an answer must contain the fixed
        // drive and examinee path.
        QVERIFY2(task.startsWith(QStringLiteral("%1.").arg(i)) && task.contains(fromUtf8("考生文件夹")), qPrintable(task));
        QVERIFY2(!task.contains(QLatin1Char('/')), qPrintable(task));
        QVERIFY2(answer.startsWith(QStringLiteral("%1、").arg(i)), qPrintable(answer));
        QVERIFY2(answer.contains(fromUtf8("C盘－WEXAM-15010001")), qPrintable(answer));
        // Every name found in task i must also appear in answer i, so an answer that walks to a
        // different folder or file fails, naming the item number and the name.
        auto it = name.globalMatch(task);
        while (it.hasNext()) {
            const QString word = it.next().captured();
            QVERIFY2(answer.contains(word), qPrintable(QStringLiteral("%1: %2").arg(i).arg(word)));
        }
        // The tasks are joined so the folder test below can search all five at once.
        tasks += task;
    }
    // every folder the paper resets or deletes is one the tasks work on
    for (const FolderStep &step : paper->folders) {
        // Creates are skipped because their sub-folder paths need not appear in the tasks. For
        // paper 26 the test requires HNMTEW, LSRTU, BTGKSP, VKMQR and SQMWSG to appear in some
        // task.
        if (step.verb != FolderVerb::Create)
            QVERIFY2(tasks.contains(fromUtf8(step.path)), step.path);
    }
}

void TestOperationPapers26to40::wordTaskForm_data()
{
    QTest::addColumn<int>("number");
    for (int n = 26; n <= 40; ++n)
        QTest::addRow("%d", n) << n;
}

// The two documents' items with their stated indents.
void TestOperationPapers26to40::wordTaskForm()
{
    QFETCH(int, number);
    REQUIRE_PAPER(number);
    // U+3000 is the ideographic space. Items (1) and (2) of the first document start with it
    // followed by one ASCII blank, while item (3) starts with three ASCII blanks.
    const QString ideo = QString(QChar(0x3000));
    QCOMPARE(stagedText(number, Word, Task, 2).left(4), ideo + QStringLiteral(" （1"));
    QCOMPARE(stagedText(number, Word, Task, 3).left(4), ideo + QStringLiteral(" （2"));
    QCOMPARE(stagedText(number, Word, Task, 4).left(5), QStringLiteral("   （3"));
    // Paper 37's typed table sits inside the second document's items, which pushes items (2) and
    // (3) down to indexes 18 and 19. Those items start with the ideographic space alone.
    if (number == 37) {
        QCOMPARE(stagedText(number, Word, Task, 18).left(3), ideo + QStringLiteral("（2"));
        QCOMPARE(stagedText(number, Word, Task, 19).left(3), ideo + QStringLiteral("（3"));
        return;
    }
    // Only paper 40 adds an ASCII blank after the ideographic space. Its lead is then two
    // characters long, and the compared prefix is four.
    const QString lead = number == 40 ? ideo + QLatin1Char(' ') : ideo;
    QCOMPARE(stagedText(number, Word, Task, 6).left(lead.size() + 2), lead + QStringLiteral("（1"));
    QCOMPARE(stagedText(number, Word, Task, 7).left(lead.size() + 2), lead + QStringLiteral("（2"));
    for (int i = 6; i <= 7; ++i)
        QVERIFY(!isBlank(stagedText(number, Word, Task, i).at(lead.size())));
}

// Paper 37 types a 5 by 4 table: a rule of dashes, then the heading row and four
// rows, each followed by a rule of hyphens; the cells line up under the heading.
void TestOperationPapers26to40::typedTableOfPaper37()
{
    REQUIRE_PAPER(37);
    const QString ideo = QString(QChar(0x3000));
    // Index 7 holds the top rule: the ideographic space, three ASCII blanks and sixteen U+2014
    // dashes. It comes just before the heading row at index 8.
    QCOMPARE(stagedText(37, Word, Task, 7), ideo + QStringLiteral("   ") + QString(16, QChar(0x2014)));
    // The rule after every row is five blanks followed by thirty-two hyphens.
    const QString rule = QStringLiteral("     ") + QString(32, QLatin1Char('-'));
    const QString heading = stagedText(37, Word, Task, 8);
    const QRegularExpression gap(QStringLiteral(" +"));
    // Splitting the trimmed heading on runs of blanks gives its cells; there must be four, and the
    // first must be the given heading word.
    const QStringList headingCells = heading.trimmed().split(gap);
    QCOMPARE(int(headingCells.size()), 4);
    QCOMPARE(headingCells.first(), fromUtf8("学院"));
    // Indexes 8 to 17 alternate. The even ones, 8, 10, 12, 14 and 16, are the heading and four
    // data rows, and each odd one is the hyphen rule after the row before it.
    for (int i = 8; i <= 17; ++i) {
        const QString line = stagedText(37, Word, Task, i);
        if (i % 2 == 1) {
            QCOMPARE(line, rule);
            continue;
        }
        QVERIFY2(line.startsWith(QLatin1Char(' ')), qPrintable(line));
        // Each row must start with a blank, and its cells must begin at the same display columns
        // as the heading's, with CJK characters counted as two.
        QCOMPARE(cellColumns(line), cellColumns(heading));
        // Data rows 10 to 16 must hold non-negative integers in cells 2 to 4; the first cell is
        // not checked.
        if (i > 8) {
            const QStringList cells = line.trimmed().split(gap);
            for (int c = 1; c < 4; ++c) {
                bool ok = false;
                QVERIFY(cells[c].toInt(&ok) >= 0 && ok);
            }
        }
    }
}

void TestOperationPapers26to40::wordAnswerForm_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("itemsPerDocument");
    QTest::addColumn<QList<bool>>("saves");  // per document: the answer ends with the save line
    for (int n = 26; n <= 40; ++n) {
        // Papers 30, 33, 35, 36 and 37 do not end the first document's answer with the save line,
        // and 35, 36 and 37 do not end the second's. Every first document has three items; the
        // second has three on paper 37 and two elsewhere.
        const bool firstSaves = !QList<int>{30, 33, 35, 36, 37}.contains(n);
        const bool secondSaves = !QList<int>{35, 36, 37}.contains(n);
        QTest::addRow("%d", n) << n << QList<int>{3, n == 37 ? 3 : 2} << QList<bool>{firstSaves, secondSaves};
    }
}

// Each document's answer opens with "1、（1）" or "2、（1）"; later items start
// with blanks and their number, continuation lines with blanks alone.
void TestOperationPapers26to40::wordAnswerForm()
{
    QFETCH(int, number);
    QFETCH(QList<int>, itemsPerDocument);
    QFETCH(QList<bool>, saves);
    REQUIRE_PAPER(number);
    // This save line, with its three leading blanks, must be a document's last answer line exactly
    // when that document's flag is set.
    const QString save = fromUtf8("   单击“快速访问工具栏”的[保存]按钮（或按Ctrl+S键）。");
    // counted holds the items seen per document, and lastLines the latest line of each document;
    // next is the item number expected next in the current document.
    QList<int> counted;
    QStringList lastLines;
    int next = 1;
    for (const BufferLine &line : paperByNumber(number)->sections[Word].answerLines) {
        const QString text = lineText(line);
        // A line opening with the next document's number and item (1) starts a new document.
        // Because counted.size() + 1 grows as documents are found, this matches document 1 first
        // and then document 2.
        if (text.startsWith(QStringLiteral("%1、（1）").arg(counted.size() + 1))) {
            counted.append(1);
            lastLines.append(QString());
            next = 2;
        } else {
            // Any other line belongs to the current document and must start with a blank. A
            // blank-led first line fails because counted is still empty.
            QVERIFY2(!counted.isEmpty() && startsWithBlank(text), qPrintable(text));
            // After the blanks are stripped, the expected next item number marks a new item. Any
            // other line is a continuation and may not begin with the full-width bracket, so an
            // out-of-order item number also fails.
            if (withoutLeadingBlanks(text).startsWith(itemNumber(next))) {
                ++counted.last();
                ++next;
            } else {
                QVERIFY2(!withoutLeadingBlanks(text).startsWith(fromUtf8("（")), qPrintable(text));
            }
        }
        // Every text after the first in a multi-text line must itself begin with a blank.
        const QStringList texts = textsOf(line);
        for (qsizetype t = 1; t < texts.size(); ++t)
            QVERIFY2(startsWithBlank(texts[t]), qPrintable(texts[t]));
        // This is overwritten on each line, so after the loop it holds each document's final line.
        lastLines.last() = text;
    }
    QCOMPARE(counted, itemsPerDocument);
    for (int d = 0; d < 2; ++d) {
        QCOMPARE(lastLines[d] == save, saves[d]);
        // the task asks for the save exactly where the answer does it
        const QString task = d == 0 ? stagedText(number, Word, Task, 4) : stagedText(number, Word, Task, number == 37 ? 19 : 7);
        QCOMPARE(task.contains(fromUtf8("保存")), saves[d]);
    }
}

void TestOperationPapers26to40::spreadsheetForm_data()
{
    // per task line: n > 0 item (n), -1 heading or data row to type
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("roles");
    for (int n = 26; n <= 40; ++n) {
        QList<int> roles{1};
        // Papers 27, 37, 38 and 40 type a table: item 1, then four typed rows (seven on paper 40),
        // then items 2 and 3. The other papers have only items 1 and 2. Paper 40 thus has 1 + 7 +
        // 2 = 10 task lines, matching its sheetTasks in sectionLayout_data.
        if (n == 27 || n == 37 || n == 38 || n == 40) {
            roles << QList<int>(n == 40 ? 7 : 4, -1) << 2 << 3;
        } else {
            roles << 2;
        }
        QTest::addRow("%d", n) << n << roles;
    }
}

void TestOperationPapers26to40::spreadsheetForm()
{
    QFETCH(int, number);
    QFETCH(QList<int>, roles);
    REQUIRE_PAPER(number);
    const OperationSectionData &data = paperByNumber(number)->sections[Sheet];
    // There is one role per staged task line, so the two counts must agree.
    QCOMPARE(int(data.taskLines.size()), int(roles.size()));
    QVERIFY(stagedText(number, Sheet, Task, 1)
                .startsWith(QStringLiteral("（1）在考生文件夹（素材/第%1套）下打开EX1.XLSX文件，").arg(number)));
    const bool typed = roles.contains(-1);
    QList<int> headingColumns;
    // Role i describes task index i + 1, because sheet tasks start at 1.
    for (int i = 0; i < roles.size(); ++i) {
        const QString line = stagedText(number, Sheet, Task, i + 1);
        if (roles[i] > 0) {
            QVERIFY2(line.startsWith(itemNumber(roles[i])), qPrintable(line));
            continue;
        }
        // heading row and data rows: led by blanks, columns aligned with blanks
        QVERIFY2(line.startsWith(QLatin1Char(' ')) && !line.contains(QChar(0x3000)), qPrintable(line));
        // The first typed row serves as the heading. Later rows are compared only on the leading
        // columns both rows have, so a row with fewer or more cells than the heading still passes
        // when the columns they share line up.
        if (headingColumns.isEmpty())
            headingColumns = cellColumns(line);
        else
            QCOMPARE(cellColumns(line).mid(0, headingColumns.size()), headingColumns.mid(0, cellColumns(line).size()));
    }
    int item = 0;
    // Answer lines must be numbered items in order from 1, and every text after the first in a
    // split line must begin with three blanks.
    for (const BufferLine &line : data.answerLines) {
        ++item;
        QVERIFY2(lineText(line).startsWith(itemNumber(item)), qPrintable(lineText(line)));
        for (auto it = line.texts.begin() + 1; it < line.texts.end(); ++it)
            QVERIFY2(fromUtf8(*it).startsWith(QStringLiteral("   ")), *it);
    }
    // On typed papers, answer 1 must start with the data-entry text (on paper 37 followed by a
    // step on cell D2), and answer 3 must rename the sheet tab.
    if (typed) {
        const QString first = stagedText(number, Sheet, Answer, 1);
        QVERIFY(first.startsWith(fromUtf8(number == 37 ? "（1）录入数据；选定D2单元格→" : "（1）录入数据；")));
        const QString last = stagedText(number, Sheet, Answer, 3);
        QVERIFY2(last.startsWith(fromUtf8("（3）双击[sheet1]标签→输入[")) && last.endsWith(fromUtf8("]。")),
                 qPrintable(last));
        // the new name is the one the task asks for
        const QString name = last.mid(fromUtf8("（3）双击[sheet1]标签→输入[").size()).chopped(2);
        QVERIFY2(stagedText(number, Sheet, Task, data.taskTo).contains(fromUtf8("“") + name + fromUtf8("”")),
                 qPrintable(name));
    }
}

void TestOperationPapers26to40::presentationForm_data()
{
    QTest::addColumn<int>("number");
    for (int n = 26; n <= 40; ++n)
        QTest::addRow("%d", n) << n;
}

void TestOperationPapers26to40::presentationForm()
{
    QFETCH(int, number);
    REQUIRE_PAPER(number);
    // Both show buffers number items 1 and 2 at indexes 1 and 2; task index 0 is the opening line
    // that quotedLines checks.
    for (int i = 1; i <= 2; ++i) {
        QVERIFY(stagedText(number, Show, Task, i).startsWith(itemNumber(i)));
        QVERIFY(stagedText(number, Show, Answer, i).startsWith(itemNumber(i)));
    }
}

// These papers' net sections are a single browse-and-save task, and each row gives the text file
// the page is saved under.
void TestOperationPapers26to40::browseAndSaveForm_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("savedAs");
    QTest::newRow("28") << 28 << QStringLiteral("ynjd.txt");
    QTest::newRow("29") << 29 << QStringLiteral("zuqiu.txt");
    QTest::newRow("31") << 31 << QStringLiteral("qlvx.txt");
    QTest::newRow("34") << 34 << QStringLiteral("shiqida.txt");
    QTest::newRow("35") << 35 << QStringLiteral("ejc.txt");
    QTest::newRow("37") << 37 << QStringLiteral("chpjs.txt");
    QTest::newRow("39") << 39 << QStringLiteral("ruanjian.txt");
}

// One task line with the site's address and the file name; answers that open
// the same address and end by saving the page as that text file.
void TestOperationPapers26to40::browseAndSaveForm()
{
    QFETCH(int, number);
    QFETCH(QString, savedAs);
    REQUIRE_PAPER(number);
    const QString task = stagedText(number, Net, Task, 1);
    // The task line must carry the home page address after the fixed prefix, the file name in
    // full-width quotes, and the wording for both the text file and the examinee folder.
    QVERIFY(task.contains(fromUtf8("主页地址是：http://")));
    QVERIFY(task.contains(fromUtf8("“") + savedAs + fromUtf8("”")));
    QVERIFY(task.contains(fromUtf8("文本文件")) && task.contains(fromUtf8("考生文件夹")));
    const OperationSectionData &data = paperByNumber(number)->sections[Net];
    // Every answer line from 1 to answerTo is numbered in order. The last one must name the file,
    // the .txt save type and the examinee number.
    for (int i = 1; i <= data.answerTo; ++i)
        QVERIFY(stagedText(number, Net, Answer, i).startsWith(itemNumber(i)));
    const QString last = stagedText(number, Net, Answer, data.answerTo);
    QVERIFY(last.contains(savedAs) && last.contains(fromUtf8("文本文件(*.txt)")) && last.contains(fromUtf8("15010001")));
    const QRegularExpression url(QStringLiteral("http://[A-Za-z0-9./-]+"));
    // The address opened in answer 1 must equal the one in the task. The pattern stops at the
    // first character outside letters, digits, dot, slash and hyphen, so full-width punctuation
    // after the address is left out.
    QCOMPARE(url.match(stagedText(number, Net, Answer, 1)).captured(), url.match(task).captured());
}

// recipients counts the addresses on the recipient line, copyLine says a copy line follows it, and
// copyAddress says that line holds an address rather than its marker alone.
void TestOperationPapers26to40::mailForm_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("recipients");
    QTest::addColumn<bool>("copyLine");
    QTest::addColumn<bool>("copyAddress");
    QTest::addColumn<QString>("attachment");  // empty: none
    QTest::newRow("26") << 26 << 1 << true << false << QString();
    QTest::newRow("27") << 27 << 1 << true << false << QStringLiteral("3G.txt");
    QTest::newRow("30") << 30 << 1 << true << false << QString();
    QTest::newRow("32") << 32 << 1 << true << true << QString();
    QTest::newRow("36") << 36 << 1 << false << false << QStringLiteral("ejc.txt");
    QTest::newRow("38") << 38 << 1 << true << false << QString();
    QTest::newRow("40") << 40 << 2 << false << false << QStringLiteral("WD1.DOCX");
}

void TestOperationPapers26to40::mailForm()
{
    QFETCH(int, number);
    QFETCH(int, recipients);
    QFETCH(bool, copyLine);
    QFETCH(bool, copyAddress);
    QFETCH(QString, attachment);
    REQUIRE_PAPER(number);
    // The pattern is anchored and lower case only, so an address with a trailing blank or
    // punctuation fails.
    const QRegularExpression address(QStringLiteral("^[a-z0-9._]+@[a-z0-9.-]+$"));
    const QString recipientLine = stagedText(number, Net, Task, 3);
    QVERIFY(recipientLine.startsWith(fromUtf8("【收件人】")));
    const QStringList to = recipientLine.mid(5).split(fromUtf8(" 和 "));
    QCOMPARE(int(to.size()), recipients);
    for (const QString &a : to)
        QVERIFY2(address.match(a).hasMatch(), qPrintable(a));
    // next steps through the lines after the recipients. With a copy line, the subject, body and
    // note sit at 5, 6 and 7; without one, at 4, 5 and 6. taskTo must equal the note's index.
    int next = 4;
    QString cc;
    if (copyLine) {
        const QString copy = stagedText(number, Net, Task, next++);
        QVERIFY(copy.startsWith(fromUtf8("【抄送】")));
        // The copy marker is four characters long. What follows must be empty, or a single valid
        // address when copyAddress is set.
        cc = copy.mid(4);
        QCOMPARE(!cc.isEmpty(), copyAddress);
        if (copyAddress)
            QVERIFY2(address.match(cc).hasMatch(), qPrintable(cc));
    }
    const QString subject = stagedText(number, Net, Task, next++);
    const QString body = stagedText(number, Net, Task, next++);
    // Subject and body must carry text directly after their markers, which are four and six
    // characters long, with no space between.
    QVERIFY(subject.startsWith(fromUtf8("【主题】")) && subject.size() > 4 && !subject.at(4).isSpace());
    QVERIFY(body.startsWith(fromUtf8("【邮件内容】")) && body.size() > 6 && !body.at(6).isSpace());
    QVERIFY(stagedText(number, Net, Task, next).startsWith(fromUtf8("【注意】")));
    QCOMPARE(paperByNumber(number)->sections[Net].taskTo, next);

    // The answers must reuse every recipient, any copy address, and the subject without its
    // marker.
    const QString answers = allTexts(number, Net, Answer);
    for (const QString &a : to)
        QVERIFY(answers.contains(a));
    if (copyAddress)
        QVERIFY(answers.contains(cc));
    QVERIFY(answers.contains(subject.mid(4)));
    QVERIFY(stagedText(number, Net, Answer, 2).startsWith(fromUtf8("（2）")));
    if (number != 26) {
        const QString last = stagedText(number, Net, Answer, 3);
        QVERIFY(last.startsWith(fromUtf8("（3）")));
        if (!attachment.isEmpty()) {
            QVERIFY(last.contains(attachment) && last.contains(fromUtf8("附件")));
            QVERIFY(stagedText(number, Net, Task, 1).contains(attachment));
        }
    }
}

void TestOperationPapers26to40::materialFolderCarriesOwnNumber()
{
    const QRegularExpression material(QStringLiteral("素材/第(\\d+)套"));
    for (const OperationPaper &paper : operationPapers26to40()) {
        // The number comes from the label by dropping its first and last character; paper 26's
        // label gives "26".
        const int n = QString::fromUtf8(paper.label).mid(1).chopped(1).toInt();
        int seen = 0;
        // Every material folder reference in any section or buffer must carry the paper's own
        // number, and each paper needs at least four references in total.
        for (int s = 0; s < 5; ++s) {
            for (Buffer buffer : {Task, Answer}) {
                auto it = material.globalMatch(allTexts(paper.sections[s], buffer));
                while (it.hasNext()) {
                    QCOMPARE(it.next().captured(1).toInt(), n);
                    ++seen;
                }
            }
        }
        QVERIFY2(seen >= 4, paper.label);
    }
}

void TestOperationPapers26to40::addressesAreReservedValues()
{
    const QRegularExpression host(QStringLiteral("(?:https?://|@|www\\.)([A-Za-z0-9.-]+)"));
    const QRegularExpression reserved(QStringLiteral("(^|\\.)example\\.(com|org|net)$"));
    int seen = 0;
    for (const OperationPaper &paper : operationPapers26to40()) {
        for (int s = 0; s < 5; ++s) {
            for (Buffer buffer : {Task, Answer}) {
                auto it = host.globalMatch(allTexts(paper.sections[s], buffer));
                while (it.hasNext()) {
                    const QString name = it.next().captured(1);
                    // Each host must be example.com, example.org or example.net, or a subdomain of
                    // one.
                    QVERIFY2(reserved.match(name).hasMatch(), qPrintable(name));
                    ++seen;
                }
            }
        }
    }
    // At least one host must be found, so the test cannot pass by matching nothing.
    QVERIFY(seen > 0);
}

void TestOperationPapers26to40::onlyTheAnswerHeaderEndsInABlank()
{
    for (const OperationPaper &paper : operationPapers26to40()) {
        for (int s = 0; s < 5; ++s) {
            for (Buffer buffer : {Task, Answer}) {
                for (const BufferLine &line : bufferLines(paper.sections[s], buffer != Task)) {
                    const QString t = lineText(line);
                    // The basic answer header at index 0 is the only line allowed to end in
                    // whitespace; quotedLines expects it to end in one blank.
                    const bool header = s == Basic && buffer == Answer && line.index == 0;
                    QVERIFY2(header || !t.back().isSpace(), qPrintable(t));
                }
            }
        }
    }
}

void TestOperationPapers26to40::noTextHoldsLineBreaks()
{
    for (const OperationPaper &paper : operationPapers26to40()) {
        for (int s = 0; s < 5; ++s) {
            for (Buffer buffer : {Task, Answer}) {
                for (const BufferLine &line : bufferLines(paper.sections[s], buffer != Task)) {
                    // Every staged line must hold at least one text.
                    QVERIFY(line.texts.size() >= 1);
                    for (const char *text : line.texts) {
                        const QString t = fromUtf8(text);
                        // Each text must be free of CR, LF and tab characters.
                        QVERIFY2(!t.contains(QLatin1Char('\r')) && !t.contains(QLatin1Char('\n')), text);
                        // Each text must also be non-empty and contain no U+FFFD replacement
                        // character. This failure reports the paper label, since an empty text
                        // would print nothing.
                        QVERIFY2(!t.isEmpty() && !t.contains(QChar::ReplacementCharacter), paper.label);
                        QVERIFY2(!t.contains(QLatin1Char('\t')), text);
                    }
                }
            }
        }
    }
}

// Creates main without an application object. The slots only use strings, containers and regular
// expressions.
QTEST_APPLESS_MAIN(TestOperationPapers26to40)

#include "test_operation_papers_26_40.moc"
