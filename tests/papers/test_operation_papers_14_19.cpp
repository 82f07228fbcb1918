// Operation sections and starting folders of mock papers 14 to 19.

#include <QtTest>

#include <algorithm>

#include "bank_checks.h"
#include "papers/operation_bank.h"

namespace {

// Slot values double as indexes into each paper's sections array and into sectionNames, so the
// order here must match both.
enum SectionSlot { Basic = 0, WordProcessing = 1, Spreadsheet = 2, Presentation = 3, Internet = 4 };
// TaskBuffer maps to false and AnswerBuffer to true wherever a buffer is handed on as the bool of
// bufferLines or sectionText.
enum BufferKind { TaskBuffer = 0, AnswerBuffer = 1 };

// Indexed by SectionSlot; the Chinese names only label test rows and failure messages, and are
// never compared with paper data.
const char *const sectionNames[5] = {"基本操作", "字处理", "电子表格", "演示文稿", "上网"};

// Every test reaches papers 14 to 19 through this one call, so pointing it at another range
// retargets the whole file.
std::span<const OperationPaper> bank()
{
    return operationPapers14to19();
}

// Returns null when no label matches exactly; lookupIsExact shows that near-misses such as a
// trailing blank, a leading zero or a bare number find nothing.
const OperationPaper *paperNamed(const QString &label)
{
    return findOperationPaper(bank(), label.toStdString());
}

// The paper number inside a label such as "第14套".
QString numberOf(const QString &label)
{
    // Drops the first and the last character, so "第14套" (size 4) gives mid(1, 2) == "14"; a label
    // of another shape yields a wrong number.
    return label.mid(1, label.size() - 2);
}

// Picks the staged lines of one buffer, passing true only for AnswerBuffer.
std::initializer_list<BufferLine> linesOf(const OperationSectionData &section, int buffer)
{
    return bufferLines(section, buffer != TaskBuffer);
}

// The first index of the join range for the chosen buffer; toOf gives the matching last index.
int fromOf(const OperationSectionData &section, int buffer)
{
    return buffer == TaskBuffer ? section.taskFrom : section.answerFrom;
}

int toOf(const OperationSectionData &section, int buffer)
{
    return buffer == TaskBuffer ? section.taskTo : section.answerTo;
}

// "第14套 字处理 task": where a message points.
QString placeOf(const OperationPaper &paper, int slot, int buffer)
{
    // Builds the location text used in failure messages, e.g. paper 第14套, slot WordProcessing,
    // TaskBuffer gives "第14套 字处理 task".
    return fromUtf8(paper.label) + u' ' + fromUtf8(sectionNames[slot])
        + (buffer == TaskBuffer ? QStringLiteral(" task") : QStringLiteral(" answer"));
}

// One entry per line, in staged order, so it can be compared with the answerTextCounts column row
// by row.
QList<int> textCountsOf(std::initializer_list<BufferLine> lines)
{
    QList<int> counts;
    for (const BufferLine &line : lines)
        counts.append(int(line.texts.size()));
    return counts;
}

// The first text of a buffer line (the numbered part of a multi-text line).
QString firstTextAt(const OperationSectionData &section, int buffer, int index)
{
    // Scans linear for the first line with this index; a missing index or a line without texts
    // returns a null QString, which then fails any startsWith check.
    for (const BufferLine &line : linesOf(section, buffer)) {
        if (line.index == index && line.texts.size() > 0)
            return fromUtf8(*line.texts.begin());
    }
    return QString();
}

// Gathers the texts of all five sections, task buffer before answer buffer, so the regex tests
// below see every string a paper holds.
QStringList allTextsOf(const OperationPaper &paper)
{
    QStringList texts;
    for (const OperationSectionData &section : paper.sections) {
        for (int buffer : {TaskBuffer, AnswerBuffer}) {
            for (const BufferLine &line : linesOf(section, buffer))
                texts.append(textsOf(line));
        }
    }
    return texts;
}

// Display columns of the fields of a line typed as a table row: CJK and
// full-width characters take two columns, ASCII one; fields are separated by
// ASCII blanks.
QList<int> fieldColumns(const QString &row)
{
    // Holds the starting column of each field, measured in display columns from the start of the
    // row.
    QList<int> columns;
    int column = 0;
    // Starting as if a blank came before makes a non-blank first character open a field at column
    // 0; leading blanks move that first field right instead.
    bool previousBlank = true;
    for (QChar c : row) {
        const bool blank = c == u' ';
        if (!blank && previousBlank)
            columns.append(column);
        previousBlank = blank;
        // Any UTF-16 unit at or above 0x80 counts two columns. Example: "ab  中文" gives fields at
        // columns 0 and 4 (a=0, b=1, blanks 2 and 3).
        column += c.unicode() < 0x80 ? 1 : 2;
    }
    return columns;
}

int displayWidth(const QString &row)
{
    // Uses the same one-or-two column rule as fieldColumns, so "ab  中文" measures 8 and a rule line
    // can be compared with a heading by width.
    int width = 0;
    for (QChar c : row)
        width += c.unicode() < 0x80 ? 1 : 2;
    return width;
}

// ASCII blanks at the end of the text.
int trailingBlanks(const QString &text)
{
    // Counts only U+0020 from the end and stops at the first other character: "ab  " gives 2, an
    // all-blank "   " gives 3, and an empty string gives 0.
    int count = 0;
    for (qsizetype i = text.size() - 1; i >= 0 && text.at(i) == u' '; --i)
        ++count;
    return count;
}

// The examinee folder word that basic tasks, browse tasks and the material-folder check expect in
// the text.
const QString examineeWord = QStringLiteral("考生文件夹");

} // namespace

// Each private slot is run by QTest; a slot with a matching _data slot runs once per row added
// there.
class TestOperationPapers14to19 : public QObject
{
    Q_OBJECT

private slots:
    void labelsInOrder();
    void lookupIsExact_data();
    void lookupIsExact();
    void folderOperations_data();
    void folderOperations();
    void sectionLayout_data();
    void sectionLayout();
    void joinsCoverStagedLines();
    void sectionTextsFollowTheJoinRule();
    void visibleLineCounts_data();
    void visibleLineCounts();
    void quotedLines_data();
    void quotedLines();
    void basicOperationForm_data();
    void basicOperationForm();
    void wordProcessingForm_data();
    void wordProcessingForm();
    void spreadsheetForm_data();
    void spreadsheetForm();
    void presentationForm_data();
    void presentationForm();
    void presentationListSlideOfPaper18();
    void internetForm_data();
    void internetForm();
    void materialFolderNamesTheOwnPaper();
    void addressesUseReservedDomains();
};

// The bank must list the six papers in ascending order with exact labels; lookupIsExact relies on
// this order to map positions 0 to 5.
void TestOperationPapers14to19::labelsInOrder()
{
    const QStringList expected = {"第14套", "第15套", "第16套", "第17套", "第18套", "第19套"};
    QStringList labels;
    for (const OperationPaper &paper : bank())
        labels.append(fromUtf8(paper.label));
    QCOMPARE(labels, expected);
}

void TestOperationPapers14to19::lookupIsExact_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("position");  // -1: not in this range

    // Row i expects paper 14+i at position i of the bank.
    for (int i = 0; i < 6; ++i) {
        const QString label = QStringLiteral("第%1套").arg(14 + i);
        QTest::newRow(qPrintable(label)) << label << i;
    }
    QTest::newRow("paper 13 lies before the range") << QStringLiteral("第13套") << -1;
    QTest::newRow("paper 20 lies after the range") << QStringLiteral("第20套") << -1;
    QTest::newRow("trailing blank") << QStringLiteral("第14套 ") << -1;
    QTest::newRow("leading blank") << QStringLiteral(" 第14套") << -1;
    QTest::newRow("leading zero") << QStringLiteral("第014套") << -1;
    QTest::newRow("number only") << QStringLiteral("14") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TestOperationPapers14to19::lookupIsExact()
{
    QFETCH(QString, label);
    QFETCH(int, position);

    // The comparison below is by address, so the lookup must return the element inside the bank,
    // not an equal copy.
    const OperationPaper *found = paperNamed(label);
    if (position < 0)
        QVERIFY(found == nullptr);
    else
        QVERIFY(found == &bank()[position]);
}

void TestOperationPapers14to19::folderOperations_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("steps");

    // Expected steps are written as "verb path" in the order the paper lists them; verbName must
    // produce these lower-case words.
    QTest::newRow("第14套") << QStringLiteral("第14套")
                            << QStringList{"reset PIEA", "create PIEA\\FANTX", "reset LEDER", "create LEDER\\MSAFQ", "reset FOREST"};
    QTest::newRow("第15套") << QStringLiteral("第15套")
                            << QStringList{"reset PIEA", "create PIEA\\FANTX", "reset FOREST", "create FOREST\\HILL", "delete REAMK", "delete WOMEN"};
    QTest::newRow("第16套") << QStringLiteral("第16套") << QStringList{"delete AAAMM", "reset SSSQQQ"};
    QTest::newRow("第17套") << QStringLiteral("第17套")
                            << QStringList{"reset ZSFTW", "create ZSFTW\\WPHTQ", "reset SSSQQQ", "reset KTWBN", "create KTWBN\\BFETH"};
    QTest::newRow("第18套") << QStringLiteral("第18套")
                            << QStringList{"reset DWTPK", "create DWTPK\\LPPQWR", "reset YUJKML", "create YUJKML\\MYPPT", "reset FBNRTY"};
    QTest::newRow("第19套") << QStringLiteral("第19套") << QStringList{"reset ASERTQ", "reset FBNRTY", "create FBNRTY\\GKVBW"};
}

void TestOperationPapers14to19::folderOperations()
{
    QFETCH(QString, label);
    QFETCH(QStringList, steps);

    const OperationPaper *paper = paperNamed(label);
    QVERIFY(paper);

    QStringList actual;
    QStringList madeSoFar;
    // Walks the steps in order, recording each as text and checking path shape and nesting as it
    // goes.
    for (const FolderStep &step : paper->folders) {
        const QString path = fromUtf8(step.path);
        actual.append(verbName(step.verb) + u' ' + path);

        // Paths are relative, backslash-separated, with no empty component and no forward slash.
        QVERIFY2(!path.isEmpty() && !path.startsWith(u'\\') && !path.endsWith(u'\\') && !path.contains("\\\\")
                     && !path.contains(u'/'),
                 qPrintable(path));
        if (step.verb == FolderVerb::Create) {
            // A created folder sits inside one reset or created before it.
            const QString parent = path.section(u'\\', 0, -2);
            QVERIFY2(madeSoFar.contains(parent), qPrintable(path));
        }
        // A deleted folder does not count as a parent for later creates.
        if (step.verb != FolderVerb::Delete)
            madeSoFar.append(path);
    }
    QCOMPARE(actual, steps);
}

void TestOperationPapers14to19::sectionLayout_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<int>>("taskIndexes");
    QTest::addColumn<int>("taskFrom");
    QTest::addColumn<int>("taskTo");
    QTest::addColumn<QList<int>>("answerIndexes");
    QTest::addColumn<int>("answerFrom");
    QTest::addColumn<int>("answerTo");
    QTest::addColumn<QList<int>>("answerTextCounts");  // one entry per answer line

    // Adds one row per paper and section; when no text counts are given, each answer line is
    // expected to hold exactly one text.
    const auto row = [](const QString &label, int slot, int taskFrom, int taskTo, int answerFrom, int answerTo,
                        QList<int> answerTextCounts = {}) {
        if (answerTextCounts.isEmpty())
            answerTextCounts = QList<int>(answerTo - answerFrom + 1, 1);
        QTest::newRow(qPrintable(label + u' ' + fromUtf8(sectionNames[slot])))
            << label << slot << indexRange(taskFrom, taskTo) << taskFrom << taskTo << indexRange(answerFrom, answerTo)
            << answerFrom << answerTo << answerTextCounts;
    };

    // Basic operation: five tasks; header and five answers.
    for (int n = 14; n <= 19; ++n)
        row(QStringLiteral("第%1套").arg(n), Basic, 1, 5, 0, 5);

    row("第14套", WordProcessing, 1, 7, 1, 9);
    row("第15套", WordProcessing, 1, 7, 1, 8);
    row("第16套", WordProcessing, 1, 7, 1, 15);
    row("第17套", WordProcessing, 1, 21, 1, 12);
    row("第18套", WordProcessing, 1, 15, 1, 12);
    row("第19套", WordProcessing, 1, 19, 1, 11);

    row("第14套", Spreadsheet, 1, 3, 1, 3);
    row("第15套", Spreadsheet, 1, 3, 1, 3);
    row("第16套", Spreadsheet, 1, 9, 1, 3);
    row("第17套", Spreadsheet, 1, 2, 1, 2);
    // Paper 18's first spreadsheet answer line holds four texts and the other two one each, six
    // lines in all once joined.
    row("第18套", Spreadsheet, 1, 3, 1, 3, {4, 1, 1});
    // Paper 19's spreadsheet answers hold 4, 3 and 4 texts, eleven lines in all, matching
    // visibleLineCounts.
    row("第19套", Spreadsheet, 1, 3, 1, 3, {4, 3, 4});

    row("第14套", Presentation, 0, 2, 1, 2);
    row("第15套", Presentation, 0, 2, 1, 2);
    row("第16套", Presentation, 0, 2, 1, 2);
    row("第17套", Presentation, 0, 2, 1, 2);
    row("第18套", Presentation, 0, 7, 1, 2);
    row("第19套", Presentation, 0, 2, 1, 2);

    row("第14套", Internet, 1, 6, 1, 3);
    row("第15套", Internet, 1, 2, 1, 2);
    row("第16套", Internet, 1, 1, 1, 3);
    row("第17套", Internet, 1, 7, 1, 2);
    row("第18套", Internet, 1, 1, 1, 3);
    row("第19套", Internet, 1, 7, 1, 3);
}

void TestOperationPapers14to19::sectionLayout()
{
    QFETCH(QString, label);
    QFETCH(int, slot);
    QFETCH(QList<int>, taskIndexes);
    QFETCH(int, taskFrom);
    QFETCH(int, taskTo);
    QFETCH(QList<int>, answerIndexes);
    QFETCH(int, answerFrom);
    QFETCH(int, answerTo);
    QFETCH(QList<int>, answerTextCounts);

    const OperationPaper *paper = paperNamed(label);
    QVERIFY(paper);
    // The slot number selects the section directly, so sections must be stored in SectionSlot
    // order.
    const OperationSectionData &section = paper->sections[slot];

    // The staged indexes and the stored from/to pair are checked separately, so a pair that
    // disagrees with the staged lines fails here.
    QCOMPARE(indexesOf(section.taskLines), taskIndexes);
    QCOMPARE(section.taskFrom, taskFrom);
    QCOMPARE(section.taskTo, taskTo);
    QCOMPARE(indexesOf(section.answerLines), answerIndexes);
    QCOMPARE(section.answerFrom, answerFrom);
    QCOMPARE(section.answerTo, answerTo);

    // No task line of these papers holds several texts.
    QCOMPARE(textCountsOf(section.taskLines), QList<int>(taskIndexes.size(), 1));
    // Compared in staged order, so a multi-text line at the wrong index fails even when the total
    // count is right.
    QCOMPARE(textCountsOf(section.answerLines), answerTextCounts);
}

void TestOperationPapers14to19::joinsCoverStagedLines()
{
    // Walks all six papers, all five sections and both buffers, thirty checks per paper.
    for (const OperationPaper &paper : bank()) {
        for (int slot = 0; slot < 5; ++slot) {
            const OperationSectionData &section = paper.sections[slot];
            for (int buffer : {TaskBuffer, AnswerBuffer}) {
                const QString where = placeOf(paper, slot, buffer);
                const QList<int> indexes = indexesOf(linesOf(section, buffer));
                // QVERIFY2 returns from the test on failure, so first() and last() below run only
                // on a non-empty list.
                QVERIFY2(!indexes.isEmpty(), qPrintable(where));
                // Staged in ascending order, each once, and the join takes exactly them.
                QVERIFY2(indexes == indexRange(fromOf(section, buffer), toOf(section, buffer)), qPrintable(where));
                QVERIFY2(indexes.first() >= 0, qPrintable(where));
                // The highest index is 21 for task lines and 19 for answer lines in these papers.
                QVERIFY2(indexes.last() <= (buffer == TaskBuffer ? 21 : 19), qPrintable(where));
                // Index 0 holds only the presentation opening line and the basic answer header.
                const bool mayUseZero = (buffer == TaskBuffer && slot == Presentation)
                    || (buffer == AnswerBuffer && slot == Basic);
                // Index 0 appears exactly when allowed: a presentation task or basic answer must
                // start at 0, and every other buffer must start above it.
                QVERIFY2((indexes.first() == 0) == mayUseZero, qPrintable(where));
                for (const BufferLine &line : linesOf(section, buffer))
                    QVERIFY2(line.texts.size() >= 1, qPrintable(where));
            }
        }
    }
}

void TestOperationPapers14to19::sectionTextsFollowTheJoinRule()
{
    for (const OperationPaper &paper : bank()) {
        for (int slot = 0; slot < 5; ++slot) {
            const OperationSectionData &section = paper.sections[slot];
            for (int buffer : {TaskBuffer, AnswerBuffer}) {
                const QString where = placeOf(paper, slot, buffer);
                // Texts never carry line breaks of their own: several lines are several texts.
                for (const BufferLine &line : linesOf(section, buffer)) {
                    // Each text is checked alone, before joining, so a stray CR or LF inside one
                    // text is reported with that text.
                    for (const char *text : line.texts) {
                        const QString t = fromUtf8(text);
                        QVERIFY2(!t.contains(u'\r') && !t.contains(u'\n'), qPrintable(where + QStringLiteral(": ") + t));
                    }
                }
                // The whole section text must begin with CR LF; the expected string below puts CR
                // LF before each line, not between lines.
                const QString text = sectionText(section, buffer != TaskBuffer);
                QVERIFY2(text.startsWith("\r\n"), qPrintable(where));
                // No line of these papers is empty, so no text ends with a line break.
                QVERIFY2(!text.endsWith("\r\n"), qPrintable(where));

                QString expected;
                // Rebuilt line by line with lineText, so sectionText must join lines in staged
                // order and add nothing else.
                for (const BufferLine &line : linesOf(section, buffer))
                    expected += "\r\n" + lineText(line);
                QCOMPARE(text, expected);
            }
        }
    }
}

void TestOperationPapers14to19::visibleLineCounts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("buffer");
    QTest::addColumn<int>("lines");  // lines after the leading CR LF

    // Paper 19's spreadsheet answer has three staged lines but eleven visible lines, because
    // multi-text lines break into several.
    QTest::newRow("第19套 spreadsheet answer holds eleven lines") << QStringLiteral("第19套") << int(Spreadsheet)
                                                                 << int(AnswerBuffer) << 11;
    QTest::newRow("第18套 spreadsheet answer") << QStringLiteral("第18套") << int(Spreadsheet) << int(AnswerBuffer) << 6;
    // Staged indexes 0 to 7 give eight lines.
    QTest::newRow("第18套 presentation task has eight lines") << QStringLiteral("第18套") << int(Presentation)
                                                             << int(TaskBuffer) << 8;
    for (int n : {14, 15, 16, 17, 19}) {
        const QString label = QStringLiteral("第%1套").arg(n);
        QTest::newRow(qPrintable(label + " presentation task has three lines")) << label << int(Presentation)
                                                                               << int(TaskBuffer) << 3;
    }
    QTest::newRow("第17套 word task") << QStringLiteral("第17套") << int(WordProcessing) << int(TaskBuffer) << 21;
    QTest::newRow("第14套 basic answer") << QStringLiteral("第14套") << int(Basic) << int(AnswerBuffer) << 6;
}

void TestOperationPapers14to19::visibleLineCounts()
{
    QFETCH(QString, label);
    QFETCH(int, slot);
    QFETCH(int, buffer);
    QFETCH(int, lines);

    const OperationPaper *paper = paperNamed(label);
    QVERIFY(paper);
    const QString text = sectionText(paper->sections[slot], buffer != TaskBuffer);
    QVERIFY(text.startsWith("\r\n"));
    // Strips the leading CR LF and counts the pieces: "\r\nA\r\nB" becomes "A\r\nB", which splits
    // into 2.
    QCOMPARE(text.mid(2).split("\r\n").size(), lines);
}

void TestOperationPapers14to19::quotedLines_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("buffer");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    // Names each row "label what", e.g. "第14套 basic answer header".
    const auto row = [](const char *name, const QString &label, int slot, int buffer, int index, const QString &expected) {
        QTest::newRow(qPrintable(label + u' ' + fromUtf8(name))) << label << slot << buffer << index << expected;
    };

    for (int n = 14; n <= 19; ++n) {
        const QString label = QStringLiteral("第%1套").arg(n);
        // The header ends with a trailing blank, and the byte comparison in quotedLines makes that
        // blank part of the check.
        row("basic answer header", label, Basic, AnswerBuffer, 0, QStringLiteral("基本操作题答案： "));
        row("first document", label, WordProcessing, TaskBuffer, 1,
            QStringLiteral("1、在考生文件夹（素材/第%1套）下打开文档WD1.DOCX，按照要求完成下列操作。").arg(n));
        row("second document", label, WordProcessing, TaskBuffer, 5,
            QStringLiteral("2、在考生文件夹（素材/第%1套）下打开文档WD2.DOCX，按照要求完成下列操作。").arg(n));
        row("presentation opening", label, Presentation, TaskBuffer, 0,
            QStringLiteral("打开考生文件夹（素材/第%1套）下的演示文稿yswg1，按下列要求完成对此文稿的修饰并保存。").arg(n));
    }

    const QString p14 = QStringLiteral("第14套");
    row("basic task 1", p14, Basic, TaskBuffer, 1, QStringLiteral("1.将考生文件夹下PIEA文件夹中的FANTX文件夹属性设置为“隐藏”。"));
    row("basic task 2", p14, Basic, TaskBuffer, 2, QStringLiteral("2.将考生文件夹下LEDER中的MSAFQ文件夹删除。"));
    row("basic task 3", p14, Basic, TaskBuffer, 3, QStringLiteral("3.在考生文件夹下PIEA文件夹中建立一个JEAM新文件夹。"));
    row("basic task 4", p14, Basic, TaskBuffer, 4,
        QStringLiteral("4.将考生文件夹下PIEA文件夹中的JEAM文件夹复制到考生文件夹下FOREST文件夹中，并将文件夹改名为HILL。"));
    row("basic task 5", p14, Basic, TaskBuffer, 5,
        QStringLiteral("5.将考生文件夹下PIEA文件夹中的JEAM文件夹移动到考生文件夹下LEDER文件夹中。"));
    row("spreadsheet answer 1", p14, Spreadsheet, AnswerBuffer, 1,
        QStringLiteral("1.在E2单元格中输入公式“=D2/C2”，将鼠标指针移到单元格右下角填充句柄处，指针变为黑十字时，按下左键拖动至E4处完成公式复制，计算出损坏率。"));
    row("spreadsheet answer 2", p14, Spreadsheet, AnswerBuffer, 2,
        QStringLiteral("2.（1）选择A2：A4区域，按下Ctrl键不放，再选择B2：B4区域和E2：E4区域，在“插入”选项卡“图表”组中单击“其他图表”按钮，"
                       "在弹出的面板中选择“三维气泡图”，即可在工作表中生成相应图表；在“图表工具”选项卡“布局”功能区“标签”组中单击“图表标题”按钮，"
                       "在弹出的下拉菜单中选择“图表上方”命令，图表中添加了“图表标题”，单击添加的“图表标题”，激活输入光标，输入题目要求的标题；"
                       "调整图表大小到A6：F16区域中。"));
    row("spreadsheet answer 3", p14, Spreadsheet, AnswerBuffer, 3,
        QStringLiteral("3.右键单击工作标签，选择快捷菜单上“重命名”选择项，输入新的工作表名。"));

    row("list format line", QStringLiteral("第18套"), Presentation, TaskBuffer, 6, QStringLiteral("设置字体、字号为黑体、28磅、居中。"));

    row("spreadsheet answer 2 (three texts)", QStringLiteral("第19套"), Spreadsheet, AnswerBuffer, 2,
        QStringLiteral("（2）将光标定位到G2单元格，在编辑栏输入公式“=D2+E2-F2”，按回车键。")
            + "\r\n"
            + QStringLiteral("   选中G2单元格，鼠标指向其右下角的填充句柄，此时鼠标变成“十”字形状，按住鼠标左键向下拖动到G6单元格，释放鼠标左键。")
            + "\r\n" + QStringLiteral("   将光标定位到G7单元格，在编辑栏输入公式“=MIN(G2:G6)”，按回车键。"));

    // Shared by both mail papers; paper 19 adds a sentence directly after it with no blank
    // between.
    const QString encodingNote = QStringLiteral("【注意】 “格式”菜单中的“编码”命令中用“简体中文（GB2312）”项。");
    row("mail fixed line", QStringLiteral("第17套"), Internet, TaskBuffer, 2, QStringLiteral("具体内容如下："));
    row("mail note", QStringLiteral("第17套"), Internet, TaskBuffer, 7, encodingNote);
    row("mail fixed line", QStringLiteral("第19套"), Internet, TaskBuffer, 2, QStringLiteral("具体内容如下："));
    row("mail note", QStringLiteral("第19套"), Internet, TaskBuffer, 7,
        encodingNote + QStringLiteral("邮件发送格式为“多信息文本（HTML）”。"));
    // Paper 19's copy line holds only the label, with no address after it.
    row("empty copy line", QStringLiteral("第19套"), Internet, TaskBuffer, 4, QStringLiteral("【抄送】"));
}

void TestOperationPapers14to19::quotedLines()
{
    QFETCH(QString, label);
    QFETCH(int, slot);
    QFETCH(int, buffer);
    QFETCH(int, index);
    QFETCH(QString, expected);

    const OperationPaper *paper = paperNamed(label);
    QVERIFY(paper);
    // Looks the line up among the staged lines of the chosen buffer; textAt returns a null string
    // for an index that is not staged.
    const QString actual = textAt(linesOf(paper->sections[slot], buffer), index);
    // A null result means the index is absent; an empty but staged line would still pass this
    // check and fail on the comparison.
    QVERIFY2(!actual.isNull(), "line not staged");
    // Byte for byte, not merely equal after normalisation.
    QCOMPARE(actual.toUtf8(), expected.toUtf8());
}

void TestOperationPapers14to19::basicOperationForm_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("opensExplorerFromStartButton");

    // Papers 14 and 15 start their first answer in the explorer window; papers 16 to 19 open the
    // explorer from the Start button.
    QTest::newRow("第14套") << QStringLiteral("第14套") << false;
    QTest::newRow("第15套") << QStringLiteral("第15套") << false;
    QTest::newRow("第16套") << QStringLiteral("第16套") << true;
    QTest::newRow("第17套") << QStringLiteral("第17套") << true;
    QTest::newRow("第18套") << QStringLiteral("第18套") << true;
    QTest::newRow("第19套") << QStringLiteral("第19套") << true;
}

void TestOperationPapers14to19::basicOperationForm()
{
    QFETCH(QString, label);
    QFETCH(bool, opensExplorerFromStartButton);

    const OperationPaper *paper = paperNamed(label);
    QVERIFY(paper);
    const OperationSectionData &section = paper->sections[Basic];

    QString allTasks;
    // Basic tasks are numbered "1." to "5." at indexes 1 to 5, while answers use "1、" to "5、" at
    // the same indexes.
    for (int i = 1; i <= 5; ++i) {
        const QString task = textAt(section.taskLines, i);
        QVERIFY2(task.startsWith(QStringLiteral("%1.").arg(i)), qPrintable(task));
        QVERIFY2(task.contains(examineeWord), qPrintable(task));
        // Folder and file names are written in capitals.
        for (QChar c : task)
            QVERIFY2(!(c >= u'a' && c <= u'z'), qPrintable(task));
        allTasks += task;

        const QString answer = textAt(section.answerLines, i);
        QVERIFY2(answer.startsWith(QStringLiteral("%1、").arg(i)), qPrintable(answer));
    }

    // The answers name the folders by their path below the examinee folder.
    const QString allAnswers = answerText(section);
    // Every paper's basic answers must contain this fixed string.
    QVERIFY(allAnswers.contains(QStringLiteral("WEXAM-15010001")));

    const QString firstAnswer = textAt(section.answerLines, 1);
    // Whether the answer opens the explorer from Start is found from its first line and must match
    // the row's flag.
    const bool fromStart = firstAnswer.startsWith(QStringLiteral("1、右键单击“开始”按钮，在弹出的快捷菜单中选择“打开 Windows 资源管理器”命令"));
    QVERIFY2(fromStart == opensExplorerFromStartButton, qPrintable(firstAnswer));
    if (!opensExplorerFromStartButton)
        QVERIFY2(firstAnswer.startsWith(QStringLiteral("1、在资源管理器窗口中")), qPrintable(firstAnswer));

    // Every folder that the paper resets, creates or deletes is one the tasks name.
    for (const FolderStep &step : paper->folders) {
        // Each component of a folder step path must appear in the tasks, e.g. "PIEA\\FANTX" needs
        // both "PIEA" and "FANTX".
        for (const QString &name : fromUtf8(step.path).split(u'\\'))
            QVERIFY2(allTasks.contains(name), qPrintable(name));
    }
}

void TestOperationPapers14to19::wordProcessingForm_data()
{
    QTest::addColumn<QString>("label");
    // Task indexes of the items of the first document; the columns after it describe the second
    // document and an optional typed table.
    QTest::addColumn<QList<int>>("firstItems");   // task indexes of the items on WD1.DOCX
    QTest::addColumn<int>("secondIntro");         // task index of the WD2.DOCX line
    QTest::addColumn<QList<int>>("secondItems");  // task indexes of the items on WD2.DOCX
    QTest::addColumn<int>("tableFrom");           // typed table, 0 when there is none
    QTest::addColumn<int>("tableTo");
    QTest::addColumn<int>("tableColumns");

    QTest::newRow("第14套") << QStringLiteral("第14套") << QList<int>{2, 3, 4} << 5 << QList<int>{6, 7} << 0 << 0 << 0;
    QTest::newRow("第15套") << QStringLiteral("第15套") << QList<int>{2, 3, 4} << 5 << QList<int>{6, 7} << 0 << 0 << 0;
    QTest::newRow("第16套") << QStringLiteral("第16套") << QList<int>{2, 3, 4} << 5 << QList<int>{6, 7} << 0 << 0 << 0;
    QTest::newRow("第17套") << QStringLiteral("第17套") << QList<int>{2, 3, 4} << 5 << QList<int>{6, 20, 21} << 7 << 19 << 2;
    QTest::newRow("第18套") << QStringLiteral("第18套") << QList<int>{2, 3, 4} << 5 << QList<int>{6, 14, 15} << 7 << 13 << 3;
    QTest::newRow("第19套") << QStringLiteral("第19套") << QList<int>{2, 3, 4} << 5 << QList<int>{6, 18, 19} << 7 << 17 << 5;
}

void TestOperationPapers14to19::wordProcessingForm()
{
    QFETCH(QString, label);
    QFETCH(QList<int>, firstItems);
    QFETCH(int, secondIntro);
    QFETCH(QList<int>, secondItems);
    QFETCH(int, tableFrom);
    QFETCH(int, tableTo);
    QFETCH(int, tableColumns);

    const OperationPaper *paper = paperNamed(label);
    QVERIFY(paper);
    const OperationSectionData &section = paper->sections[WordProcessing];
    // The paper number as text, e.g. "14", filled into the expected material folder paths.
    const QString n = numberOf(label);

    QCOMPARE(textAt(section.taskLines, 1),
             QStringLiteral("1、在考生文件夹（素材/第%1套）下打开文档WD1.DOCX，按照要求完成下列操作。").arg(n));
    QCOMPARE(textAt(section.taskLines, secondIntro),
             QStringLiteral("2、在考生文件夹（素材/第%1套）下打开文档WD2.DOCX，按照要求完成下列操作。").arg(n));

    // Items: indented with ideographic spaces or blanks, then "（k）".
    QList<int> accounted = {1, secondIntro};
    for (const QList<int> &items : {firstItems, secondItems}) {
        for (int k = 0; k < items.size(); ++k) {
            const QString item = textAt(section.taskLines, items[k]);
            // Items must be indented before their number; leadingBlanks also gives the offset
            // where "（k）" has to begin.
            QVERIFY2(leadingBlanks(item) > 0, qPrintable(item));
            QVERIFY2(item.mid(leadingBlanks(item)).startsWith(itemNumber(k + 1)), qPrintable(item));
            accounted.append(items[k]);
        }
    }

    // A table to type: rule, heading, rule, then each row followed by a rule.
    if (tableFrom > 0) {
        // The line just before the table must end with a full-width colon.
        QVERIFY2(textAt(section.taskLines, tableFrom - 1).endsWith(u'：'), "the item before the table introduces it");
        const QString heading = textAt(section.taskLines, tableFrom + 1);
        // The heading's field columns fix the expected column count and the positions that data
        // rows must reuse.
        const QList<int> headingColumns = fieldColumns(heading);
        QCOMPARE(headingColumns.size(), tableColumns);
        const QString rule = textAt(section.taskLines, tableFrom);
        QVERIFY(displayWidth(rule) >= displayWidth(heading));
        for (int i = tableFrom; i <= tableTo; ++i) {
            const QString line = textAt(section.taskLines, i);
            accounted.append(i);
            if ((i - tableFrom) % 2 == 0) {
                QCOMPARE(line, rule);
                // A rule line holds only hyphens and is identical to the first rule.
                QVERIFY2(!line.isEmpty() && line.count(u'-') == line.size(), qPrintable(line));
            } else {
                // Columns line up with the heading's.
                const QList<int> columns = fieldColumns(line);
                QVERIFY2(columns.size() >= 2 && columns.size() <= tableColumns, qPrintable(line));
                // A row with fewer fields must still start its fields at the heading's first
                // columns, so short rows can only leave off trailing columns.
                QCOMPARE(columns, headingColumns.mid(0, columns.size()));
            }
        }
        QCOMPARE(textAt(section.taskLines, tableTo), rule);
    }
    std::sort(accounted.begin(), accounted.end());
    // Sorting then comparing with the staged indexes proves each task line is accounted for
    // exactly once; a duplicate would lengthen the list.
    QCOMPARE(accounted, indexesOf(section.taskLines));

    // Answers: "1、（1）" opens the first document, "2、（1）" the second, later
    // items "（k）", continuation lines start with blanks.
    const QList<int> answerIndexes = indexesOf(section.answerLines);
    // Tracks which document the answers are in and the last item number seen in it, ending each
    // document with its item count.
    int document = 0;
    int item = 0;
    QList<int> itemsPerDocument = {0, 0};
    for (int index : answerIndexes) {
        const QString line = textAt(section.answerLines, index);
        // A line opening "1、（1）" or "2、（1）" starts a document; the number must follow the order,
        // so "2、（1）" before "1、（1）" fails.
        if (line.startsWith(QStringLiteral("1、（1）")) || line.startsWith(QStringLiteral("2、（1）"))) {
            ++document;
            QVERIFY2(line.startsWith(QStringLiteral("%1、（1）").arg(document)), qPrintable(line));
            QVERIFY2(line.contains(QStringLiteral("（素材/第%1套）下的文档WD%2.DOCX").arg(n).arg(document)), qPrintable(line));
            item = 1;
        } else if (line.startsWith(itemNumber(item + 1))) {
            ++item;
        } else {
            QVERIFY2(line.startsWith(u' '), qPrintable(line));
        }
        // QVERIFY2 returns on failure, so itemsPerDocument is never indexed with -1.
        QVERIFY2(document >= 1, "the answer starts with the first document");
        itemsPerDocument[document - 1] = item;
    }
    QCOMPARE(document, 2);
    // Each document must end with as many answer items as the task lists for it, e.g. three and
    // two for paper 14.
    QCOMPARE(itemsPerDocument, (QList<int>{int(firstItems.size()), int(secondItems.size())}));
}

void TestOperationPapers14to19::spreadsheetForm_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("items");  // task indexes of items (1), (2) …
    // Task index of a typed heading row, followed by data rows up to dataTo; 0 means the section
    // types no data.
    QTest::addColumn<int>("dataFrom");      // typed heading row, 0 when nothing is typed
    QTest::addColumn<int>("dataTo");
    QTest::addColumn<int>("dataColumns");
    QTest::addColumn<int>("firstLineTrailingBlanks");

    // Paper 14's first spreadsheet task line ends with seven blanks, kept as data and compared
    // exactly.
    QTest::newRow("第14套") << QStringLiteral("第14套") << QList<int>{1, 2, 3} << 0 << 0 << 0 << 7;
    QTest::newRow("第15套") << QStringLiteral("第15套") << QList<int>{1, 2, 3} << 0 << 0 << 0 << 0;
    QTest::newRow("第16套") << QStringLiteral("第16套") << QList<int>{1, 8, 9} << 2 << 7 << 4 << 0;
    QTest::newRow("第17套") << QStringLiteral("第17套") << QList<int>{1, 2} << 0 << 0 << 0 << 0;
    QTest::newRow("第18套") << QStringLiteral("第18套") << QList<int>{1, 2, 3} << 0 << 0 << 0 << 0;
    QTest::newRow("第19套") << QStringLiteral("第19套") << QList<int>{1, 2, 3} << 0 << 0 << 0 << 0;
}

void TestOperationPapers14to19::spreadsheetForm()
{
    QFETCH(QString, label);
    QFETCH(QList<int>, items);
    QFETCH(int, dataFrom);
    QFETCH(int, dataTo);
    QFETCH(int, dataColumns);
    QFETCH(int, firstLineTrailingBlanks);

    const OperationPaper *paper = paperNamed(label);
    QVERIFY(paper);
    const OperationSectionData &section = paper->sections[Spreadsheet];

    const QString first = textAt(section.taskLines, 1);
    QVERIFY2(first.startsWith(QStringLiteral("（1）在考生文件夹（素材/第%1套）下打开EX1.XLSX文件").arg(numberOf(label))),
             qPrintable(first));
    // Trailing blanks are checked exactly, so trimming the first line would break paper 14 while
    // adding blanks would break the others.
    QCOMPARE(trailingBlanks(first), firstLineTrailingBlanks);

    QList<int> accounted;
    for (int k = 0; k < items.size(); ++k) {
        const QString item = textAt(section.taskLines, items[k]);
        QVERIFY2(item.startsWith(itemNumber(k + 1)), qPrintable(item));
        accounted.append(items[k]);
    }

    if (dataFrom > 0) {
        const QList<int> headingColumns = fieldColumns(textAt(section.taskLines, dataFrom));
        QCOMPARE(headingColumns.size(), dataColumns);
        // The heading row itself is inside the loop, so it is both checked against itself and
        // added to accounted.
        for (int i = dataFrom; i <= dataTo; ++i) {
            const QList<int> columns = fieldColumns(textAt(section.taskLines, i));
            QVERIFY(columns.size() >= 2 && columns.size() <= dataColumns);
            QCOMPARE(columns, headingColumns.mid(0, columns.size()));
            accounted.append(i);
        }
    }
    std::sort(accounted.begin(), accounted.end());
    QCOMPARE(accounted, indexesOf(section.taskLines));

    // One answer line per item, numbered "k." or "（k）" alike throughout.
    QCOMPARE(section.answerLines.size(), size_t(items.size()));
    // The numbering style is taken from the first answer; every later answer must use the same
    // style, "（k）" or "k.".
    const bool parenthesised = firstTextAt(section, AnswerBuffer, 1).startsWith(itemNumber(1));
    for (int k = 1; k <= items.size(); ++k) {
        const QString answer = firstTextAt(section, AnswerBuffer, k);
        const QString number = parenthesised ? itemNumber(k) : QStringLiteral("%1.").arg(k);
        QVERIFY2(answer.startsWith(number), qPrintable(answer));
    }
    // Further texts of a multi-text answer line continue it, indented with blanks.
    for (const BufferLine &line : section.answerLines) {
        bool leading = true;
        for (const char *text : line.texts) {
            if (!leading)
                QVERIFY2(fromUtf8(text).startsWith(u' '), text);
            leading = false;
        }
    }
}

void TestOperationPapers14to19::presentationForm_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("secondItem");

    // Item (2) of the presentation task sits at index 2 except in paper 18, where the list slide
    // lines push it to 7.
    QTest::newRow("第14套") << QStringLiteral("第14套") << 2;
    QTest::newRow("第15套") << QStringLiteral("第15套") << 2;
    QTest::newRow("第16套") << QStringLiteral("第16套") << 2;
    QTest::newRow("第17套") << QStringLiteral("第17套") << 2;
    QTest::newRow("第18套") << QStringLiteral("第18套") << 7;
    QTest::newRow("第19套") << QStringLiteral("第19套") << 2;
}

void TestOperationPapers14to19::presentationForm()
{
    QFETCH(QString, label);
    QFETCH(int, secondItem);

    const OperationPaper *paper = paperNamed(label);
    QVERIFY(paper);
    const OperationSectionData &section = paper->sections[Presentation];

    QCOMPARE(textAt(section.taskLines, 0),
             QStringLiteral("打开考生文件夹（素材/第%1套）下的演示文稿yswg1，按下列要求完成对此文稿的修饰并保存。").arg(numberOf(label)));
    QVERIFY(textAt(section.taskLines, 1).startsWith(itemNumber(1)));
    QVERIFY(textAt(section.taskLines, secondItem).startsWith(itemNumber(2)));
    // Item (2) must be the last staged task line, so nothing may follow it.
    QCOMPARE(section.taskTo, secondItem);
    QVERIFY(textAt(section.answerLines, 1).startsWith(itemNumber(1)));
    QVERIFY(textAt(section.answerLines, 2).startsWith(itemNumber(2)));
}

void TestOperationPapers14to19::presentationListSlideOfPaper18()
{
    const OperationPaper *paper = paperNamed(QStringLiteral("第18套"));
    QVERIFY(paper);
    const OperationSectionData &section = paper->sections[Presentation];

    QVERIFY(textAt(section.taskLines, 1).endsWith(QStringLiteral("输入文本内容是：")));
    // Lines 2 to 5: a blank, the entry number and a district name.
    for (int i = 2; i <= 5; ++i) {
        const QString entry = textAt(section.taskLines, i);
        const QString prefix = QStringLiteral(" %1、").arg(i - 1);
        QVERIFY2(entry.startsWith(prefix), qPrintable(entry));
        // After the prefix the name must be non-empty, hold no blank and end with 区.
        QVERIFY2(entry.size() > prefix.size() && entry.endsWith(u'区') && !entry.mid(prefix.size()).contains(u' '),
                 qPrintable(entry));
    }
    QCOMPARE(textAt(section.taskLines, 6), QStringLiteral("设置字体、字号为黑体、28磅、居中。"));
}

void TestOperationPapers14to19::internetForm_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("fileName");      // saved page or attachment, empty if none
    // True when the copy line holds only its label; the next two columns and this one are read
    // only for the mail form.
    QTest::addColumn<bool>("copyLineEmpty");    // mail form only
    QTest::addColumn<bool>("blankAfterLabels"); // mail form only: 【抄送】, 【主题】, 【邮件内容】
    QTest::addColumn<bool>("htmlNote");         // mail form only

    // The form selects which branch of internetForm checks the task lines; fileName is what the
    // page, attachment or saved file is called.
    QTest::newRow("第14套") << QStringLiteral("第14套") << "numbered" << QStringLiteral("彩票.htm") << false << false << false;
    QTest::newRow("第15套") << QStringLiteral("第15套") << "settings" << QString() << false << false << false;
    QTest::newRow("第16套") << QStringLiteral("第16套") << "browse" << QStringLiteral("wqlr.txt") << false << false << false;
    QTest::newRow("第17套") << QStringLiteral("第17套") << "mail" << QString() << false << true << false;
    QTest::newRow("第18套") << QStringLiteral("第18套") << "browse" << QStringLiteral("hgret.txt") << false << false << false;
    QTest::newRow("第19套") << QStringLiteral("第19套") << "mail" << QStringLiteral("hgret.txt") << true << false << true;
}

void TestOperationPapers14to19::internetForm()
{
    QFETCH(QString, label);
    QFETCH(QString, form);
    QFETCH(QString, fileName);
    QFETCH(bool, copyLineEmpty);
    QFETCH(bool, blankAfterLabels);
    QFETCH(bool, htmlNote);

    const OperationPaper *paper = paperNamed(label);
    QVERIFY(paper);
    const OperationSectionData &section = paper->sections[Internet];
    // Shorthand for the task line at an index; a missing index yields a null string, which fails
    // the checks that follow.
    const auto task = [&](int index) { return textAt(section.taskLines, index); };

    if (form == "browse") {
        // The browse form puts the address, the examinee folder and the quoted file name on one
        // task line.
        QCOMPARE(section.taskLines.size(), size_t(1));
        QVERIFY(task(1).contains(QStringLiteral("http://")));
        QVERIFY(task(1).contains(examineeWord));
        QVERIFY(task(1).contains(QStringLiteral("“%1”").arg(fileName)));
    } else if (form == "numbered") {
        for (int k = 1; k <= 3; ++k)
            QVERIFY(task(k).startsWith(itemNumber(k)));
        QVERIFY(task(1).contains(QStringLiteral("http://")));
        QVERIFY(task(2).contains(QStringLiteral("“%1”").arg(fileName)) && task(2).contains(examineeWord));
        QVERIFY(task(3).contains(fileName));
        const QStringList labels = {QStringLiteral("收件人："), QStringLiteral("主题："), QStringLiteral("函件内容：")};
        for (int k = 0; k < 3; ++k) {
            const QString field = task(4 + k);
            QVERIFY2(field.startsWith(u' '), qPrintable(field));
            QVERIFY2(field.trimmed().startsWith(labels[k]) && field.trimmed().size() > labels[k].size(), qPrintable(field));
        }
        QVERIFY(task(4).contains(u'@'));
    } else if (form == "settings") {
        QVERIFY(task(1).startsWith(QStringLiteral("1、")));
        QVERIFY(task(2).startsWith(QStringLiteral("2、")));
        QVERIFY(task(1).contains(QStringLiteral("http://")));
        QVERIFY(task(2).contains(QStringLiteral("88天")));
    } else {
        // Any form string other than the four handled ones fails here instead of passing
        // unchecked.
        QCOMPARE(form, QStringLiteral("mail"));
        QVERIFY(!task(1).isEmpty());
        if (!fileName.isEmpty())
            QVERIFY(task(1).contains(fileName));
        QCOMPARE(task(2), QStringLiteral("具体内容如下："));

        // 【收件人】 is followed directly by the address.
        const QString recipient = QStringLiteral("【收件人】");
        QVERIFY(task(3).startsWith(recipient));
        // The address follows the label with no blank, unlike the later labels, where
        // blankAfterLabels decides.
        QVERIFY(task(3).size() > recipient.size() && task(3).at(recipient.size()) != u' ' && task(3).contains(u'@'));

        const QString copy = QStringLiteral("【抄送】");
        if (copyLineEmpty)
            QCOMPARE(task(4), copy);
        else
            QVERIFY(task(4).startsWith(copy) && task(4).contains(u'@'));

        const QStringList labels = {copy, QStringLiteral("【主题】"), QStringLiteral("【邮件内容】")};
        for (int k = 0; k < 3; ++k) {
            const QString field = task(4 + k);
            QVERIFY2(field.startsWith(labels[k]), qPrintable(field));
            // Only the copy line can equal its bare label, and only when copyLineEmpty holds,
            // checked just above.
            if (field == labels[k])
                continue;  // the empty copy line
            const QString value = field.mid(labels[k].size());
            // The blank before each value must match the row's flag: present for paper 17, absent
            // for paper 19.
            QVERIFY2(value.startsWith(u' ') == blankAfterLabels, qPrintable(field));
            QVERIFY2(!value.trimmed().isEmpty(), qPrintable(field));
        }

        const QString note = QStringLiteral("【注意】 “格式”菜单中的“编码”命令中用“简体中文（GB2312）”项。");
        QCOMPARE(task(7), htmlNote ? note + QStringLiteral("邮件发送格式为“多信息文本（HTML）”。") : note);
    }

    // One to three answers, numbered "（k）" or "k." alike throughout.
    const int answers = int(section.answerLines.size());
    QVERIFY(answers >= 1 && answers <= 3);
    const bool parenthesised = textAt(section.answerLines, 1).startsWith(itemNumber(1));
    for (int k = 1; k <= answers; ++k) {
        const QString answer = textAt(section.answerLines, k);
        QVERIFY2(answer.startsWith(parenthesised ? itemNumber(k) : QStringLiteral("%1.").arg(k)), qPrintable(answer));
    }
    if (!fileName.isEmpty())
        QVERIFY(answerText(section).contains(fileName.section(u'.', 0, 0)));
}

void TestOperationPapers14to19::materialFolderNamesTheOwnPaper()
{
    // Static, so the pattern is built once and reused across papers.
    static const QRegularExpression material(QStringLiteral("素材/第(\\d+)套"));
    for (const OperationPaper &paper : bank()) {
        const QString label = fromUtf8(paper.label);
        int seen = 0;
        for (const QString &text : allTextsOf(paper)) {
            auto it = material.globalMatch(text);
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                // The captured number must equal the paper's own, e.g. "素材/第15套" inside paper 14
                // fails.
                QVERIFY2(match.captured(1) == numberOf(label), qPrintable(label + QStringLiteral(": ") + text));
                // Always in full-width brackets right after the examinee folder.
                const qsizetype at = match.capturedStart();
                // The six characters before the match must be the examinee folder word and an
                // opening full-width bracket, with a closing full-width bracket right after.
                QVERIFY2(text.mid(at - 6, 6) == QStringLiteral("考生文件夹（") && text.mid(match.capturedEnd(), 1) == QStringLiteral("）"),
                         qPrintable(text));
                ++seen;
            }
        }
        // Both word documents, the workbook and the presentation name it.
        QVERIFY2(seen >= 4, qPrintable(label));
    }
}

void TestOperationPapers14to19::addressesUseReservedDomains()
{
    static const QRegularExpression mail(QStringLiteral("[A-Za-z0-9._%+-]+@([A-Za-z0-9.-]+[A-Za-z0-9])"));
    static const QRegularExpression web(QStringLiteral("(?:https?://|www\\.)([A-Za-z0-9.-]+[A-Za-z0-9])"));
    static const QRegularExpression reserved(QStringLiteral("(^|\\.)example\\.(com|org|net)(\\.cn)?$"));

    for (const OperationPaper &paper : bank()) {
        int hosts = 0;
        for (const QString &text : allTextsOf(paper)) {
            // Mail and web matches are counted together, so a paper passes with either kind of
            // address.
            for (const QRegularExpression *pattern : {&mail, &web}) {
                auto it = pattern->globalMatch(text);
                while (it.hasNext()) {
                    const QString host = it.next().captured(1);
                    QVERIFY2(reserved.match(host).hasMatch(), qPrintable(fromUtf8(paper.label) + QStringLiteral(": ") + host));
                    ++hosts;
                }
            }
        }
        // Every internet task of these papers names a site or a mailbox.
        QVERIFY2(hosts > 0, paper.label);
    }
}

// Runs the tests without creating a QApplication, which works here because only data and strings
// are checked.
QTEST_APPLESS_MAIN(TestOperationPapers14to19)
#include "test_operation_papers_14_19.moc"
