// Checks the built-in operation sections of mock papers 7 to 13: the folders
// each paper starts from, the buffer lines and join ranges of every section,
// the fixed lines and the line forms of each section.

#include <QtTest>

#include "bank_checks.h"
#include "papers/operation_bank.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Indexes into an OperationPaper's sections array, in the order sectionLines_data names them
// (basic, word, sheet, show, net). Data columns carry these as plain ints, so their values must
// stay 0 to 4.
enum Slot { Basic = 0, Word = 1, Sheet = 2, Show = 3, Net = 4 };

// Searches only the seven papers 7 to 13. It returns null when no label matches exactly, as
// findsOnlyExactLabels requires.
const OperationPaper *paperOf(const QString &label)
{
    return findOperationPaper(operationPapers07to13(), label.toStdString());
}

// A continuation line of an answer: indented and carrying no number of its own.
bool isContinuation(const QString &line)
{
    // An empty line, or one whose first character is not blank, is never a continuation.
    if (line.isEmpty() || !isBlank(line.at(0)))
        return false;
    const QString rest = withoutLeadingBlanks(line);
    // After the indent, a line that starts with a full-width bracket or a digit opens a numbered
    // item, so it does not count. For example, "  （2）…" is rejected and "  单击…" is accepted.
    return !rest.isEmpty() && !rest.startsWith(fromUtf8("（")) && !rest.at(0).isDigit();
}

// Builds the material-folder phrase for one paper. For example, 13 gives "（素材/第13套）", which task
// texts must contain word for word.
QString materialWord(int number)
{
    return fromUtf8("（素材/第") + QString::number(number) + fromUtf8("套）");
}

} // namespace

// QTEST_APPLESS_MAIN runs each private slot in declaration order. Each slot ending in _data
// supplies the rows for the test slot of the same name, and QFETCH reads them back by column name.
class OperationPapers07to13Test : public QObject
{
    Q_OBJECT

private slots:
    void labelsInOrder();
    void findsOnlyExactLabels();

    void folderOperations_data();
    void folderOperations();

    void sectionLines_data();
    void sectionLines();

    void textsPerLine_data();
    void textsPerLine();

    void quotedLines_data();
    void quotedLines();

    void basicOperation_data();
    void basicOperation();

    void wordProcessing_data();
    void wordProcessing();

    void spreadsheet_data();
    void spreadsheet();

    void presentation_data();
    void presentation();

    void internet_data();
    void internet();

    void materialFolders_data();
    void materialFolders();

    void wholeSectionTexts();
};

void OperationPapers07to13Test::labelsInOrder()
{
    // Index i holds paper i + 7, so the span must hold exactly seven papers in label order.
    const std::span<const OperationPaper> papers = operationPapers07to13();
    QCOMPARE(papers.size(), std::size_t(7));
    for (std::size_t i = 0; i < papers.size(); ++i)
        QCOMPARE(fromUtf8(papers[i].label), paperLabel(int(i) + 7));
}

void OperationPapers07to13Test::findsOnlyExactLabels()
{
    for (int number = 7; number <= 13; ++number) {
        const OperationPaper *paper = paperOf(paperLabel(number));
        QVERIFY(paper);
        QCOMPARE(fromUtf8(paper->label), paperLabel(number));
    }
    // Labels just outside the range (6 and 14) must not resolve. A stray leading or trailing
    // blank, or a zero-padded number, must fail rather than be normalised.
    QVERIFY(!paperOf(paperLabel(6)));
    QVERIFY(!paperOf(paperLabel(14)));
    QVERIFY(!paperOf(fromUtf8(" 第7套")));
    QVERIFY(!paperOf(fromUtf8("第07套")));
    QVERIFY(!paperOf(fromUtf8("第7套 ")));
}

void OperationPapers07to13Test::folderOperations_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QStringList>("steps");

    // Each expected step is the verb word and the path separated by one blank, in the order the
    // paper lists them. verbName must therefore yield exactly "delete", "reset" or "create".
    QTest::newRow("7") << paperLabel(7) << QStringList{"delete LOPERT", "reset HNWQMW", "create HNWQMW\\QWEGGH",
                                                  "create HNWQMW\\trewq"};
    QTest::newRow("8") << paperLabel(8) << QStringList{"delete ASERTU", "reset NWQMWN", "create NWQMWN\\QWEGGH"};
    QTest::newRow("9") << paperLabel(9) << QStringList{"reset HNWQMW", "create HNWQMW\\QWEGGH", "reset ASERTU",
                                                  "create ASERTU\\YHGWQ", "create ASERTU\\YHGWQ\\WWERX",
                                                  "reset FOREST", "create FOREST\\KKUPQ"};
    QTest::newRow("10") << paperLabel(10) << QStringList{"reset LOPERT", "reset XDSGU", "create XDSGU\\PPPMWQ",
                                                    "reset FOREST", "create FOREST\\KKUPQ"};
    QTest::newRow("11") << paperLabel(11) << QStringList{"delete LEDER", "reset FOREST", "create FOREST\\TRUQWE"};
    QTest::newRow("12") << paperLabel(12) << QStringList{"reset LEDER", "create LEDER\\GHEFT", "reset FOREST",
                                                    "create FOREST\\FAN"};
    QTest::newRow("13") << paperLabel(13) << QStringList{"reset LEDER", "create LEDER\\WINBJ", "create LEDER\\SQWRK",
                                                    "reset FOREST"};
}

void OperationPapers07to13Test::folderOperations()
{
    QFETCH(QString, paper);
    QFETCH(QStringList, steps);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);

    QStringList actual;
    // Holds every path reset or created so far. A create must find its parent here, so paper 9's
    // "create ASERTU\YHGWQ\WWERX" passes only because "reset ASERTU" and then "create
    // ASERTU\YHGWQ" came before it.
    QSet<QString> madeSoFar;
    for (const FolderStep &step : p->folders) {
        const QString path = fromUtf8(step.path);
        actual << verbName(step.verb) + fromUtf8(" ") + path;
        // Paths are relative, use single backslashes only and have at most two separators, so at
        // most three levels.
        QVERIFY2(!path.isEmpty() && !path.startsWith(fromUtf8("\\")) && !path.endsWith(fromUtf8("\\")), qPrintable(path));
        QVERIFY2(!path.contains(fromUtf8("\\\\")) && !path.contains(fromUtf8("/")), qPrintable(path));
        QVERIFY2(path.count(QChar(u'\\')) <= 2, qPrintable(path));
        if (step.verb == FolderVerb::Create) {
            // a created folder lies in one reset or created just before in the same block
            const QString parent = path.left(path.lastIndexOf(QChar(u'\\')));
            QVERIFY2(path.contains(QChar(u'\\')) && madeSoFar.contains(parent), qPrintable(path));
        }
        // Deleted folders are never added, so nothing may be created under them, and a delete is
        // only allowed on a top-level folder.
        if (step.verb != FolderVerb::Delete)
            madeSoFar.insert(path);
        else
            QVERIFY2(!path.contains(QChar(u'\\')), qPrintable(path));
    }
    QCOMPARE(actual, steps);

    // the basic tasks work in every top-level folder the paper resets and make every one it deletes
    const QString tasks = taskText(p->sections[Basic]);
    for (const FolderStep &step : p->folders) {
        if (step.verb == FolderVerb::Create)
            continue;
        // Reset and delete paths are upper-cased before the search, so they may differ from the
        // task text in letter case only.
        QVERIFY2(tasks.contains(fromUtf8(step.path).toUpper()), step.path);
    }
}

void OperationPapers07to13Test::sectionLines_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("taskFrom");
    QTest::addColumn<int>("taskTo");
    QTest::addColumn<int>("answerFrom");
    QTest::addColumn<int>("answerTo");

    struct Row {
        int paper;
        int ranges[5][4];  // task from, task to, answer from, answer to, per section
    };
    const Row rows[] = {
        {7, {{1, 5, 0, 5}, {1, 7, 1, 7}, {1, 3, 1, 4}, {0, 3, 1, 2}, {1, 6, 1, 3}}},
        {8, {{1, 5, 0, 5}, {1, 8, 1, 12}, {1, 4, 1, 5}, {0, 3, 1, 3}, {1, 6, 1, 3}}},
        {9, {{1, 5, 0, 5}, {1, 6, 1, 7}, {1, 4, 1, 4}, {0, 3, 1, 3}, {1, 1, 1, 3}}},
        {10, {{1, 5, 0, 5}, {1, 6, 1, 8}, {1, 4, 1, 4}, {0, 2, 1, 2}, {1, 6, 1, 3}}},
        {11, {{1, 5, 0, 5}, {1, 8, 1, 13}, {1, 4, 1, 5}, {0, 2, 1, 2}, {1, 6, 1, 2}}},
        {12, {{1, 5, 0, 5}, {1, 7, 1, 13}, {1, 4, 1, 5}, {0, 2, 1, 2}, {1, 3, 1, 3}}},
        {13, {{1, 5, 0, 5}, {1, 10, 1, 14}, {1, 4, 1, 4}, {0, 2, 1, 2}, {1, 1, 1, 2}}},
    };
    const char *names[] = {"basic", "word", "sheet", "show", "net"};
    for (const Row &row : rows) {
        for (int slot = 0; slot < 5; ++slot) {
            const int *r = row.ranges[slot];
            // Row names combine paper and section, for example "11 sheet", so a failure points at
            // one section of one paper.
            QTest::addRow("%d %s", row.paper, names[slot]) << paperLabel(row.paper) << slot << r[0] << r[1] << r[2] << r[3];
        }
    }
}

void OperationPapers07to13Test::sectionLines()
{
    QFETCH(QString, paper);
    QFETCH(int, slot);
    QFETCH(int, taskFrom);
    QFETCH(int, taskTo);
    QFETCH(int, answerFrom);
    QFETCH(int, answerTo);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[slot];

    // the lines staged are exactly the lines joined, in ascending order
    QCOMPARE(section.taskFrom, taskFrom);
    QCOMPARE(section.taskTo, taskTo);
    // Both the stored bounds and the actual staged indexes are compared. A gap or a line out of
    // order in the buffer fails even when taskFrom and taskTo are right.
    QCOMPARE(indexesOf(section.taskLines), indexRange(taskFrom, taskTo));
    QCOMPARE(section.answerFrom, answerFrom);
    QCOMPARE(section.answerTo, answerTo);
    QCOMPARE(indexesOf(section.answerLines), indexRange(answerFrom, answerTo));

    // buffer limits; index 0 only for the presentation opening line and the basic answer header
    QVERIFY(taskTo <= 21);
    QVERIFY(answerTo <= 19);
    // Comparing two booleans makes this an if-and-only-if. A presentation section must start its
    // tasks at 0, and no other section may.
    QCOMPARE(taskFrom == 0, slot == Show);
    QCOMPARE(answerFrom == 0, slot == Basic);
}

void OperationPapers07to13Test::textsPerLine_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QStringList>("severalTexts");  // "slot task|answer index count"

    QTest::newRow("7") << paperLabel(7) << QStringList{"3 answer 1 2"};
    QTest::newRow("8") << paperLabel(8) << QStringList{};
    QTest::newRow("9") << paperLabel(9) << QStringList{};
    QTest::newRow("10") << paperLabel(10) << QStringList{};
    QTest::newRow("11") << paperLabel(11) << QStringList{};
    QTest::newRow("12") << paperLabel(12) << QStringList{};
    QTest::newRow("13") << paperLabel(13) << QStringList{"1 task 7 13"};
}

void OperationPapers07to13Test::textsPerLine()
{
    QFETCH(QString, paper);
    QFETCH(QStringList, severalTexts);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);

    QSet<QString> found;
    for (int slot = 0; slot < 5; ++slot) {
        const OperationSectionData &section = p->sections[slot];
        // Pointers to both lists let one loop walk task lines and then answer lines, with kinds[b]
        // naming which one the key refers to.
        const std::initializer_list<BufferLine> *buffers[2] = {&section.taskLines, &section.answerLines};
        const char *kinds[2] = {"task", "answer"};
        for (int b = 0; b < 2; ++b) {
            for (const BufferLine &line : *buffers[b]) {
                const QString key = QStringLiteral("%1 %2 %3 %4")
                                        .arg(slot)
                                        .arg(fromUtf8(kinds[b]))
                                        .arg(line.index)
                                        .arg(line.texts.size());
                // A line with zero texts also counts as unusual and must be listed.
                if (line.texts.size() != 1) {
                    QVERIFY2(severalTexts.contains(key), qPrintable(key));
                    found.insert(key);
                }
                for (const char *text : line.texts) {
                    // Each text pointer must be non-null before fromUtf8 reads it.
                    QVERIFY(text);
                    // lines are joined by the loader; no text carries a line break of its own
                    QVERIFY2(!fromUtf8(text).contains(QChar(u'\r')) && !fromUtf8(text).contains(QChar(u'\n')), qPrintable(key));
                }
            }
        }
    }
    // The counts must agree, so every listed key must really occur. A stale entry for a line that
    // now holds one text fails here.
    QCOMPARE(found.size(), severalTexts.size());
}

void OperationPapers07to13Test::quotedLines_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("texts");

    // Three rows per paper whose wording differs only in the paper number: the basic answer header
    // at index 0, the presentation opening at index 0 and the first word-processing document at
    // index 1.
    for (int n = 7; n <= 13; ++n) {
        const QString number = QString::number(n);
        QTest::addRow("%d answer header", n) << paperLabel(n) << int(Basic) << true << 0
                                             << QStringList{fromUtf8("基本操作题答案： ")};
        QTest::addRow("%d presentation opening", n)
            << paperLabel(n) << int(Show) << false << 0
            << QStringList{fromUtf8("打开考生文件夹（素材/第") + number + fromUtf8("套）下的演示文稿yswg1，按下列要求完成对此文稿的修饰并保存。")};
        QTest::addRow("%d first document", n)
            << paperLabel(n) << int(Word) << false << 1
            << QStringList{fromUtf8("1、在考生文件夹（素材/第") + number + fromUtf8("套）下打开文档WD1.DOCX，按照要求完成下列操作。")};
    }
    // Index of the line introducing the second document, per paper. These values must match
    // secondIntro in wordProcessing_data.
    const int secondDocument[] = {5, 5, 4, 4, 5, 5, 5};  // papers 7 to 13
    for (int n = 7; n <= 13; ++n) {
        QTest::addRow("%d second document", n)
            << paperLabel(n) << int(Word) << false << secondDocument[n - 7]
            << QStringList{fromUtf8("2、在考生文件夹（素材/第") + QString::number(n) + fromUtf8("套）下打开文档WD2.DOCX，按照要求完成下列操作。")};
    }

    // This is the two-text line listed as "3 answer 1 2". Its second text is indented as a
    // continuation of the same answer.
    QTest::newRow("7 presentation answer 1")
        << paperLabel(7) << int(Show) << true << 1
        << QStringList{fromUtf8("1.（1）选中第三张幻灯片，用鼠标直接将第三张幻灯片拖动到第一张幻灯片之前。"),
                       fromUtf8("  （2）在“设计”选项卡“页面设置”组中，单击“页面设置”按钮，弹出“页面设置”对话框，在“宽度”数字栏中输入“22”，在“高度”数字栏中输入“18”，单击“确定”按钮。")};

    QTest::newRow("10 presentation task 1")
        << paperLabel(10) << int(Show) << false << 1
        << QStringList{fromUtf8("（1）将第一张幻灯片副标题的动画效果设置为“进入--自右侧、飞入”；将第二张幻灯片版式改变为“垂直排列标题与文本”；在演示文稿的最后插入一张“仅标题”幻灯片，键入“细说生活得失”。")};
    QTest::newRow("10 presentation task 2")
        << paperLabel(10) << int(Show) << false << 2
        << QStringList{fromUtf8("（2）使用演示文稿设计中的“暗香扑面”主题来修饰全文。全部幻灯片的放映方式为“观众自行浏览（窗口）”。")};

    // The dashed separator repeats between table rows, so one string is reused six times.
    const QString rule = fromUtf8("     ------------------------------------------");
    QTest::newRow("13 table to type")
        << paperLabel(13) << int(Word) << false << 7
        << QStringList{QString(QChar(0x3000)) + fromUtf8("   —————————————————------"),
                       fromUtf8("       学年      理论教学学时    实践教学学时  "),
                       rule,
                       fromUtf8("      第一学年        596             128      "),
                       rule,
                       fromUtf8("      第二学年        624             156      "),
                       rule,
                       fromUtf8("      第三学年        612             188      "),
                       rule,
                       fromUtf8("      第四学年        580             188      "),
                       rule,
                       fromUtf8("       总计                                    "),
                       rule};

    // The seven trailing blanks are part of the expected text; spreadsheet() checks them
    // separately.
    QTest::newRow("13 spreadsheet task 1")
        << paperLabel(13) << int(Sheet) << false << 1
        << QStringList{fromUtf8("（1）在考生文件夹（素材/第13套）下打开EX1.XLSX文件，将表中各字段名的字体设为楷体、12号、斜体字。       ")};
    QTest::newRow("13 spreadsheet task 2") << paperLabel(13) << int(Sheet) << false << 2
                                           << QStringList{fromUtf8("（2）计算各季度的销售总额和每种商品的全年销售额。")};
    QTest::newRow("13 spreadsheet task 3")
        << paperLabel(13) << int(Sheet) << false << 3
        << QStringList{fromUtf8("（3）将所有数据的显示格式设置为带千位分隔符的数值，保留两位小数。")};
    QTest::newRow("13 spreadsheet task 4") << paperLabel(13) << int(Sheet) << false << 4
                                           << QStringList{fromUtf8("（4）将所有记录按销售额字段升序重新排列。")};
}

void OperationPapers07to13Test::quotedLines()
{
    QFETCH(QString, paper);
    QFETCH(int, slot);
    QFETCH(bool, answer);
    QFETCH(int, index);
    QFETCH(QStringList, texts);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[slot];
    // Chooses the answer or task list by the row's flag and looks the line up by its index field.
    // A null result fails the row.
    const BufferLine *line = lineAt(answer ? section.answerLines : section.taskLines, index);
    QVERIFY(line);

    QCOMPARE(textsOf(*line), texts);
    // The pieces of one line must join with CRLF. This is how the 13-piece table adds twelve line
    // breaks to the paper 13 word text.
    QCOMPARE(lineText(*line), texts.join(fromUtf8("\r\n")));
}

void OperationPapers07to13Test::basicOperation_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<bool>("opensExplorerFromStartButton");
    // Paper 12 and paper 13 expect the first answer to start inside the file explorer rather than
    // from the start button.
    QTest::addColumn<QStringList>("taskWords");  // per task, words it names, '|' between them

    QTest::newRow("7") << paperLabel(7) << true
                       << QStringList{"LOPERT", "HNWQMW|QWEGGH|LOPERT|复制", "HNWQMW|TREWQ|LOPERT|移动",
                                      "LOPERT|QWEGGH|QQQHHT|更名", "HNWQMW|QWEGGH|只读"};
    QTest::newRow("8") << paperLabel(8) << true
                       << QStringList{"详细信息", "大图标", "ASERTU", "NWQMWN|QWEGGH|ASERTU|复制",
                                      "ASERTU|QWEGGH|隐藏"};
    QTest::newRow("9") << paperLabel(9) << true
                       << QStringList{"小图标", "HNWQMW|QWEGGH|删除", "ASERTU\\YHGWQ|WWERX|HNWQMW|复制",
                                      "FOREST|KKUPQ|ASERTU|移动", "ASERTU|YHGWQ|BBNWER|更名"};
    QTest::newRow("10") << paperLabel(10) << true
                        << QStringList{"LOPERT|删除", "XDSGU|PPPMWQ|RTUWER|更名", "FOREST|WERT.TXT|ATRE.TXT",
                                       "FOREST|WERT.TXT|复制", "FOREST|ATRE.TXT|TRUQWE.JKL|更名"};
    QTest::newRow("11") << paperLabel(11) << true
                        << QStringList{"LEDER", "LEDER|ARIP.TXT|FAN.TXT", "LEDER|FAN.TXT|隐藏",
                                       "LEDER|FAN.TXT|FOREST|复制", "FOREST|TRUQWE|删除"};
    QTest::newRow("12") << paperLabel(12) << false
                        << QStringList{"FOREST|FAN|隐藏", "LEDER|GHEFT|AEUT|复制", "LEDER|WINBJ",
                                       "LEDER|AEUT|删除", "LEDER|WINBJ|CHUN|更名"};
    QTest::newRow("13") << paperLabel(13) << false
                        << QStringList{"LEDER|WINBJ|删除", "FOREST|MING", "LEDER|SQWRK|只读",
                                       "LEDER|SQWRK|FOREST\\MING|复制", "FOREST|MING|PIEA|更名"};
}

void OperationPapers07to13Test::basicOperation()
{
    QFETCH(QString, paper);
    QFETCH(bool, opensExplorerFromStartButton);
    QFETCH(QStringList, taskWords);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[Basic];

    bool namesExamineeFolder = false;
    // Tasks must read "i." with a non-blank character straight after, at index 2. For example, "1.
    // 将…" fails because index 2 is a blank.
    for (int i = 1; i <= 5; ++i) {
        const QString task = textAt(section.taskLines, i);
        QVERIFY2(task.startsWith(QString::number(i) + fromUtf8(".")), qPrintable(task));
        QVERIFY2(!isBlank(task.at(2)), qPrintable(task));
        QVERIFY2(task.contains(fromUtf8("考生文件夹")), qPrintable(task));
        for (const QString &word : taskWords.at(i - 1).split(QChar(u'|')))
            QVERIFY2(task.contains(word), qPrintable(task + fromUtf8(" / ") + word));

        const QString answer = textAt(section.answerLines, i);
        // Answers are numbered with "、" instead of the "." used by the tasks.
        QVERIFY2(answer.startsWith(QString::number(i) + fromUtf8("、")), qPrintable(answer));
        // At least one of the five answers must name the examinee folder in one of the two exact
        // spellings.
        if (answer.contains(fromUtf8("C盘－WEXAM-15010001")) || answer.contains(fromUtf8("C-WEXAM-15010001")))
            namesExamineeFolder = true;
    }
    QVERIFY(namesExamineeFolder);

    const QString first = textAt(section.answerLines, 1);
    if (opensExplorerFromStartButton) {
        QVERIFY2(first.startsWith(fromUtf8("1、右击“开始”按钮")) && first.contains(fromUtf8("打开Windows资源管理器")),
                 qPrintable(first));
    } else {
        QVERIFY2(first.startsWith(fromUtf8("1、在资源管理器中")) && !first.contains(fromUtf8("“开始”按钮")), qPrintable(first));
    }

    // The whole answer text starts with a line break, then the header at index 0, then "1、". Six
    // breaks mean the header plus five answers, and five task breaks mean five tasks with nothing
    // after the last.
    QVERIFY(answerText(section).startsWith(fromUtf8("\r\n基本操作题答案： \r\n1、")));
    QCOMPARE(answerText(section).count(fromUtf8("\r\n")), 6);
    QCOMPARE(taskText(section).count(fromUtf8("\r\n")), 5);
    QVERIFY(!taskText(section).endsWith(fromUtf8("\r\n")));
}

void OperationPapers07to13Test::wordProcessing_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("secondIntro");
    QTest::addColumn<QList<int>>("firstItems");
    QTest::addColumn<QList<int>>("secondItems");
    QTest::addColumn<QList<int>>("otherLines");
    QTest::addColumn<QStringList>("answerItemStarts");  // "index marker"; every other answer line continues

    QTest::newRow("7") << paperLabel(7) << 5 << QList<int>{2, 3, 4} << QList<int>{6, 7} << QList<int>{}
                       << QStringList{"1 1、（1）", "2 （2）", "3 （3）", "4 2、（1）", "6 （2）"};
    QTest::newRow("8") << paperLabel(8) << 5 << QList<int>{2, 3, 4} << QList<int>{6, 7, 8} << QList<int>{}
                       << QStringList{"1 1、（1）", "4 （2）", "6 （3）", "7 2、（1）", "10 （2）", "11 （3）"};
    QTest::newRow("9") << paperLabel(9) << 4 << QList<int>{2, 3} << QList<int>{5, 6} << QList<int>{}
                       << QStringList{"1 1、（1）", "4 （2）", "6 2、（1）", "7 （2）"};
    QTest::newRow("10") << paperLabel(10) << 4 << QList<int>{2, 3} << QList<int>{5, 6} << QList<int>{}
                        << QStringList{"1 1、（1）", "2 （2）", "4 2、（1）", "6 （2）"};
    QTest::newRow("11") << paperLabel(11) << 5 << QList<int>{2, 3, 4} << QList<int>{6, 7, 8} << QList<int>{}
                        << QStringList{"1 1、（1）", "4 （2）", "6 （3）", "7 2、（1）", "11 （2）", "13 （3）"};
    QTest::newRow("12") << paperLabel(12) << 5 << QList<int>{2, 3, 4} << QList<int>{6, 7} << QList<int>{}
                        << QStringList{"1 1、（1）", "4 （2）", "6 （3）", "8 2、（1）", "12 （2）"};
    QTest::newRow("13") << paperLabel(13) << 5 << QList<int>{2, 3, 4} << QList<int>{6, 8, 9, 10} << QList<int>{7}
                        << QStringList{"1 1、（1）", "3 （2）", "4 （3）", "5 2、（1）", "6 （2）", "8 （3）",
                                       "11 （4）"};
}

void OperationPapers07to13Test::wordProcessing()
{
    QFETCH(QString, paper);
    QFETCH(int, secondIntro);
    QFETCH(QList<int>, firstItems);
    QFETCH(QList<int>, secondItems);
    QFETCH(QList<int>, otherLines);
    QFETCH(QStringList, answerItemStarts);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[Word];

    // every task line is an introduction, an item or a listed other line
    QList<int> accounted = QList<int>{1, secondIntro} + firstItems + secondItems + otherLines;
    std::sort(accounted.begin(), accounted.end());
    QCOMPARE(accounted, indexesOf(section.taskLines));

    QVERIFY(textAt(section.taskLines, 1).startsWith(fromUtf8("1、")));
    QVERIFY(textAt(section.taskLines, secondIntro).startsWith(fromUtf8("2、")));
    // k restarts at 0 for each list, so each document numbers its items from (1).
    for (const QList<int> &items : {firstItems, secondItems}) {
        for (int k = 0; k < items.size(); ++k) {
            const QString line = textAt(section.taskLines, items.at(k));
            // indented, numbered from (1) again for each document
            QVERIFY2(isBlank(line.at(0)), qPrintable(line));
            QVERIFY2(withoutLeadingBlanks(line).startsWith(fromUtf8("（") + QString::number(k + 1) + fromUtf8("）")), qPrintable(line));
        }
    }

    QHash<int, QString> starts;
    for (const QString &entry : answerItemStarts)
        starts.insert(entry.section(QChar(u' '), 0, 0).toInt(), entry.section(QChar(u' '), 1));
    // One start per item across both documents, for example 3 + 2 = 5 for paper 7. A duplicate
    // index in the data collapses in the hash and fails this count.
    QCOMPARE(starts.size(), firstItems.size() + secondItems.size());
    for (const BufferLine &line : section.answerLines) {
        const QString text = lineText(line);
        if (!starts.contains(line.index)) {
            // Any answer line that does not start an item must be indented text that does not
            // begin a new number.
            QVERIFY2(isContinuation(text), qPrintable(text));
            continue;
        }
        const QString marker = starts.value(line.index);
        // A marker starting with a digit opens a document's answers and must sit at column 0. A
        // bracket marker such as "（2）" may be indented, but the line must not start with a digit.
        if (marker.at(0).isDigit())
            QVERIFY2(text.startsWith(marker), qPrintable(text));
        else
            QVERIFY2(withoutLeadingBlanks(text).startsWith(marker) && !text.at(0).isDigit(), qPrintable(text));
    }
    QVERIFY(textAt(section.answerLines, 1).contains(fromUtf8("WD1.DOCX")));
}

void OperationPapers07to13Test::spreadsheet_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("items");
    QTest::addColumn<QList<int>>("answerItemStarts");

    QTest::newRow("7") << paperLabel(7) << 3 << QList<int>{1, 2, 3};
    QTest::newRow("8") << paperLabel(8) << 4 << QList<int>{1, 2, 3, 4};
    QTest::newRow("9") << paperLabel(9) << 4 << QList<int>{1, 2, 3, 4};
    QTest::newRow("10") << paperLabel(10) << 4 << QList<int>{1, 2, 3, 4};
    QTest::newRow("11") << paperLabel(11) << 4 << QList<int>{1, 3, 4, 5};
    QTest::newRow("12") << paperLabel(12) << 4 << QList<int>{1, 2, 3, 5};
    QTest::newRow("13") << paperLabel(13) << 4 << QList<int>{1, 2, 3, 4};
}

void OperationPapers07to13Test::spreadsheet()
{
    QFETCH(QString, paper);
    QFETCH(int, items);
    QFETCH(QList<int>, answerItemStarts);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[Sheet];
    // Takes the characters between the first and the last of the label, so "第13套" gives 13.
    const int number = paper.mid(1, paper.size() - 2).toInt();

    // Only item lines are staged in this section, so their count equals the number of items.
    QCOMPARE(int(section.taskLines.size()), items);
    for (int k = 1; k <= items; ++k) {
        const QString line = textAt(section.taskLines, k);
        QVERIFY2(line.startsWith(fromUtf8("（") + QString::number(k) + fromUtf8("）")), qPrintable(line));
    }
    const QString first = textAt(section.taskLines, 1);
    QVERIFY2(first.startsWith(fromUtf8("（1）在考生文件夹") + materialWord(number) + fromUtf8("下打开EX1.XLSX文件，")),
             qPrintable(first));
    // item (1) ends with exactly seven blanks
    QVERIFY(first.endsWith(fromUtf8("       ")));
    // A non-blank character eight from the end, together with the seven-blank ending, pins the run
    // at seven rather than seven or more.
    QVERIFY(!isBlank(first.at(first.size() - 8)));
    // No other item may end with a blank.
    for (int k = 2; k <= items; ++k)
        QVERIFY(!textAt(section.taskLines, k).endsWith(fromUtf8(" ")));

    int step = 0;
    for (const BufferLine &line : section.answerLines) {
        const QString text = lineText(line);
        if (answerItemStarts.contains(line.index)) {
            // Step starts must read "1.", "2." and so on in order, counting only listed lines.
            ++step;
            QVERIFY2(text.startsWith(QString::number(step) + fromUtf8(".")), qPrintable(text));
        } else {
            // Non-start lines are indented by exactly two blanks before text.
            QVERIFY2(text.startsWith(fromUtf8("  ")) && !isBlank(text.at(2)), qPrintable(text));
        }
    }
    // Every listed start must be found, one per spreadsheet item.
    QCOMPARE(step, items);
    QVERIFY(textAt(section.answerLines, 1).contains(fromUtf8("EX1.XLSX")));
}

void OperationPapers07to13Test::presentation_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("items");
    // Papers 7 and 9 carry one extra, empty task line after their items.
    QTest::addColumn<bool>("emptyLastLine");
    QTest::addColumn<int>("answerLines");

    QTest::newRow("7") << paperLabel(7) << 2 << true << 2;
    QTest::newRow("8") << paperLabel(8) << 3 << false << 3;
    QTest::newRow("9") << paperLabel(9) << 2 << true << 3;
    QTest::newRow("10") << paperLabel(10) << 2 << false << 2;
    QTest::newRow("11") << paperLabel(11) << 2 << false << 2;
    QTest::newRow("12") << paperLabel(12) << 2 << false << 2;
    QTest::newRow("13") << paperLabel(13) << 2 << false << 2;
}

void OperationPapers07to13Test::presentation()
{
    QFETCH(QString, paper);
    QFETCH(int, items);
    QFETCH(bool, emptyLastLine);
    QFETCH(int, answerLines);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[Show];

    for (int k = 1; k <= items; ++k) {
        const QString line = textAt(section.taskLines, k);
        QVERIFY2(line.startsWith(fromUtf8("（") + QString::number(k) + fromUtf8("）")), qPrintable(line));
    }
    // For paper 7, two items plus the empty line give taskTo 3, matching its sectionLines row.
    QCOMPARE(section.taskTo, emptyLastLine ? items + 1 : items);
    if (emptyLastLine)
        QCOMPARE(textAt(section.taskLines, items + 1), QString());
    // The empty last line contributes only its leading break, so the section text then ends with
    // CRLF.
    QCOMPARE(taskText(section).endsWith(fromUtf8("\r\n")), emptyLastLine);

    QCOMPARE(int(section.answerLines.size()), answerLines);
    // Answer lines are numbered "1.", "2." and so on, with none skipped.
    for (int j = 1; j <= answerLines; ++j) {
        const QString line = textAt(section.answerLines, j);
        QVERIFY2(line.startsWith(QString::number(j) + fromUtf8(".")), qPrintable(line));
    }
}

void OperationPapers07to13Test::internet_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("form");
    // Expected prefixes of the answer lines in order. An empty entry means the line must carry no
    // number at all.
    QTest::addColumn<QStringList>("answerNumbers");

    const QStringList three{"1.", "2.", "3."};
    QTest::newRow("7") << paperLabel(7) << "mail" << three;
    QTest::newRow("8") << paperLabel(8) << "mail" << three;
    QTest::newRow("9") << paperLabel(9) << "single" << three;
    QTest::newRow("10") << paperLabel(10) << "mail" << three;
    QTest::newRow("11") << paperLabel(11) << "bracketed mail" << QStringList{"1.", "2."};
    QTest::newRow("12") << paperLabel(12) << "search" << three;
    QTest::newRow("13") << paperLabel(13) << "single" << QStringList{"", ""};
}

void OperationPapers07to13Test::internet()
{
    QFETCH(QString, paper);
    QFETCH(QString, form);
    QFETCH(QStringList, answerNumbers);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[Net];
    // Returns the text of task line i from the internet section.
    auto task = [&](int i) { return textAt(section.taskLines, i); };

    if (form == fromUtf8("mail")) {
        for (int k = 1; k <= 3; ++k)
            QVERIFY2(task(k).startsWith(fromUtf8("（") + QString::number(k) + fromUtf8("）")), qPrintable(task(k)));
        // The third item introduces the mail fields that follow on three indented lines.
        QVERIFY2(task(3).endsWith(fromUtf8("具体如下：.")), qPrintable(task(3)));
        for (int i = 4; i <= 6; ++i)
            QVERIFY2(isBlank(task(i).at(0)), qPrintable(task(i)));
        QVERIFY(withoutLeadingBlanks(task(4)).startsWith(fromUtf8("收件人：")));
        QVERIFY(withoutLeadingBlanks(task(4)).contains(fromUtf8("@")));
        const QString subject = withoutLeadingBlanks(task(5));
        // "主题：" takes indexes 0 to 2, so the blanks at 3 and 4 plus a non-blank at 5 require
        // exactly two blanks before the subject.
        QVERIFY2(subject.startsWith(fromUtf8("主题：  ")) && !isBlank(subject.at(5)), qPrintable(subject));
        QVERIFY(withoutLeadingBlanks(task(6)).startsWith(fromUtf8("函件内容：")));
        // "函件内容：" is five characters, so the body must be non-empty.
        QVERIFY(withoutLeadingBlanks(task(6)).size() > 5);
    } else if (form == fromUtf8("bracketed mail")) {
        QVERIFY(task(1).startsWith(fromUtf8("1、")));
        QVERIFY(task(2).startsWith(fromUtf8("2、")));
        QVERIFY(task(3).startsWith(fromUtf8("【收件人】")) && task(3).contains(fromUtf8("@")));
        // The copy field must be exactly the bracket label with nothing after it.
        QCOMPARE(task(4), fromUtf8("【抄送】"));
        // The bracket labels are 4 and 6 characters long, so the size checks require a non-empty
        // subject and body.
        QVERIFY(task(5).startsWith(fromUtf8("【主题】")) && task(5).size() > 4);
        QVERIFY(task(6).startsWith(fromUtf8("【函件内容】")) && task(6).size() > 6);
    } else if (form == fromUtf8("search")) {
        QVERIFY(task(1).startsWith(fromUtf8("1、")));
        QVERIFY(task(2).startsWith(fromUtf8("2、")));
        const QString rest = withoutLeadingBlanks(task(3));
        // The third line continues item 2 and must not open a new numbered or bracketed item.
        QVERIFY2(!rest.at(0).isDigit() && !rest.startsWith(fromUtf8("（")), qPrintable(task(3)));
        QVERIFY(task(2).contains(fromUtf8("网页")) && task(3).contains(fromUtf8("图片")));
    } else {
        // Any form name other than the four handled lands here and fails.
        QCOMPARE(form, fromUtf8("single"));
        const QString line = task(1);
        QVERIFY2(!line.at(0).isDigit() && !line.startsWith(fromUtf8("（")), qPrintable(line));
        QVERIFY(line.contains(fromUtf8("主页")) && line.contains(fromUtf8("频道")) && line.contains(fromUtf8("文章")));
        QVERIFY(line.contains(fromUtf8("考生文件夹")) && line.contains(fromUtf8(".txt")));
        // The single-form section is exactly one task line with its leading break.
        QCOMPARE(taskText(section), fromUtf8("\r\n") + line);
    }

    QCOMPARE(int(section.answerLines.size()), answerNumbers.size());
    for (int j = 0; j < answerNumbers.size(); ++j) {
        const QString line = textAt(section.answerLines, j + 1);
        // An unnumbered answer may not start with a digit, a full-width bracket or a blank.
        if (answerNumbers.at(j).isEmpty())
            QVERIFY2(!line.at(0).isDigit() && !line.startsWith(fromUtf8("（")) && !isBlank(line.at(0)), qPrintable(line));
        else
            QVERIFY2(line.startsWith(answerNumbers.at(j)), qPrintable(line));
    }

    // web sites and mailboxes are reserved example names
    static const QRegularExpression host(QStringLiteral("https?://([A-Za-z0-9.-]+)"));
    // The domain must end with a letter or digit, so a full stop after an address is left out of
    // the capture.
    static const QRegularExpression mailbox(QStringLiteral("[A-Za-z0-9._-]+@([A-Za-z0-9.-]*[A-Za-z0-9])"));
    // Accepts example.com, example.org or example.net, with optional leading labels and an
    // optional ".cn" suffix, for example "mail.example.com.cn".
    static const QRegularExpression reserved(QStringLiteral("^(.+\\.)?example\\.(com|org|net)(\\.cn)?$"));
    const QString all = taskText(section) + answerText(section);
    int named = 0;
    // Hosts from URLs and mailbox domains both go through the same reserved-name check.
    for (const QRegularExpression *pattern : {&host, &mailbox}) {
        auto it = pattern->globalMatch(all);
        while (it.hasNext()) {
            const QString name = it.next().captured(1);
            QVERIFY2(reserved.match(name).hasMatch(), qPrintable(name));
            ++named;
        }
    }
    // At least one address must occur, so the check cannot pass on a section that names none.
    QVERIFY(named > 0);
}

void OperationPapers07to13Test::materialFolders_data()
{
    QTest::addColumn<QString>("paper");
    for (int n = 7; n <= 13; ++n)
        QTest::addRow("%d", n) << paperLabel(n);
}

void OperationPapers07to13Test::materialFolders()
{
    QFETCH(QString, paper);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const int number = paper.mid(1, paper.size() - 2).toInt();
    const QString own = materialWord(number);

    // Each of these three sections must name the paper's own material folder.
    QVERIFY(taskText(p->sections[Word]).contains(own));
    QVERIFY(taskText(p->sections[Sheet]).contains(own));
    QVERIFY(taskText(p->sections[Show]).contains(own));

    // Group 1 is the folder kind and group 2 is the paper number. Every reference in any section,
    // task or answer, must carry this paper's own number.
    static const QRegularExpression anyMaterial(QStringLiteral("(素材|上机源文件)/第(\\d+)套"));
    bool namesSourceFolder = false;
    for (const OperationSectionData &section : p->sections) {
        auto it = anyMaterial.globalMatch(taskText(section) + answerText(section));
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            QCOMPARE(match.captured(2).toInt(), number);
            if (match.captured(1) == fromUtf8("上机源文件"))
                namesSourceFolder = true;
        }
    }
    // only paper 7 uses a picture from its source folder
    QCOMPARE(namesSourceFolder, number == 7);
    if (number == 7) {
        // In paper 7, word task item 4 must name both the source folder and the picture file.
        const QString item = textAt(p->sections[Word].taskLines, 4);
        QVERIFY(item.contains(fromUtf8("上机源文件/第7套")) && item.contains(fromUtf8("Blue hills.jpeg")));
    }
}

void OperationPapers07to13Test::wholeSectionTexts()
{
    const OperationPaper *ten = paperOf(paperLabel(10));
    QVERIFY(ten);
    // The expected text shows that taskText puts a CRLF before every staged line, including the
    // opening line at index 0.
    QCOMPARE(taskText(ten->sections[Show]),
             fromUtf8("\r\n打开考生文件夹（素材/第10套）下的演示文稿yswg1，按下列要求完成对此文稿的修饰并保存。"
               "\r\n（1）将第一张幻灯片副标题的动画效果设置为“进入--自右侧、飞入”；将第二张幻灯片版式改变为“垂直排列标题与文本”；在演示文稿的最后插入一张“仅标题”幻灯片，键入“细说生活得失”。"
               "\r\n（2）使用演示文稿设计中的“暗香扑面”主题来修饰全文。全部幻灯片的放映方式为“观众自行浏览（窗口）”。"));

    const OperationPaper *thirteen = paperOf(paperLabel(13));
    QVERIFY(thirteen);
    // The spreadsheet section starts at index 1 but still begins with a break, so the leading CRLF
    // belongs to each line and not to index 0.
    QCOMPARE(taskText(thirteen->sections[Sheet]),
             fromUtf8("\r\n（1）在考生文件夹（素材/第13套）下打开EX1.XLSX文件，将表中各字段名的字体设为楷体、12号、斜体字。       "
               "\r\n（2）计算各季度的销售总额和每种商品的全年销售额。"
               "\r\n（3）将所有数据的显示格式设置为带千位分隔符的数值，保留两位小数。"
               "\r\n（4）将所有记录按销售额字段升序重新排列。"));

    // the table line of paper 13 shows as thirteen lines inside the word-processing text
    const QString word = taskText(thirteen->sections[Word]);
    // Ten staged lines each add one break, and the 13-text table line adds twelve more between its
    // pieces.
    QCOMPARE(word.count(fromUtf8("\r\n")), 10 + 12);
    // The word-processing text must not mention the spreadsheet file.
    QVERIFY(!word.contains(fromUtf8("EX1.XLSX")));
}

QTEST_APPLESS_MAIN(OperationPapers07to13Test)
#include "test_operation_papers_07_13.moc"
