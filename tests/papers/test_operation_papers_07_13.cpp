// Checks the built-in operation sections of mock papers 7 to 13: the folders
// each paper starts from, the buffer lines and join ranges of every section,
// the fixed lines and the line forms of each section.

#include <QtTest>

#include "papers/operation_bank.h"

#include <QRegularExpression>
#include <QSet>

namespace {

enum Slot { Basic = 0, Word = 1, Sheet = 2, Show = 3, Net = 4 };

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

QString label(int number)
{
    return u("第") + QString::number(number) + u("套");
}

const OperationPaper *paperOf(const QString &paperLabel)
{
    return findOperationPaper(operationPapers07to13(), paperLabel.toStdString());
}

QString textOf(const BufferLine &line)
{
    return QString::fromStdString(joinBufferLine(line));
}

const BufferLine *lineAt(std::initializer_list<BufferLine> lines, int index)
{
    for (const BufferLine &line : lines) {
        if (line.index == index)
            return &line;
    }
    return nullptr;
}

QString textAt(std::initializer_list<BufferLine> lines, int index)
{
    const BufferLine *line = lineAt(lines, index);
    return line ? textOf(*line) : QString();
}

QList<int> indexesOf(std::initializer_list<BufferLine> lines)
{
    QList<int> result;
    for (const BufferLine &line : lines)
        result << line.index;
    return result;
}

QList<int> range(int from, int to)
{
    QList<int> result;
    for (int i = from; i <= to; ++i)
        result << i;
    return result;
}

// The section text as the loader builds it: CR LF before every line of the range.
QString assemble(std::initializer_list<BufferLine> lines, int from, int to)
{
    QString text;
    for (int i = from; i <= to; ++i)
        text += u("\r\n") + textAt(lines, i);
    return text;
}

QString taskText(const OperationSectionData &section)
{
    return assemble(section.taskLines, section.taskFrom, section.taskTo);
}

QString answerText(const OperationSectionData &section)
{
    return assemble(section.answerLines, section.answerFrom, section.answerTo);
}

bool isBlank(QChar c)
{
    return c == QChar(u' ') || c == QChar(0x3000);
}

QString withoutIndent(const QString &line)
{
    int i = 0;
    while (i < line.size() && isBlank(line.at(i)))
        ++i;
    return line.mid(i);
}

// A continuation line of an answer: indented and carrying no number of its own.
bool isContinuation(const QString &line)
{
    if (line.isEmpty() || !isBlank(line.at(0)))
        return false;
    const QString rest = withoutIndent(line);
    return !rest.isEmpty() && !rest.startsWith(u("（")) && !rest.at(0).isDigit();
}

QString verbName(FolderVerb verb)
{
    switch (verb) {
    case FolderVerb::Reset:
        return QStringLiteral("reset");
    case FolderVerb::Delete:
        return QStringLiteral("delete");
    case FolderVerb::Create:
        return QStringLiteral("create");
    }
    return QString();
}

QString materialWord(int number)
{
    return u("（素材/第") + QString::number(number) + u("套）");
}

} // namespace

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
    const std::span<const OperationPaper> papers = operationPapers07to13();
    QCOMPARE(papers.size(), std::size_t(7));
    for (std::size_t i = 0; i < papers.size(); ++i)
        QCOMPARE(u(papers[i].label), label(int(i) + 7));
}

void OperationPapers07to13Test::findsOnlyExactLabels()
{
    for (int number = 7; number <= 13; ++number) {
        const OperationPaper *paper = paperOf(label(number));
        QVERIFY(paper);
        QCOMPARE(u(paper->label), label(number));
    }
    QVERIFY(!paperOf(label(6)));
    QVERIFY(!paperOf(label(14)));
    QVERIFY(!paperOf(u(" 第7套")));
    QVERIFY(!paperOf(u("第07套")));
    QVERIFY(!paperOf(u("第7套 ")));
}

void OperationPapers07to13Test::folderOperations_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("7") << label(7) << QStringList{"delete LOPERT", "reset HNWQMW", "create HNWQMW\\QWEGGH",
                                                  "create HNWQMW\\trewq"};
    QTest::newRow("8") << label(8) << QStringList{"delete ASERTU", "reset NWQMWN", "create NWQMWN\\QWEGGH"};
    QTest::newRow("9") << label(9) << QStringList{"reset HNWQMW", "create HNWQMW\\QWEGGH", "reset ASERTU",
                                                  "create ASERTU\\YHGWQ", "create ASERTU\\YHGWQ\\WWERX",
                                                  "reset FOREST", "create FOREST\\KKUPQ"};
    QTest::newRow("10") << label(10) << QStringList{"reset LOPERT", "reset XDSGU", "create XDSGU\\PPPMWQ",
                                                    "reset FOREST", "create FOREST\\KKUPQ"};
    QTest::newRow("11") << label(11) << QStringList{"delete LEDER", "reset FOREST", "create FOREST\\TRUQWE"};
    QTest::newRow("12") << label(12) << QStringList{"reset LEDER", "create LEDER\\GHEFT", "reset FOREST",
                                                    "create FOREST\\FAN"};
    QTest::newRow("13") << label(13) << QStringList{"reset LEDER", "create LEDER\\WINBJ", "create LEDER\\SQWRK",
                                                    "reset FOREST"};
}

void OperationPapers07to13Test::folderOperations()
{
    QFETCH(QString, paper);
    QFETCH(QStringList, steps);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);

    QStringList actual;
    QSet<QString> madeSoFar;
    for (const FolderStep &step : p->folders) {
        const QString path = u(step.path);
        actual << verbName(step.verb) + u(" ") + path;
        QVERIFY2(!path.isEmpty() && !path.startsWith(u("\\")) && !path.endsWith(u("\\")), qPrintable(path));
        QVERIFY2(!path.contains(u("\\\\")) && !path.contains(u("/")), qPrintable(path));
        QVERIFY2(path.count(QChar(u'\\')) <= 2, qPrintable(path));
        if (step.verb == FolderVerb::Create) {
            // a created folder lies in one reset or created just before in the same block
            const QString parent = path.left(path.lastIndexOf(QChar(u'\\')));
            QVERIFY2(path.contains(QChar(u'\\')) && madeSoFar.contains(parent), qPrintable(path));
        }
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
        QVERIFY2(tasks.contains(u(step.path).toUpper()), step.path);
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
            QTest::addRow("%d %s", row.paper, names[slot]) << label(row.paper) << slot << r[0] << r[1] << r[2] << r[3];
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
    QCOMPARE(indexesOf(section.taskLines), range(taskFrom, taskTo));
    QCOMPARE(section.answerFrom, answerFrom);
    QCOMPARE(section.answerTo, answerTo);
    QCOMPARE(indexesOf(section.answerLines), range(answerFrom, answerTo));

    // buffer limits; index 0 only for the presentation opening line and the basic answer header
    QVERIFY(taskTo <= 21);
    QVERIFY(answerTo <= 19);
    QCOMPARE(taskFrom == 0, slot == Show);
    QCOMPARE(answerFrom == 0, slot == Basic);
}

void OperationPapers07to13Test::textsPerLine_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QStringList>("severalTexts");  // "slot task|answer index count"

    QTest::newRow("7") << label(7) << QStringList{"3 answer 1 2"};
    QTest::newRow("8") << label(8) << QStringList{};
    QTest::newRow("9") << label(9) << QStringList{};
    QTest::newRow("10") << label(10) << QStringList{};
    QTest::newRow("11") << label(11) << QStringList{};
    QTest::newRow("12") << label(12) << QStringList{};
    QTest::newRow("13") << label(13) << QStringList{"1 task 7 13"};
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
        const std::initializer_list<BufferLine> *buffers[2] = {&section.taskLines, &section.answerLines};
        const char *kinds[2] = {"task", "answer"};
        for (int b = 0; b < 2; ++b) {
            for (const BufferLine &line : *buffers[b]) {
                const QString key = QStringLiteral("%1 %2 %3 %4")
                                        .arg(slot)
                                        .arg(u(kinds[b]))
                                        .arg(line.index)
                                        .arg(line.texts.size());
                if (line.texts.size() != 1) {
                    QVERIFY2(severalTexts.contains(key), qPrintable(key));
                    found.insert(key);
                }
                for (const char *text : line.texts) {
                    QVERIFY(text);
                    // lines are joined by the loader; no text carries a line break of its own
                    QVERIFY2(!u(text).contains(QChar(u'\r')) && !u(text).contains(QChar(u'\n')), qPrintable(key));
                }
            }
        }
    }
    QCOMPARE(found.size(), severalTexts.size());
}

void OperationPapers07to13Test::quotedLines_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("texts");

    for (int n = 7; n <= 13; ++n) {
        const QString number = QString::number(n);
        QTest::addRow("%d answer header", n) << label(n) << int(Basic) << true << 0
                                             << QStringList{u("基本操作题答案： ")};
        QTest::addRow("%d presentation opening", n)
            << label(n) << int(Show) << false << 0
            << QStringList{u("打开考生文件夹（素材/第") + number + u("套）下的演示文稿yswg1，按下列要求完成对此文稿的修饰并保存。")};
        QTest::addRow("%d first document", n)
            << label(n) << int(Word) << false << 1
            << QStringList{u("1、在考生文件夹（素材/第") + number + u("套）下打开文档WD1.DOCX，按照要求完成下列操作。")};
    }
    const int secondDocument[] = {5, 5, 4, 4, 5, 5, 5};  // papers 7 to 13
    for (int n = 7; n <= 13; ++n) {
        QTest::addRow("%d second document", n)
            << label(n) << int(Word) << false << secondDocument[n - 7]
            << QStringList{u("2、在考生文件夹（素材/第") + QString::number(n) + u("套）下打开文档WD2.DOCX，按照要求完成下列操作。")};
    }

    QTest::newRow("7 presentation answer 1")
        << label(7) << int(Show) << true << 1
        << QStringList{u("1.（1）选中第三张幻灯片，用鼠标直接将第三张幻灯片拖动到第一张幻灯片之前。"),
                       u("  （2）在“设计”选项卡“页面设置”组中，单击“页面设置”按钮，弹出“页面设置”对话框，在“宽度”数字栏中输入“22”，在“高度”数字栏中输入“18”，单击“确定”按钮。")};

    QTest::newRow("10 presentation task 1")
        << label(10) << int(Show) << false << 1
        << QStringList{u("（1）将第一张幻灯片副标题的动画效果设置为“进入--自右侧、飞入”；将第二张幻灯片版式改变为“垂直排列标题与文本”；在演示文稿的最后插入一张“仅标题”幻灯片，键入“细说生活得失”。")};
    QTest::newRow("10 presentation task 2")
        << label(10) << int(Show) << false << 2
        << QStringList{u("（2）使用演示文稿设计中的“暗香扑面”主题来修饰全文。全部幻灯片的放映方式为“观众自行浏览（窗口）”。")};

    const QString rule = u("     ------------------------------------------");
    QTest::newRow("13 table to type")
        << label(13) << int(Word) << false << 7
        << QStringList{QString(QChar(0x3000)) + u("   —————————————————------"),
                       u("       学年      理论教学学时    实践教学学时  "),
                       rule,
                       u("      第一学年        596             128      "),
                       rule,
                       u("      第二学年        624             156      "),
                       rule,
                       u("      第三学年        612             188      "),
                       rule,
                       u("      第四学年        580             188      "),
                       rule,
                       u("       总计                                    "),
                       rule};

    QTest::newRow("13 spreadsheet task 1")
        << label(13) << int(Sheet) << false << 1
        << QStringList{u("（1）在考生文件夹（素材/第13套）下打开EX1.XLSX文件，将表中各字段名的字体设为楷体、12号、斜体字。       ")};
    QTest::newRow("13 spreadsheet task 2") << label(13) << int(Sheet) << false << 2
                                           << QStringList{u("（2）计算各季度的销售总额和每种商品的全年销售额。")};
    QTest::newRow("13 spreadsheet task 3")
        << label(13) << int(Sheet) << false << 3
        << QStringList{u("（3）将所有数据的显示格式设置为带千位分隔符的数值，保留两位小数。")};
    QTest::newRow("13 spreadsheet task 4") << label(13) << int(Sheet) << false << 4
                                           << QStringList{u("（4）将所有记录按销售额字段升序重新排列。")};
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
    const BufferLine *line = lineAt(answer ? section.answerLines : section.taskLines, index);
    QVERIFY(line);

    QStringList actual;
    for (const char *text : line->texts)
        actual << u(text);
    QCOMPARE(actual, texts);
    QCOMPARE(textOf(*line), texts.join(u("\r\n")));
}

void OperationPapers07to13Test::basicOperation_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<bool>("opensExplorerFromStartButton");
    QTest::addColumn<QStringList>("taskWords");  // per task, words it names, '|' between them

    QTest::newRow("7") << label(7) << true
                       << QStringList{"LOPERT", "HNWQMW|QWEGGH|LOPERT|复制", "HNWQMW|TREWQ|LOPERT|移动",
                                      "LOPERT|QWEGGH|QQQHHT|更名", "HNWQMW|QWEGGH|只读"};
    QTest::newRow("8") << label(8) << true
                       << QStringList{"详细信息", "大图标", "ASERTU", "NWQMWN|QWEGGH|ASERTU|复制",
                                      "ASERTU|QWEGGH|隐藏"};
    QTest::newRow("9") << label(9) << true
                       << QStringList{"小图标", "HNWQMW|QWEGGH|删除", "ASERTU\\YHGWQ|WWERX|HNWQMW|复制",
                                      "FOREST|KKUPQ|ASERTU|移动", "ASERTU|YHGWQ|BBNWER|更名"};
    QTest::newRow("10") << label(10) << true
                        << QStringList{"LOPERT|删除", "XDSGU|PPPMWQ|RTUWER|更名", "FOREST|WERT.TXT|ATRE.TXT",
                                       "FOREST|WERT.TXT|复制", "FOREST|ATRE.TXT|TRUQWE.JKL|更名"};
    QTest::newRow("11") << label(11) << true
                        << QStringList{"LEDER", "LEDER|ARIP.TXT|FAN.TXT", "LEDER|FAN.TXT|隐藏",
                                       "LEDER|FAN.TXT|FOREST|复制", "FOREST|TRUQWE|删除"};
    QTest::newRow("12") << label(12) << false
                        << QStringList{"FOREST|FAN|隐藏", "LEDER|GHEFT|AEUT|复制", "LEDER|WINBJ",
                                       "LEDER|AEUT|删除", "LEDER|WINBJ|CHUN|更名"};
    QTest::newRow("13") << label(13) << false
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
    for (int i = 1; i <= 5; ++i) {
        const QString task = textAt(section.taskLines, i);
        QVERIFY2(task.startsWith(QString::number(i) + u(".")), qPrintable(task));
        QVERIFY2(!isBlank(task.at(2)), qPrintable(task));
        QVERIFY2(task.contains(u("考生文件夹")), qPrintable(task));
        for (const QString &word : taskWords.at(i - 1).split(QChar(u'|')))
            QVERIFY2(task.contains(word), qPrintable(task + u(" / ") + word));

        const QString answer = textAt(section.answerLines, i);
        QVERIFY2(answer.startsWith(QString::number(i) + u("、")), qPrintable(answer));
        if (answer.contains(u("C盘－WEXAM-15010001")) || answer.contains(u("C-WEXAM-15010001")))
            namesExamineeFolder = true;
    }
    QVERIFY(namesExamineeFolder);

    const QString first = textAt(section.answerLines, 1);
    if (opensExplorerFromStartButton) {
        QVERIFY2(first.startsWith(u("1、右击“开始”按钮")) && first.contains(u("打开Windows资源管理器")),
                 qPrintable(first));
    } else {
        QVERIFY2(first.startsWith(u("1、在资源管理器中")) && !first.contains(u("“开始”按钮")), qPrintable(first));
    }

    QVERIFY(answerText(section).startsWith(u("\r\n基本操作题答案： \r\n1、")));
    QCOMPARE(answerText(section).count(u("\r\n")), 6);
    QCOMPARE(taskText(section).count(u("\r\n")), 5);
    QVERIFY(!taskText(section).endsWith(u("\r\n")));
}

void OperationPapers07to13Test::wordProcessing_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("secondIntro");
    QTest::addColumn<QList<int>>("firstItems");
    QTest::addColumn<QList<int>>("secondItems");
    QTest::addColumn<QList<int>>("otherLines");
    QTest::addColumn<QStringList>("answerItemStarts");  // "index marker"; every other answer line continues

    QTest::newRow("7") << label(7) << 5 << QList<int>{2, 3, 4} << QList<int>{6, 7} << QList<int>{}
                       << QStringList{"1 1、（1）", "2 （2）", "3 （3）", "4 2、（1）", "6 （2）"};
    QTest::newRow("8") << label(8) << 5 << QList<int>{2, 3, 4} << QList<int>{6, 7, 8} << QList<int>{}
                       << QStringList{"1 1、（1）", "4 （2）", "6 （3）", "7 2、（1）", "10 （2）", "11 （3）"};
    QTest::newRow("9") << label(9) << 4 << QList<int>{2, 3} << QList<int>{5, 6} << QList<int>{}
                       << QStringList{"1 1、（1）", "4 （2）", "6 2、（1）", "7 （2）"};
    QTest::newRow("10") << label(10) << 4 << QList<int>{2, 3} << QList<int>{5, 6} << QList<int>{}
                        << QStringList{"1 1、（1）", "2 （2）", "4 2、（1）", "6 （2）"};
    QTest::newRow("11") << label(11) << 5 << QList<int>{2, 3, 4} << QList<int>{6, 7, 8} << QList<int>{}
                        << QStringList{"1 1、（1）", "4 （2）", "6 （3）", "7 2、（1）", "11 （2）", "13 （3）"};
    QTest::newRow("12") << label(12) << 5 << QList<int>{2, 3, 4} << QList<int>{6, 7} << QList<int>{}
                        << QStringList{"1 1、（1）", "4 （2）", "6 （3）", "8 2、（1）", "12 （2）"};
    QTest::newRow("13") << label(13) << 5 << QList<int>{2, 3, 4} << QList<int>{6, 8, 9, 10} << QList<int>{7}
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

    QVERIFY(textAt(section.taskLines, 1).startsWith(u("1、")));
    QVERIFY(textAt(section.taskLines, secondIntro).startsWith(u("2、")));
    for (const QList<int> &items : {firstItems, secondItems}) {
        for (int k = 0; k < items.size(); ++k) {
            const QString line = textAt(section.taskLines, items.at(k));
            // indented, numbered from (1) again for each document
            QVERIFY2(isBlank(line.at(0)), qPrintable(line));
            QVERIFY2(withoutIndent(line).startsWith(u("（") + QString::number(k + 1) + u("）")), qPrintable(line));
        }
    }

    QHash<int, QString> starts;
    for (const QString &entry : answerItemStarts)
        starts.insert(entry.section(QChar(u' '), 0, 0).toInt(), entry.section(QChar(u' '), 1));
    QCOMPARE(starts.size(), firstItems.size() + secondItems.size());
    for (const BufferLine &line : section.answerLines) {
        const QString text = textOf(line);
        if (!starts.contains(line.index)) {
            QVERIFY2(isContinuation(text), qPrintable(text));
            continue;
        }
        const QString marker = starts.value(line.index);
        if (marker.at(0).isDigit())
            QVERIFY2(text.startsWith(marker), qPrintable(text));
        else
            QVERIFY2(withoutIndent(text).startsWith(marker) && !text.at(0).isDigit(), qPrintable(text));
    }
    QVERIFY(textAt(section.answerLines, 1).contains(u("WD1.DOCX")));
}

void OperationPapers07to13Test::spreadsheet_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("items");
    QTest::addColumn<QList<int>>("answerItemStarts");

    QTest::newRow("7") << label(7) << 3 << QList<int>{1, 2, 3};
    QTest::newRow("8") << label(8) << 4 << QList<int>{1, 2, 3, 4};
    QTest::newRow("9") << label(9) << 4 << QList<int>{1, 2, 3, 4};
    QTest::newRow("10") << label(10) << 4 << QList<int>{1, 2, 3, 4};
    QTest::newRow("11") << label(11) << 4 << QList<int>{1, 3, 4, 5};
    QTest::newRow("12") << label(12) << 4 << QList<int>{1, 2, 3, 5};
    QTest::newRow("13") << label(13) << 4 << QList<int>{1, 2, 3, 4};
}

void OperationPapers07to13Test::spreadsheet()
{
    QFETCH(QString, paper);
    QFETCH(int, items);
    QFETCH(QList<int>, answerItemStarts);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[Sheet];
    const int number = paper.mid(1, paper.size() - 2).toInt();

    QCOMPARE(int(section.taskLines.size()), items);
    for (int k = 1; k <= items; ++k) {
        const QString line = textAt(section.taskLines, k);
        QVERIFY2(line.startsWith(u("（") + QString::number(k) + u("）")), qPrintable(line));
    }
    const QString first = textAt(section.taskLines, 1);
    QVERIFY2(first.startsWith(u("（1）在考生文件夹") + materialWord(number) + u("下打开EX1.XLSX文件，")),
             qPrintable(first));
    // item (1) ends with exactly seven blanks
    QVERIFY(first.endsWith(u("       ")));
    QVERIFY(!isBlank(first.at(first.size() - 8)));
    for (int k = 2; k <= items; ++k)
        QVERIFY(!textAt(section.taskLines, k).endsWith(u(" ")));

    int step = 0;
    for (const BufferLine &line : section.answerLines) {
        const QString text = textOf(line);
        if (answerItemStarts.contains(line.index)) {
            ++step;
            QVERIFY2(text.startsWith(QString::number(step) + u(".")), qPrintable(text));
        } else {
            QVERIFY2(text.startsWith(u("  ")) && !isBlank(text.at(2)), qPrintable(text));
        }
    }
    QCOMPARE(step, items);
    QVERIFY(textAt(section.answerLines, 1).contains(u("EX1.XLSX")));
}

void OperationPapers07to13Test::presentation_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("emptyLastLine");
    QTest::addColumn<int>("answerLines");

    QTest::newRow("7") << label(7) << 2 << true << 2;
    QTest::newRow("8") << label(8) << 3 << false << 3;
    QTest::newRow("9") << label(9) << 2 << true << 3;
    QTest::newRow("10") << label(10) << 2 << false << 2;
    QTest::newRow("11") << label(11) << 2 << false << 2;
    QTest::newRow("12") << label(12) << 2 << false << 2;
    QTest::newRow("13") << label(13) << 2 << false << 2;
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
        QVERIFY2(line.startsWith(u("（") + QString::number(k) + u("）")), qPrintable(line));
    }
    QCOMPARE(section.taskTo, emptyLastLine ? items + 1 : items);
    if (emptyLastLine)
        QCOMPARE(textAt(section.taskLines, items + 1), QString());
    QCOMPARE(taskText(section).endsWith(u("\r\n")), emptyLastLine);

    QCOMPARE(int(section.answerLines.size()), answerLines);
    for (int j = 1; j <= answerLines; ++j) {
        const QString line = textAt(section.answerLines, j);
        QVERIFY2(line.startsWith(QString::number(j) + u(".")), qPrintable(line));
    }
}

void OperationPapers07to13Test::internet_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("answerNumbers");

    const QStringList three{"1.", "2.", "3."};
    QTest::newRow("7") << label(7) << "mail" << three;
    QTest::newRow("8") << label(8) << "mail" << three;
    QTest::newRow("9") << label(9) << "single" << three;
    QTest::newRow("10") << label(10) << "mail" << three;
    QTest::newRow("11") << label(11) << "bracketed mail" << QStringList{"1.", "2."};
    QTest::newRow("12") << label(12) << "search" << three;
    QTest::newRow("13") << label(13) << "single" << QStringList{"", ""};
}

void OperationPapers07to13Test::internet()
{
    QFETCH(QString, paper);
    QFETCH(QString, form);
    QFETCH(QStringList, answerNumbers);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[Net];
    auto task = [&](int i) { return textAt(section.taskLines, i); };

    if (form == u("mail")) {
        for (int k = 1; k <= 3; ++k)
            QVERIFY2(task(k).startsWith(u("（") + QString::number(k) + u("）")), qPrintable(task(k)));
        QVERIFY2(task(3).endsWith(u("具体如下：.")), qPrintable(task(3)));
        for (int i = 4; i <= 6; ++i)
            QVERIFY2(isBlank(task(i).at(0)), qPrintable(task(i)));
        QVERIFY(withoutIndent(task(4)).startsWith(u("收件人：")));
        QVERIFY(withoutIndent(task(4)).contains(u("@")));
        const QString subject = withoutIndent(task(5));
        QVERIFY2(subject.startsWith(u("主题：  ")) && !isBlank(subject.at(5)), qPrintable(subject));
        QVERIFY(withoutIndent(task(6)).startsWith(u("函件内容：")));
        QVERIFY(withoutIndent(task(6)).size() > 5);
    } else if (form == u("bracketed mail")) {
        QVERIFY(task(1).startsWith(u("1、")));
        QVERIFY(task(2).startsWith(u("2、")));
        QVERIFY(task(3).startsWith(u("【收件人】")) && task(3).contains(u("@")));
        QCOMPARE(task(4), u("【抄送】"));
        QVERIFY(task(5).startsWith(u("【主题】")) && task(5).size() > 4);
        QVERIFY(task(6).startsWith(u("【函件内容】")) && task(6).size() > 6);
    } else if (form == u("search")) {
        QVERIFY(task(1).startsWith(u("1、")));
        QVERIFY(task(2).startsWith(u("2、")));
        const QString rest = withoutIndent(task(3));
        QVERIFY2(!rest.at(0).isDigit() && !rest.startsWith(u("（")), qPrintable(task(3)));
        QVERIFY(task(2).contains(u("网页")) && task(3).contains(u("图片")));
    } else {
        QCOMPARE(form, u("single"));
        const QString line = task(1);
        QVERIFY2(!line.at(0).isDigit() && !line.startsWith(u("（")), qPrintable(line));
        QVERIFY(line.contains(u("主页")) && line.contains(u("频道")) && line.contains(u("文章")));
        QVERIFY(line.contains(u("考生文件夹")) && line.contains(u(".txt")));
        QCOMPARE(taskText(section), u("\r\n") + line);
    }

    QCOMPARE(int(section.answerLines.size()), answerNumbers.size());
    for (int j = 0; j < answerNumbers.size(); ++j) {
        const QString line = textAt(section.answerLines, j + 1);
        if (answerNumbers.at(j).isEmpty())
            QVERIFY2(!line.at(0).isDigit() && !line.startsWith(u("（")) && !isBlank(line.at(0)), qPrintable(line));
        else
            QVERIFY2(line.startsWith(answerNumbers.at(j)), qPrintable(line));
    }

    // web sites and mailboxes are reserved example names
    static const QRegularExpression host(QStringLiteral("https?://([A-Za-z0-9.-]+)"));
    static const QRegularExpression mailbox(QStringLiteral("[A-Za-z0-9._-]+@([A-Za-z0-9.-]*[A-Za-z0-9])"));
    static const QRegularExpression reserved(QStringLiteral("^(.+\\.)?example\\.(com|org|net)(\\.cn)?$"));
    const QString all = taskText(section) + answerText(section);
    int named = 0;
    for (const QRegularExpression *pattern : {&host, &mailbox}) {
        auto it = pattern->globalMatch(all);
        while (it.hasNext()) {
            const QString name = it.next().captured(1);
            QVERIFY2(reserved.match(name).hasMatch(), qPrintable(name));
            ++named;
        }
    }
    QVERIFY(named > 0);
}

void OperationPapers07to13Test::materialFolders_data()
{
    QTest::addColumn<QString>("paper");
    for (int n = 7; n <= 13; ++n)
        QTest::addRow("%d", n) << label(n);
}

void OperationPapers07to13Test::materialFolders()
{
    QFETCH(QString, paper);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const int number = paper.mid(1, paper.size() - 2).toInt();
    const QString own = materialWord(number);

    QVERIFY(taskText(p->sections[Word]).contains(own));
    QVERIFY(taskText(p->sections[Sheet]).contains(own));
    QVERIFY(taskText(p->sections[Show]).contains(own));

    static const QRegularExpression anyMaterial(QStringLiteral("(素材|上机源文件)/第(\\d+)套"));
    bool namesSourceFolder = false;
    for (const OperationSectionData &section : p->sections) {
        auto it = anyMaterial.globalMatch(taskText(section) + answerText(section));
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            QCOMPARE(match.captured(2).toInt(), number);
            if (match.captured(1) == u("上机源文件"))
                namesSourceFolder = true;
        }
    }
    // only paper 7 uses a picture from its source folder
    QCOMPARE(namesSourceFolder, number == 7);
    if (number == 7) {
        const QString item = textAt(p->sections[Word].taskLines, 4);
        QVERIFY(item.contains(u("上机源文件/第7套")) && item.contains(u("Blue hills.jpeg")));
    }
}

void OperationPapers07to13Test::wholeSectionTexts()
{
    const OperationPaper *ten = paperOf(label(10));
    QVERIFY(ten);
    QCOMPARE(taskText(ten->sections[Show]),
             u("\r\n打开考生文件夹（素材/第10套）下的演示文稿yswg1，按下列要求完成对此文稿的修饰并保存。"
               "\r\n（1）将第一张幻灯片副标题的动画效果设置为“进入--自右侧、飞入”；将第二张幻灯片版式改变为“垂直排列标题与文本”；在演示文稿的最后插入一张“仅标题”幻灯片，键入“细说生活得失”。"
               "\r\n（2）使用演示文稿设计中的“暗香扑面”主题来修饰全文。全部幻灯片的放映方式为“观众自行浏览（窗口）”。"));

    const OperationPaper *thirteen = paperOf(label(13));
    QVERIFY(thirteen);
    QCOMPARE(taskText(thirteen->sections[Sheet]),
             u("\r\n（1）在考生文件夹（素材/第13套）下打开EX1.XLSX文件，将表中各字段名的字体设为楷体、12号、斜体字。       "
               "\r\n（2）计算各季度的销售总额和每种商品的全年销售额。"
               "\r\n（3）将所有数据的显示格式设置为带千位分隔符的数值，保留两位小数。"
               "\r\n（4）将所有记录按销售额字段升序重新排列。"));

    // the table line of paper 13 shows as thirteen lines inside the word-processing text
    const QString word = taskText(thirteen->sections[Word]);
    QCOMPARE(word.count(u("\r\n")), 10 + 12);
    QVERIFY(!word.contains(u("EX1.XLSX")));
}

QTEST_APPLESS_MAIN(OperationPapers07to13Test)
#include "test_operation_papers_07_13.moc"
