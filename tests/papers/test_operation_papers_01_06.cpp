// Operation papers 1 to 6: folder steps, buffer-line layout, quoted lines and
// the line forms of the five sections.

#include <QtTest>

#include <QMap>
#include <QRegularExpression>

#include "bank_checks.h"
#include "papers/operation_bank.h"

namespace {

// Values index OperationPaper::sections and the loops run from Basic to Net, so they must stay
// dense from zero and in this order; slotNames in sectionLayout_data is indexed by the same
// values.
enum Slot { Basic = 0, Word = 1, Sheet = 2, Show = 3, Net = 4 };

// Looks a paper up by the label built from its number; callers QVERIFY the pointer before use, and
// labelsInOrder expects it to point into the span itself, at element paper − 1.
const OperationPaper *paperOf(int paper)
{
    return findOperationPaper(operationPapers01to06(), paperLabel(paper).toStdString());
}

// "0-3" or "1,4" or "1-2,5" -> the listed indexes in order.
QList<int> parseIndexes(const QString &list)
{
    // Each comma item is a single index or an inclusive "first-last" range, appended in the order
    // written; an empty list gives an empty result.
    QList<int> indexes;
    // For "1-2,5" the items are "1-2" and "5"; "5" splits into one part, so first and last are
    // both 5, giving 1, 2, 5.
    for (const QString &item : list.split(u',', Qt::SkipEmptyParts)) {
        const QStringList ends = item.split(u'-');
        const int first = ends.first().toInt();
        const int last = ends.last().toInt();
        // A reversed range such as "5-3" adds nothing, because the loop never runs.
        for (int i = first; i <= last; ++i)
            indexes << i;
    }
    return indexes;
}

// "1:3,2:3" -> {1: 3, 2: 3}
QMap<int, int> parseCounts(const QString &list)
{
    // An empty list gives an empty map, so every line falls back to the default count of one text
    // wherever the result is read with value(index, 1).
    QMap<int, int> counts;
    for (const QString &item : list.split(u',', Qt::SkipEmptyParts)) {
        const QStringList pair = item.split(u':');
        // A repeated index overwrites the earlier count, so the last pair for an index wins.
        counts.insert(pair.at(0).toInt(), pair.at(1).toInt());
    }
    return counts;
}

// Blanks (ASCII or ideographic) at the end of the text.
int trailingBlanks(const QString &text)
{
    // Counts back from the end until a non-blank is found; "ab  " gives 2, an empty text gives 0
    // and an all-blank text gives its full length.
    int n = 0;
    while (n < text.size() && isBlank(text.at(text.size() - 1 - n)))
        ++n;
    return n;
}

// A continuation: indented, and carrying neither an item number "（k）" nor a document number "k、".
bool isContinuation(const QString &text)
{
    // Compiled once. It also treats an ASCII "k." as numbered, as well as the two forms named
    // above.
    static const QRegularExpression numbered(QStringLiteral("^(（\\d+）|\\d+、|\\d+\\.)"));
    // The number test runs after the blanks are stripped, so an indented "  （2）" is a numbered
    // line, not a continuation; an unindented line is never a continuation.
    return leadingBlanks(text) > 0 && !numbered.match(withoutLeadingBlanks(text)).hasMatch();
}

// The expected presentation opening for a paper, compared whole by quotedLines and showSection, so
// the text must match the bank exactly, including its full-width punctuation.
QString opening(int paper)
{
    return QStringLiteral("打开考生文件夹（素材/第%1套）下的演示文稿yswg1，按下列要求完成对此文稿的修饰并保存。").arg(paper);
}

} // namespace

// Each private slot is a test, and each slot ending in _data supplies the rows for the slot of the
// same name without the suffix.
class TestOperationPapers01to06 : public QObject
{
    Q_OBJECT

private slots:
    void labelsInOrder();
    void folderSteps_data();
    void folderSteps();
    void folderStepsAreWellFormed();
    void sectionLayout_data();
    void sectionLayout();
    void joinsCoverExactlyTheStagedLines();
    void textsHoldNoLineBreaks();
    void quotedLines_data();
    void quotedLines();
    void trailingBlanksOnlyWhereStated();
    void basicSection_data();
    void basicSection();
    void wordSection_data();
    void wordSection();
    void sheetSection_data();
    void sheetSection();
    void showSection_data();
    void showSection();
    void netSection_data();
    void netSection();
    void finishedTexts_data();
    void finishedTexts();
    void materialFolderIsThePapersOwn();
    void addressesAreReserved();
};

// Checks the bank's order and that label lookup matches exactly.
void TestOperationPapers01to06::labelsInOrder()
{
    const std::span<const OperationPaper> papers = operationPapers01to06();
    // Exactly six papers; every other test walks this same span or looks papers up by number 1 to
    // 6.
    QCOMPARE(papers.size(), std::size_t(6));
    for (std::size_t i = 0; i < papers.size(); ++i) {
        // Element i carries the label of paper i + 1, so the span is in paper order.
        QCOMPARE(fromUtf8(papers[i].label), paperLabel(int(i) + 1));
        // Pointer identity: lookup must return the element inside the span, not an equal copy.
        QCOMPARE(paperOf(int(i) + 1), &papers[i]);
    }
    // Lookup is by exact label: an unknown number, a zero-padded number and a trailing blank all
    // find nothing.
    QVERIFY(!findOperationPaper(papers, "第7套"));
    QVERIFY(!findOperationPaper(papers, "第01套"));
    QVERIFY(!findOperationPaper(papers, "第1套 "));
}

// Steps are written as "verb path" in the order the paper runs them, with a backslash between
// folder levels.
void TestOperationPapers01to06::folderSteps_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("第1套") << 1 << QStringList{"delete grewq", "reset forest"};
    QTest::newRow("第2套") << 2 << QStringList{"reset forest"};
    QTest::newRow("第3套") << 3 << QStringList{"reset forest", "reset ghstre", "create ghstre\\FRVBW"};
    QTest::newRow("第4套") << 4 << QStringList{"delete rrrwww", "reset ghsquw"};
    QTest::newRow("第5套") << 5 << QStringList{"reset rrrwww", "reset ghsquw", "delete qwertu", "delete NWQMWN"};
    // Paper 6 resets each parent before creating below it, which is the order
    // folderStepsAreWellFormed requires.
    QTest::newRow("第6套") << 6
                          << QStringList{"reset forest", "create forest\\ghsquw", "reset qwertu",
                                         "create qwertu\\qwbnmw", "create qwertu\\trewq"};
}

void TestOperationPapers01to06::folderSteps()
{
    QFETCH(int, paper);
    QFETCH(QStringList, steps);

    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    QStringList actual;
    // Rebuilds the same "verb path" text from the bank, so comparing the lists checks the verbs,
    // the paths, the count and the order.
    for (const FolderStep &step : p->folders)
        actual << verbName(step.verb) + u' ' + fromUtf8(step.path);
    QCOMPARE(actual, steps);
}

void TestOperationPapers01to06::folderStepsAreWellFormed()
{
    for (const OperationPaper &paper : operationPapers01to06()) {
        // Paths that are reset or created so far in this paper; it starts empty for each paper, so
        // a parent made by another paper does not count.
        QStringList made;
        for (const FolderStep &step : paper.folders) {
            const QString path = fromUtf8(step.path);
            const QString where = fromUtf8(paper.label) + u' ' + path;
            // A path is non-empty, uses backslashes only, and has no leading, trailing or doubled
            // separator, so splitting it never yields an empty level.
            QVERIFY2(!path.isEmpty() && !path.contains(u'/') && !path.startsWith(u'\\')
                         && !path.endsWith(u'\\') && !path.contains(QStringLiteral("\\\\")),
                     qPrintable(where));
            const QStringList levels = path.split(u'\\');
            // At most three levels.
            QVERIFY2(levels.size() <= 3, qPrintable(where));
            if (step.verb == FolderVerb::Create) {
                // created one level at a time below a folder reset or created before
                QVERIFY2(levels.size() >= 2, qPrintable(where));
                // The parent is every level but the last: "qwertu\trewq" gives "qwertu", which
                // paper 6 resets earlier.
                const QString parent = levels.mid(0, levels.size() - 1).join(u'\\');
                QVERIFY2(made.contains(parent), qPrintable(where));
            }
            // A deleted folder is not added, so a create below a folder that was only deleted
            // fails; a reset counts as making the folder.
            if (step.verb != FolderVerb::Delete)
                made << path;
        }
    }
}

void TestOperationPapers01to06::sectionLayout_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("taskIndexes");
    QTest::addColumn<int>("taskFrom");
    QTest::addColumn<int>("taskTo");
    QTest::addColumn<QString>("answerIndexes");
    QTest::addColumn<int>("answerFrom");
    QTest::addColumn<int>("answerTo");
    // Only lines holding more than one text are listed, as "index:count"; an empty string means
    // every line holds one text.
    QTest::addColumn<QString>("taskTexts");    // index:texts where a line holds several
    QTest::addColumn<QString>("answerTexts");

    // One compact row per paper and section; the loop below converts it into the test columns.
    struct Row {
        int paper;
        int slot;
        const char *task;
        int taskFrom, taskTo;
        const char *answer;
        int answerFrom, answerTo;
        const char *taskTexts;
        const char *answerTexts;
    };
    const Row rows[] = {
        {1, Basic, "1-5", 1, 5, "0-5", 0, 5, "", ""},
        {1, Word, "1-6", 1, 6, "1-5", 1, 5, "", "1:3,2:3,3:1,4:4,5:3"},
        {1, Sheet, "1-4", 1, 4, "1-4", 1, 4, "", ""},
        {1, Show, "0-3", 0, 3, "1-3", 1, 3, "", ""},
        {1, Net, "1-6", 1, 6, "1-3", 1, 3, "", ""},

        {2, Basic, "1-5", 1, 5, "0-5", 0, 5, "", ""},
        {2, Word, "1-6", 1, 6, "1-9", 1, 9, "", ""},
        {2, Sheet, "1-3", 1, 3, "1-5", 1, 5, "", ""},
        {2, Show, "0-3", 0, 3, "1-3", 1, 3, "", ""},
        {2, Net, "1-6", 1, 6, "1-3", 1, 3, "", ""},

        {3, Basic, "1-5", 1, 5, "0-5", 0, 5, "", ""},
        {3, Word, "1-6", 1, 6, "1-11", 1, 11, "", ""},
        {3, Sheet, "1-4", 1, 4, "1-4", 1, 4, "", ""},
        {3, Show, "0-3", 0, 3, "1-3", 1, 3, "", ""},
        {3, Net, "1-6", 1, 6, "1-3", 1, 3, "", ""},

        {4, Basic, "1-5", 1, 5, "0-5", 0, 5, "", ""},
        {4, Word, "1-6", 1, 6, "1-8", 1, 8, "", ""},
        {4, Sheet, "1-2", 1, 2, "1-2", 1, 2, "", ""},
        {4, Show, "0-3", 0, 3, "1-2", 1, 2, "", ""},
        {4, Net, "1", 1, 1, "1-3", 1, 3, "", ""},

        {5, Basic, "1-5", 1, 5, "0-5", 0, 5, "", ""},
        {5, Word, "1-6", 1, 6, "1-11", 1, 11, "", ""},
        {5, Sheet, "1-4", 1, 4, "1-4", 1, 4, "", ""},
        {5, Show, "0-3", 0, 3, "1-3", 1, 3, "", ""},
        {5, Net, "1-6", 1, 6, "1-3", 1, 3, "", ""},

        {6, Basic, "1-5", 1, 5, "0-5", 0, 5, "", ""},
        {6, Word, "1-7", 1, 7, "1-9", 1, 9, "", ""},
        {6, Sheet, "1-4", 1, 4, "1-5", 1, 5, "", ""},
        {6, Show, "0-3", 0, 3, "1-2", 1, 2, "", "1:5,2:7"},
        {6, Net, "1", 1, 1, "1-2", 1, 2, "", ""},
    };
    // Indexed by Slot, so the order must follow the enum; a row name reads like the paper label, a
    // slash and the section name.
    static const char *const slotNames[] = {"基本操作", "字处理", "电子表格", "演示文稿", "上网"};
    for (const Row &row : rows) {
        const QString name = paperLabel(row.paper) + u'/' + fromUtf8(slotNames[row.slot]);
        QTest::newRow(qPrintable(name)) << row.paper << row.slot << fromUtf8(row.task) << row.taskFrom << row.taskTo
                                        << fromUtf8(row.answer) << row.answerFrom << row.answerTo
                                        << fromUtf8(row.taskTexts) << fromUtf8(row.answerTexts);
    }
}

void TestOperationPapers01to06::sectionLayout()
{
    QFETCH(int, paper);
    QFETCH(int, slot);
    QFETCH(QString, taskIndexes);
    QFETCH(int, taskFrom);
    QFETCH(int, taskTo);
    QFETCH(QString, answerIndexes);
    QFETCH(int, answerFrom);
    QFETCH(int, answerTo);
    QFETCH(QString, taskTexts);
    QFETCH(QString, answerTexts);

    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    // The slot value is used directly as the index into sections.
    const OperationSectionData &section = p->sections[slot];

    // the lines are listed in ascending index order
    QCOMPARE(indexesOf(section.taskLines), parseIndexes(taskIndexes));
    QCOMPARE(indexesOf(section.answerLines), parseIndexes(answerIndexes));
    // The stored bounds are checked apart from the lines; joinsCoverExactlyTheStagedLines checks
    // that the two agree.
    QCOMPARE(section.taskFrom, taskFrom);
    QCOMPARE(section.taskTo, taskTo);
    QCOMPARE(section.answerFrom, answerFrom);
    QCOMPARE(section.answerTo, answerTo);

    const QMap<int, int> taskCounts = parseCounts(taskTexts);
    for (const BufferLine &line : section.taskLines)
        QCOMPARE(int(line.texts.size()), taskCounts.value(line.index, 1));
    const QMap<int, int> answerCounts = parseCounts(answerTexts);
    for (const BufferLine &line : section.answerLines)
        QCOMPARE(int(line.texts.size()), answerCounts.value(line.index, 1));
}

void TestOperationPapers01to06::joinsCoverExactlyTheStagedLines()
{
    for (const OperationPaper &paper : operationPapers01to06()) {
        for (int slot = Basic; slot <= Net; ++slot) {
            const OperationSectionData &section = paper.sections[slot];
            // Failure label; it shows the slot as 21 plus the Slot value.
            const QString where = fromUtf8(paper.label) + QStringLiteral(" slot %1").arg(21 + slot);

            // Both the task lines and the answer lines must equal what indexRange gives for the
            // section's own bounds, so the stored bounds and the lines cannot drift apart.
            QVERIFY2(indexesOf(section.taskLines) == indexRange(section.taskFrom, section.taskTo), qPrintable(where));
            QVERIFY2(indexesOf(section.answerLines) == indexRange(section.answerFrom, section.answerTo),
                     qPrintable(where));

            // index 0 is used only by the presentation opening and the basic answer header
            QCOMPARE(section.taskFrom, slot == Show ? 0 : 1);
            // Bounds on the last index: 21 for tasks and 19 for answers.
            QCOMPARE(section.answerFrom, slot == Basic ? 0 : 1);
            QVERIFY2(section.taskTo <= 21, qPrintable(where));
            QVERIFY2(section.answerTo <= 19, qPrintable(where));
        }
    }
}

void TestOperationPapers01to06::textsHoldNoLineBreaks()
{
    for (const OperationPaper &paper : operationPapers01to06()) {
        for (int slot = Basic; slot <= Net; ++slot) {
            // Checks both sides of every section.
            for (bool answer : {false, true}) {
                for (const BufferLine &line : bufferLines(paper.sections[slot], answer)) {
                    const QString where = fromUtf8(paper.label) + QStringLiteral(" slot %1 %2 line %3")
                                                                  .arg(21 + slot)
                                                                  .arg(answer ? "answer" : "task")
                                                                  .arg(line.index);
                    // Every line holds at least one text.
                    QVERIFY2(line.texts.size() >= 1, qPrintable(where));
                    for (const QString &text : textsOf(line)) {
                        // Texts carry no line breaks; the breaks in the finished texts come only
                        // from joining, which finishedTexts counts.
                        QVERIFY2(!text.contains(u'\r') && !text.contains(u'\n'), qPrintable(where));
                        // the only empty lines are the closing lines of two presentation tasks
                        const bool emptyAllowed = !answer && slot == Show && line.index == 3
                                                  && (fromUtf8(paper.label) == paperLabel(4) || fromUtf8(paper.label) == paperLabel(6));
                        // Equality works both ways: any other empty text fails, and those two
                        // closing lines must be empty.
                        QVERIFY2(text.isEmpty() == emptyAllowed, qPrintable(where));
                    }
                }
            }
        }
    }
}

void TestOperationPapers01to06::quotedLines_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    // Prefix rows guard only the numbering at the start of lines whose full text is not quoted
    // here.
    QTest::addColumn<bool>("wholeLine");  // false: the line begins with the expected text

    // Paper 1's basic task lines, quoted whole; each begins with its number and an ASCII dot, as
    // basicSection requires.
    const QStringList basicTasks{
        QStringLiteral("1.在考生文件夹下建立一个新文件夹GREWQ。"),
        QStringLiteral("2.在考生文件夹下GREWQ文件夹中建立两个文件MYWJJ1.TXT和MYWJJ2.TXT。"),
        QStringLiteral("3.将考生文件夹下GREWQ文件夹中的文件MYWJJ1.TXT更名为MYPPT.DOC."),
        QStringLiteral("4.将考生文件夹下GREWQ文件夹中的文件MYWJJ2.TXT的属性设置为“隐藏”属性。"),
        QStringLiteral("5.将考生文件夹下GREWQ文件夹中的文件MYPPT.DOC复制到考生文件夹下FOREST文件夹中。"),
    };
    // Row i checks task index i + 1, because basic tasks start at index 1.
    for (int i = 0; i < basicTasks.size(); ++i)
        QTest::addRow("第1套 basic task %d", i + 1) << 1 << int(Basic) << false << i + 1 << basicTasks.at(i) << true;

    QTest::newRow("第1套 word introduction")
        << 1 << int(Word) << false << 1
        << QStringLiteral("  在考生文件夹（素材/第1套）下打开文档WD1.DOCX，按照要求完成下列操作。") << true;

    // Indexed by paper number; entries 0 and 1 are never read, since second-document rows exist
    // only from paper 2. The values match the introduction lists in wordSection_data (4 for papers
    // 2 to 5, 5 for paper 6).
    const int secondIntroduction[] = {0, 0, 4, 4, 4, 4, 5};
    for (int paper = 1; paper <= 6; ++paper) {
        // The header keeps one trailing blank, as trailingBlanksOnlyWhereStated expects.
        QTest::addRow("第%d套 basic answer header", paper)
            << paper << int(Basic) << true << 0 << QStringLiteral("基本操作题答案： ") << true;
        QTest::addRow("第%d套 presentation opening", paper) << paper << int(Show) << false << 0 << opening(paper) << true;
        // Paper 1 has a single word document with an unnumbered introduction, quoted separately
        // above.
        if (paper >= 2) {
            QTest::addRow("第%d套 WD1 introduction", paper)
                << paper << int(Word) << false << 1
                << QStringLiteral("1、在考生文件夹（素材/第%1套）下打开文档WD1.DOCX，按照要求完成下列操作。").arg(paper) << true;
            QTest::addRow("第%d套 WD2 introduction", paper)
                << paper << int(Word) << false << secondIntroduction[paper]
                << QStringLiteral("2、在考生文件夹（素材/第%1套）下打开文档WD2.DOCX，按照要求完成下列操作。").arg(paper) << true;
        }
    }

    QTest::newRow("第4套 word answer 5 (WordArt)")
        << 4 << int(Word) << true << 5
        << QStringLiteral("        将插入点定位到文档最后，单击“插入”选项卡“文本”组中“艺术字”旁的下拉菜单按钮，在弹出的面板中选中第二行第四列样式，弹出“编辑艺术字文字”对话框，输入文本“学习电脑”，单击“确定”按钮。") << true;
    QTest::newRow("第4套 word answer 6 (table)")
        << 4 << int(Word) << true << 6
        << QStringLiteral("   （2）将活动光标定位在第二段后面，单击“插入”选项卡“表格”组的“表格”按钮，出现“插入表格”菜单。鼠标在表格框内向右下方向拖动，选定所需的行数和列数。松开鼠标，表格自动插到当前的光标处；单击“表格工具”选项卡“设计”功能区“表格样式”组中的内置的“其他”按钮，打开表格样式列表框，在列表框中选中“网格型8”。") << true;
    QTest::newRow("第4套 word answer 7") << 4 << int(Word) << true << 7 << QStringLiteral("2、（1）") << false;
    // This prefix starts with an ideographic blank and then an ASCII blank.
    QTest::newRow("第4套 word answer 8") << 4 << int(Word) << true << 8 << QStringLiteral("　 （2）") << false;
    QTest::newRow("第4套 presentation answer 1")
        << 4 << int(Show) << true << 1 << QStringLiteral("1.打开第4套中的演示文稿yswg1") << false;
    // The empty closing lines are compared whole against an empty string.
    QTest::newRow("第4套 presentation empty line") << 4 << int(Show) << false << 3 << QString() << true;
    QTest::newRow("第6套 presentation empty line") << 6 << int(Show) << false << 3 << QString() << true;
}

void TestOperationPapers01to06::quotedLines()
{
    QFETCH(int, paper);
    QFETCH(int, slot);
    QFETCH(bool, answer);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QFETCH(bool, wholeLine);

    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    // Finds the line by its index, not by its position; a missing index fails here.
    const BufferLine *line = lineAt(bufferLines(p->sections[slot], answer), index);
    QVERIFY(line);
    // The joined line is compared as UTF-8 bytes, so the expected text is encoded the same way;
    // for a line of several texts the whole joined form must match.
    const QByteArray actual = QByteArray::fromStdString(joinBufferLine(*line));
    if (wholeLine)
        QCOMPARE(actual, expected.toUtf8());
    else
        QVERIFY2(actual.startsWith(expected.toUtf8()), actual.constData());
}

void TestOperationPapers01to06::trailingBlanksOnlyWhereStated()
{
    for (int paper = 1; paper <= 6; ++paper) {
        const OperationPaper *p = paperOf(paper);
        QVERIFY(p);
        for (int slot = Basic; slot <= Net; ++slot) {
            for (bool answer : {false, true}) {
                for (const BufferLine &line : bufferLines(p->sections[slot], answer)) {
                    // Every text defaults to no trailing blanks; only the two cases below differ.
                    int expected = 0;
                    if (answer && slot == Basic && line.index == 0)
                        expected = 1;  // the answer header
                    // For example, paper 5's first spreadsheet task must end with exactly seven
                    // blanks, while papers 1 to 4 end with none.
                    if (!answer && slot == Sheet && line.index == 1 && paper >= 5)
                        expected = 7;  // spreadsheet item (1) from paper 5 on
                    for (const QString &text : textsOf(line)) {
                        const QString where = paperLabel(paper) + QStringLiteral(" slot %1 %2 line %3: ")
                                                                   .arg(21 + slot)
                                                                   .arg(answer ? "answer" : "task")
                                                                   .arg(line.index)
                                              + text;
                        // Applied to every text of a line, counting ASCII and ideographic blanks
                        // alike.
                        QVERIFY2(trailingBlanks(text) == expected, qPrintable(where));
                        if (expected > 0)
                            QVERIFY2(text.endsWith(QString(expected, u' ')), qPrintable(where));
                    }
                }
            }
        }
    }
}

// One row per paper.
void TestOperationPapers01to06::basicSection_data()
{
    QTest::addColumn<int>("paper");
    for (int paper = 1; paper <= 6; ++paper)
        QTest::addRow("第%d套", paper) << paper;
}

void TestOperationPapers01to06::basicSection()
{
    QFETCH(int, paper);
    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[Basic];

    // Matches each run of ASCII letters.
    static const QRegularExpression asciiWord(QStringLiteral("[A-Za-z]+"));
    QString allTasks;
    for (const BufferLine &line : section.taskLines) {
        const QString text = lineText(line);
        // Basic tasks are numbered "k." with the line index; answers use "k、" instead.
        const QString number = QStringLiteral("%1.").arg(line.index);
        QVERIFY2(text.startsWith(number), qPrintable(text));
        // The number is followed directly by text, not by a blank.
        QVERIFY2(!isBlank(text.at(number.size())), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("考生文件夹")), qPrintable(text));
        // folder and file names are written in capitals
        for (auto it = asciiWord.globalMatch(text); it.hasNext();) {
            const QString word = it.next().captured();
            QVERIFY2(word == word.toUpper(), qPrintable(text));
        }
        // Collected for the folder check at the end.
        allTasks += text;
    }

    // At least one answer line must name the folder, in either of the two spellings accepted.
    bool namesFolder = false;
    for (const BufferLine &line : section.answerLines) {
        const QString text = lineText(line);
        // The header at index 0 is compared whole and takes no number.
        if (line.index == 0) {
            QCOMPARE(text, QStringLiteral("基本操作题答案： "));
            continue;
        }
        QVERIFY2(text.startsWith(QStringLiteral("%1、").arg(line.index)), qPrintable(text));
        namesFolder = namesFolder || text.contains(QStringLiteral("C盘－WEXAM-15010001"))
                      || text.contains(QStringLiteral("C-WEXAM-15010001"));
    }
    QVERIFY(namesFolder);

    // papers 1 to 11 open Windows Explorer from the Start button's context menu
    const QString first = lineText(*lineAt(section.answerLines, 1));
    QVERIFY2(first.startsWith(QStringLiteral("1、右击“开始”按钮")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("打开Windows资源管理器")), qPrintable(first));

    // every folder that the paper prepares is one its tasks work in or make
    for (const FolderStep &step : p->folders) {
        // Each level is upper-cased before the search: paper 6's "qwertu\trewq" requires both
        // QWERTU and TREWQ in the task text.
        for (const QString &level : fromUtf8(step.path).split(u'\\'))
            QVERIFY2(allTasks.contains(level.toUpper()), qPrintable(fromUtf8(step.path)));
    }
}

void TestOperationPapers01to06::wordSection_data()
{
    QTest::addColumn<int>("paper");
    // For example "1,4": the introductions sit at task indexes 1 and 4.
    QTest::addColumn<QString>("introductions");  // task indexes of the document introductions
    QTest::addColumn<QString>("answerItems");    // document.item:first-last answer lines

    QTest::newRow("第1套") << 1 << QStringLiteral("1") << QStringLiteral("1.1:1;1.2:2;1.3:3;1.4:4;1.5:5");
    QTest::newRow("第2套") << 2 << QStringLiteral("1,4") << QStringLiteral("1.1:1-3;1.2:4-5;2.1:6-8;2.2:9");
    QTest::newRow("第3套") << 3 << QStringLiteral("1,4") << QStringLiteral("1.1:1-3;1.2:4-8;2.1:9-10;2.2:11");
    QTest::newRow("第4套") << 4 << QStringLiteral("1,4") << QStringLiteral("1.1:1-5;1.2:6;2.1:7;2.2:8");
    QTest::newRow("第5套") << 5 << QStringLiteral("1,4") << QStringLiteral("1.1:1-3;1.2:4-5;2.1:6-9;2.2:10-11");
    QTest::newRow("第6套") << 6 << QStringLiteral("1,5") << QStringLiteral("1.1:1-3;1.2:4;1.3:5;2.1:6-7;2.2:8-9");
}

void TestOperationPapers01to06::wordSection()
{
    QFETCH(int, paper);
    QFETCH(QString, introductions);
    QFETCH(QString, answerItems);

    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[Word];
    const QList<int> introLines = parseIndexes(introductions);

    // tasks: introductions, then items numbered from (1) for each document
    QMap<int, int> itemsPerDocument;
    int document = 0;
    int item = 0;
    for (const BufferLine &line : section.taskLines) {
        const QString text = lineText(line);
        // An introduction starts the next document and restarts item numbering.
        if (introLines.contains(line.index)) {
            ++document;
            item = 0;
            // Paper 1's only introduction starts with two ASCII blanks and has no number; later
            // papers number theirs "1、" and "2、".
            if (paper == 1)
                QVERIFY2(text.startsWith(QStringLiteral("  在考生文件夹（素材/第1套）")), qPrintable(text));
            else
                QVERIFY2(text.startsWith(QStringLiteral("%1、在考生文件夹（素材/第%2套）").arg(document).arg(paper)),
                         qPrintable(text));
            continue;
        }
        // An item before the first introduction fails.
        QVERIFY2(document > 0, qPrintable(text));
        ++item;
        // Overwritten on each item, so it ends at that document's count.
        itemsPerDocument[document] = item;
        QVERIFY2(leadingBlanks(text) > 0, qPrintable(text));
        // Items are indented and numbered consecutively from (1) within each document.
        QVERIFY2(withoutLeadingBlanks(text).startsWith(QStringLiteral("（%1）").arg(item)), qPrintable(text));
        if (paper == 1)
            QVERIFY2(text.startsWith(QStringLiteral("    （")), qPrintable(text));  // four blanks
    }
    // Every introduction listed in the data must be met.
    QCOMPARE(document, introLines.size());

    // answers: the first step of an item carries its number, further steps are continuations
    QList<int> covered;
    QMap<int, int> answeredPerDocument;
    for (const QString &entry : answerItems.split(u';')) {
        const QStringList parts = entry.split(u':');
        const QStringList key = parts.at(0).split(u'.');
        const int doc = key.at(0).toInt();
        const int number = key.at(1).toInt();
        // Entries come in order, so this ends at the last item listed for each document.
        answeredPerDocument[doc] = number;
        const QList<int> lines = parseIndexes(parts.at(1));
        // Concatenated in listing order, so the later comparison needs the entries ascending,
        // gapless and non-overlapping, covering every answer line.
        covered << lines;
        for (int index : lines) {
            const BufferLine *line = lineAt(section.answerLines, index);
            QVERIFY(line);
            const QStringList texts = textsOf(*line);
            for (int t = 0; t < texts.size(); ++t) {
                const QString &text = texts.at(t);
                // Only the first text of an item's first line carries the number; every other
                // text, including later texts on that same line, must be a continuation.
                if (index != lines.first() || t > 0) {
                    QVERIFY2(isContinuation(text), qPrintable(text));
                    continue;
                }
                // Paper 1 uses a bare "（k）"; later papers prefix item 1 with the document number,
                // as in "2、（1）", and indent the other items.
                if (paper == 1)
                    QVERIFY2(text.startsWith(QStringLiteral("（%1）").arg(number)), qPrintable(text));
                else if (number == 1)
                    QVERIFY2(text.startsWith(QStringLiteral("%1、（1）").arg(doc)), qPrintable(text));
                else
                    QVERIFY2(leadingBlanks(text) > 0
                                 && withoutLeadingBlanks(text).startsWith(QStringLiteral("（%1）").arg(number)),
                             qPrintable(text));
            }
        }
    }
    QCOMPARE(covered, indexesOf(section.answerLines));
    // Each document must be answered up to its last task item. Paper 3 has items at tasks 2–3 and
    // 5–6, so two per document, matching 1.2 and 2.2.
    QCOMPARE(answeredPerDocument, itemsPerDocument);
}

void TestOperationPapers01to06::sheetSection_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("answerItems");  // item:first-last answer lines

    QTest::newRow("第1套") << 1 << 4 << QStringLiteral("1:1;2:2;3:3;4:4");
    QTest::newRow("第2套") << 2 << 3 << QStringLiteral("1:1;2:2;3:3-5");
    QTest::newRow("第3套") << 3 << 4 << QStringLiteral("1:1;2:2;3:3;4:4");
    QTest::newRow("第4套") << 4 << 2 << QStringLiteral("1:1;2:2");
    QTest::newRow("第5套") << 5 << 4 << QStringLiteral("1:1;2:2;3:3;4:4");
    QTest::newRow("第6套") << 6 << 4 << QStringLiteral("1:1;2:2;3:3;4:4-5");
}

void TestOperationPapers01to06::sheetSection()
{
    QFETCH(int, paper);
    QFETCH(int, items);
    QFETCH(QString, answerItems);

    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[Sheet];

    QCOMPARE(int(section.taskLines.size()), items);
    for (const BufferLine &line : section.taskLines) {
        const QString text = lineText(line);
        // The task index doubles as the item number in full-width parentheses.
        QVERIFY2(text.startsWith(QStringLiteral("（%1）").arg(line.index)), qPrintable(text));
    }
    const QString first = lineText(*lineAt(section.taskLines, 1));
    QVERIFY2(first.startsWith(QStringLiteral("（1）在考生文件夹（素材/第%1套）下打开EX1.XLSX文件，").arg(paper)),
             qPrintable(first));
    // From paper 5 on, exactly seven trailing spaces: ending with seven but not with eight rules
    // out more.
    if (paper >= 5)
        QVERIFY2(first.endsWith(QString(7, u' ')) && !first.endsWith(QString(8, u' ')), qPrintable(first));
    else
        QVERIFY2(!first.endsWith(u' '), qPrintable(first));

    QList<int> covered;
    for (const QString &entry : answerItems.split(u';')) {
        const QStringList parts = entry.split(u':');
        const int number = parts.at(0).toInt();
        const QList<int> lines = parseIndexes(parts.at(1));
        covered << lines;
        for (int index : lines) {
            const QString text = lineText(*lineAt(section.answerLines, index));
            // The first line of an item starts "k."; each further line has exactly two leading
            // blanks, both ASCII spaces.
            if (index == lines.first())
                QVERIFY2(text.startsWith(QStringLiteral("%1.").arg(number)), qPrintable(text));
            else
                QVERIFY2(leadingBlanks(text) == 2 && text.startsWith(QStringLiteral("  ")), qPrintable(text));
        }
    }
    // The listed lines must cover the answer lines exactly, in order.
    QCOMPARE(covered, indexesOf(section.answerLines));
}

void TestOperationPapers01to06::showSection_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("items");
    // True where the task list ends with an empty line.
    QTest::addColumn<bool>("emptyLastLine");
    QTest::addColumn<int>("answers");

    QTest::newRow("第1套") << 1 << 3 << false << 3;
    QTest::newRow("第2套") << 2 << 3 << false << 3;
    QTest::newRow("第3套") << 3 << 3 << false << 3;
    QTest::newRow("第4套") << 4 << 2 << true << 2;
    QTest::newRow("第5套") << 5 << 3 << false << 3;
    QTest::newRow("第6套") << 6 << 2 << true << 2;
}

void TestOperationPapers01to06::showSection()
{
    QFETCH(int, paper);
    QFETCH(int, items);
    QFETCH(bool, emptyLastLine);
    QFETCH(int, answers);

    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[Show];

    // The opening sits at index 0, before the numbered items.
    QCOMPARE(lineText(*lineAt(section.taskLines, 0)), opening(paper));
    for (int k = 1; k <= items; ++k) {
        const BufferLine *line = lineAt(section.taskLines, k);
        QVERIFY(line);
        QVERIFY2(lineText(*line).startsWith(QStringLiteral("（%1）").arg(k)), qPrintable(lineText(*line)));
    }
    const QString task = taskText(section);
    // The task text ends with CR LF exactly when its last line is empty.
    QCOMPARE(task.endsWith(QStringLiteral("\r\n")), emptyLastLine);
    if (emptyLastLine) {
        // The empty line follows the items: paper 4 has two items, so its empty line is at index
        // 3.
        QCOMPARE(section.taskTo, items + 1);
        QCOMPARE(lineText(*lineAt(section.taskLines, items + 1)), QString());
    } else {
        QCOMPARE(section.taskTo, items);
    }

    QCOMPARE(int(section.answerLines.size()), answers);
    for (const BufferLine &line : section.answerLines) {
        const QStringList texts = textsOf(line);
        const QString number = QStringLiteral("%1.").arg(line.index);
        // Each answer line starts with "k." using its own index.
        QVERIFY2(texts.first().startsWith(number), qPrintable(texts.first()));
        if (texts.size() > 1) {
            // an answer line of several texts carries its own sub-steps (1), (2) ...
            QVERIFY2(texts.first().startsWith(number + QStringLiteral("（1）")), qPrintable(texts.first()));
            for (int t = 1; t < texts.size(); ++t) {
                QVERIFY2(leadingBlanks(texts.at(t)) > 0, qPrintable(texts.at(t)));
                QVERIFY2(withoutLeadingBlanks(texts.at(t)).startsWith(QStringLiteral("（%1）").arg(t + 1)),
                         qPrintable(texts.at(t)));
            }
        }
    }
    // Paper 4's first answer names the paper without the material path.
    const QString firstAnswer = lineText(*lineAt(section.answerLines, 1));
    if (paper == 4) {
        QVERIFY2(firstAnswer.startsWith(QStringLiteral("1.打开第4套中的演示文稿yswg1")), qPrintable(firstAnswer));
        QVERIFY2(!firstAnswer.contains(QStringLiteral("素材/")), qPrintable(firstAnswer));
    }
}

void TestOperationPapers01to06::netSection_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("withMail");
    // Expected answer prefixes in line order; paper 6 has no （2）.
    QTest::addColumn<QStringList>("answerNumbers");

    const QStringList dotted{QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3.")};
    QTest::newRow("第1套") << 1 << true << dotted;
    QTest::newRow("第2套") << 2 << true << dotted;
    QTest::newRow("第3套") << 3 << true << dotted;
    QTest::newRow("第4套") << 4 << false << QStringList{QStringLiteral("（1）"), QStringLiteral("（2）"), QStringLiteral("（3）")};
    QTest::newRow("第5套") << 5 << true << dotted;
    QTest::newRow("第6套") << 6 << false << QStringList{QStringLiteral("（1）"), QStringLiteral("（3）")};
}

void TestOperationPapers01to06::netSection()
{
    QFETCH(int, paper);
    QFETCH(bool, withMail);
    QFETCH(QStringList, answerNumbers);

    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[Net];

    if (withMail) {
        QCOMPARE(int(section.taskLines.size()), 6);
        for (int k = 1; k <= 3; ++k) {
            const QString text = lineText(*lineAt(section.taskLines, k));
            QVERIFY2(text.startsWith(QStringLiteral("（%1）").arg(k)), qPrintable(text));
        }
        QVERIFY(lineText(*lineAt(section.taskLines, 1)).contains(QStringLiteral("http://")));
        const QString mail = lineText(*lineAt(section.taskLines, 3));
        QVERIFY2(mail.endsWith(QStringLiteral("具体如下：.")), qPrintable(mail));

        // The recipient is a lower-case address filling the rest of the line; the subject label is
        // followed by two ASCII blanks and then text; the body label is followed directly by text.
        static const QRegularExpression recipient(QStringLiteral("^收件人：[a-z0-9._-]+@[a-z0-9.-]+$"));
        static const QRegularExpression subject(QStringLiteral("^主题：  [^ 　]"));
        static const QRegularExpression body(QStringLiteral("^函件内容：[^ 　]"));
        // Field k − 4 matches task line k, so the fields must come in this order.
        const QRegularExpression *fields[] = {&recipient, &subject, &body};
        for (int k = 4; k <= 6; ++k) {
            const QString text = lineText(*lineAt(section.taskLines, k));
            QVERIFY2(leadingBlanks(text) > 0, qPrintable(text));
            QVERIFY2(fields[k - 4]->match(withoutLeadingBlanks(text)).hasMatch(), qPrintable(text));
        }
    } else {
        // Otherwise a single line, unnumbered and not indented, that names a web address, a
        // channel, the exam folder and a .txt file.
        QCOMPARE(int(section.taskLines.size()), 1);
        const QString text = lineText(*section.taskLines.begin());
        QVERIFY2(leadingBlanks(text) == 0 && !text.startsWith(u'（') && !text.at(0).isDigit(), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("http://")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("频道")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("考生文件夹")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(".txt")), qPrintable(text));
    }

    QCOMPARE(int(section.answerLines.size()), answerNumbers.size());
    // Walks the answer lines in step with answerNumbers.
    int i = 0;
    for (const BufferLine &line : section.answerLines) {
        const QString text = lineText(line);
        QVERIFY2(text.startsWith(answerNumbers.at(i)), qPrintable(text));
        ++i;
    }
}

void TestOperationPapers01to06::finishedTexts_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("answer");
    // The counts equal the section's texts: paper 1's word answers hold 3+3+1+4+3 = 14, paper 6's
    // presentation answers 5+7 = 12.
    QTest::addColumn<int>("lineBreaks");  // CR LF pairs in the finished text
    QTest::addColumn<bool>("endsWithLineBreak");

    for (int paper = 1; paper <= 6; ++paper) {
        QTest::addRow("第%d套 basic tasks", paper) << paper << int(Basic) << false << 5 << false;
        QTest::addRow("第%d套 basic answer", paper) << paper << int(Basic) << true << 6 << false;
    }
    QTest::newRow("第1套 word answer") << 1 << int(Word) << true << 14 << false;
    QTest::newRow("第4套 word answer") << 4 << int(Word) << true << 8 << false;
    QTest::newRow("第2套 spreadsheet tasks") << 2 << int(Sheet) << false << 3 << false;
    QTest::newRow("第4套 spreadsheet tasks") << 4 << int(Sheet) << false << 2 << false;
    QTest::newRow("第4套 presentation tasks") << 4 << int(Show) << false << 4 << true;
    QTest::newRow("第6套 presentation tasks") << 6 << int(Show) << false << 4 << true;
    QTest::newRow("第6套 presentation answer") << 6 << int(Show) << true << 12 << false;
    QTest::newRow("第4套 internet tasks") << 4 << int(Net) << false << 1 << false;
    QTest::newRow("第6套 internet tasks") << 6 << int(Net) << false << 1 << false;
}

void TestOperationPapers01to06::finishedTexts()
{
    QFETCH(int, paper);
    QFETCH(int, slot);
    QFETCH(bool, answer);
    QFETCH(int, lineBreaks);
    QFETCH(bool, endsWithLineBreak);

    const OperationPaper *p = paperOf(paper);
    QVERIFY(p);
    const OperationSectionData &section = p->sections[slot];
    const QString text = answer ? answerText(section) : taskText(section);
    // Every finished text starts with a line break, one before each text.
    QVERIFY(text.startsWith(QStringLiteral("\r\n")));
    QCOMPARE(int(text.count(QStringLiteral("\r\n"))), lineBreaks);
    QCOMPARE(text.endsWith(QStringLiteral("\r\n")), endsWithLineBreak);
    // Counting lone CR and lone LF against the CR LF pairs rules out any bare CR or LF.
    QCOMPARE(int(text.count(u'\r')), lineBreaks);
    QCOMPARE(int(text.count(u'\n')), lineBreaks);

    if (slot == Basic && answer) {
        // The header and its trailing blank come first, then the "1、" line, with each later step
        // on a new line.
        QVERIFY(text.startsWith(QStringLiteral("\r\n基本操作题答案： \r\n1、")));
        for (int k = 2; k <= 5; ++k)
            QVERIFY(text.contains(QStringLiteral("\r\n%1、").arg(k)));
    }
}

void TestOperationPapers01to06::materialFolderIsThePapersOwn()
{
    // Captures the paper number inside every material-folder mention.
    static const QRegularExpression material(QStringLiteral("素材/第(\\d+)套"));
    for (int paper = 1; paper <= 6; ++paper) {
        const OperationPaper *p = paperOf(paper);
        QVERIFY(p);
        for (int slot = Basic; slot <= Net; ++slot) {
            const QString texts = taskText(p->sections[slot]) + answerText(p->sections[slot]);
            // Every mention in tasks or answers must name this paper's own folder.
            for (auto it = material.globalMatch(texts); it.hasNext();)
                QCOMPARE(it.next().captured(1).toInt(), paper);
        }
        // the documents' sections name the folder in their opening lines
        for (int slot : {Word, Sheet, Show})
            QVERIFY(taskText(p->sections[slot]).contains(QStringLiteral("（素材/第%1套）").arg(paper)));
    }
}

void TestOperationPapers01to06::addressesAreReserved()
{
    // Captures the host of each web address.
    static const QRegularExpression web(QStringLiteral("https?://([A-Za-z0-9.-]+)"));
    // Captures the domain of each mail address.
    static const QRegularExpression mail(QStringLiteral("[A-Za-z0-9._-]+@([A-Za-z0-9.-]+)"));
    static const QRegularExpression reserved(QStringLiteral("^([a-z0-9-]+\\.)*example\\.(com|org|net)(\\.cn)?$"));
    for (const OperationPaper &paper : operationPapers01to06()) {
        // Counts addresses in the internet section only.
        int found = 0;
        for (int slot = Basic; slot <= Net; ++slot) {
            const QString texts = taskText(paper.sections[slot]) + answerText(paper.sections[slot]);
            for (const QRegularExpression *pattern : {&web, &mail}) {
                for (auto it = pattern->globalMatch(texts); it.hasNext();) {
                    const QString host = it.next().captured(1);
                    QVERIFY2(reserved.match(host).hasMatch(), qPrintable(host));
                    if (slot == Net)
                        ++found;
                }
            }
        }
        // Each paper's internet section must hold at least one address.
        QVERIFY2(found > 0, paper.label);
    }
}

// Runs the test slots without creating an application object.
QTEST_APPLESS_MAIN(TestOperationPapers01to06)

#include "test_operation_papers_01_06.moc"
