// Checks the two long fixed texts the learner reads: the examination
// introduction and the syllabus. Both are compared line by line with the
// layout the windows show (line counts, headings, tables, fixed lines).
#include <QtTest>

#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>

#include "common/reading_texts.h"

namespace {

// Decodes each line as UTF-8 and keeps the order.
QStringList toStrings(std::span<const char *const> lines)
{
    QStringList out;
    for (const char *line : lines)
        out << QString::fromUtf8(line);
    return out;
}

// Both helpers rebuild the list on every call, so no test can disturb another's copy.
QStringList introduction() { return toStrings(introductionLines()); }
QStringList syllabus() { return toStrings(syllabusLines()); }

// Width on screen in a fixed-width Chinese font: ASCII takes one column,
// every other character two.
int columns(QStringView text)
{
    // Counts per UTF-16 unit: "一级MS" is 2 + 2 + 1 + 1 = 6 columns.
    int width = 0;
    for (QChar c : text)
        width += c.unicode() < 0x80 ? 1 : 2;
    return width;
}

int leadingBlanks(const QString &line)
{
    // Only ASCII blanks count; an empty line gives 0.
    int n = 0;
    while (n < line.size() && line.at(n) == u' ')
        ++n;
    return n;
}

// A table cell: text separated from its neighbours by two or more blanks,
// with the screen column where it starts.
struct Cell
{
    int column;
    QString text;
};

// A single blank stays inside a cell; two or more end it. For example, "a b  c" yields "a b" at
// column 0 and "c" at column 5.
QList<Cell> cells(const QString &line)
{
    QList<Cell> out;
    int i = 0;
    while (i < line.size()) {
        while (i < line.size() && line.at(i) == u' ')
            ++i;
        if (i >= line.size())
            break;
        const int start = i;
        while (i < line.size()) {
            // A blank ends the cell when another blank follows it or when it is the last
            // character, so trailing blanks never join a cell.
            if (line.at(i) == u' ' && (i + 1 >= line.size() || line.at(i + 1) == u' '))
                break;
            ++i;
        }
        // The column is measured in screen columns of the text before the cell, so wide characters
        // earlier on the line shift it.
        out.append({columns(QStringView(line).left(start)), line.mid(start, i - start)});
    }
    return out;
}

bool isRule(const QString &line)
{
    // Exactly two blanks, then twenty or more hyphens, and nothing after; compiled once.
    static const QRegularExpression rule(QStringLiteral("^  -{20,}$"));
    return rule.match(line).hasMatch();
}

const QString blanks8 = QString(8, u' ');

// The thirteen sections of the introduction with the number of lines under
// each heading.
struct Section
{
    const char *heading;
    int bodyLines;
};

// Headings must match exactly, including the trailing blank after the second one. The body counts
// add up to 243; with 13 headings and the opening line that makes the 257 lines lineCounts
// expects.
const Section sections[] = {
    {"    一、考试介绍", 3},
    {"    二、等级设置 ", 90},
    {"    三、考试科目", 29},
    {"    四、考试教材", 28},
    {"    五、考试时间", 4},
    {"    六、考试报名", 7},
    {"    七、成绩证书", 34},
    {"    八、证书说明", 9},
    {"    九、课程衔接", 6},
    {"    十、考试方案", 14},
    {"    十一、考试平台编辑上机考试硬件要求", 3},
    {"    十二、其他问题", 2},
    {"    十三、考试问答", 14},
};

// Index (0-based) of the heading line of section n (1 to 13).
int headingIndex(int n)
{
    // Each earlier section adds its heading plus its body. Example: n = 3 gives 1 + (1 + 3) + (1 +
    // 90) = 96.
    int index = 1; // after the opening line
    for (int i = 0; i < n - 1; ++i)
        index += 1 + sections[i].bodyLines;
    return index;
}

QStringList sectionBody(const QStringList &text, int n)
{
    // The body starts just after the heading and runs for the section's listed count.
    return text.mid(headingIndex(n) + 1, sections[n - 1].bodyLines);
}

// The levels-and-subjects table of section 二.
struct LevelRow
{
    const char *level;
    const char *name;
    const char *code;
    const char *time;
    const char *form;
};

// An empty level marks a further row of the same group; the shared base subject has neither time
// nor form, so its row has two cells.
const LevelRow levelRows[] = {
    {"一级", "计算机基础及WPS Office应用", "14", "90分钟", "无纸化"},
    {"", "计算机基础及MS Office应用", "15", "90分钟", "无纸化"},
    {"", "计算机基础及Photoshop应用", "16", "90分钟", "无纸化"},
    {"二级", "公共基础知识", "01", "", ""},
    {"", "C语言程序设计", "24", "120分钟", "无纸化"},
    {"", "VB语言程序设计", "26", "120分钟", "无纸化"},
    {"", "VFP数据库程序设计", "27", "120分钟", "无纸化"},
    {"", "Java语言程序设计", "28", "120分钟", "无纸化"},
    {"", "Access数据库程序设计", "29", "120分钟", "无纸化"},
    {"", "C++语言程序设计", "61", "120分钟", "无纸化"},
    {"", "MySQL数据库程序设计", "63", "120分钟", "无纸化"},
    {"", "Web程序设计", "64", "120分钟", "无纸化"},
    {"", "MS Office高级应用", "65", "120分钟", "无纸化"},
    {"三级", "网络技术", "35", "120分钟", "无纸化"},
    {"", "数据库技术", "36", "120分钟", "无纸化"},
    {"", "软件测试技术", "37", "120分钟", "无纸化"},
    {"", "信息安全技术", "38", "120分钟", "无纸化"},
    {"", "嵌入式系统开发技术", "39", "120分钟", "无纸化"},
    {"四级", "网络工程师", "41", "90分钟", "无纸化"},
    {"", "数据库工程师", "42", "90分钟", "无纸化"},
    {"", "软件测试工程师", "43", "90分钟", "无纸化"},
    {"", "信息安全工程师", "44", "90分钟", "无纸化"},
    {"", "嵌入式系统开发工程师", "45", "90分钟", "无纸化"},
};

const QString levelsTitle = QStringLiteral("  全国计算机等级考试级别/科目设置如下（2013年）：");
const QString levelsHeader =
    QStringLiteral("  级别          科目名称             科目代码  考试时间   考试方式 ");
// Two blanks and 65 hyphens make 67 columns; isRule accepts it.
const QString rule67 = QStringLiteral("  ") + QString(65, u'-');

int levelsTitleIndex(const QStringList &text)
{
    // Returns -1 when the title line is missing.
    return text.indexOf(levelsTitle);
}

// The four lines of the introduction that are fixed word for word.
const QString formLine = QStringLiteral(" 考试形式：完全采取上机考试形式，各科上机考试时间均为90分钟。");
const QString ratioLine = QStringLiteral(
    " 一级MS-Office/WPS Office的分值比例：1.单项选择20题，20%；②Windows 7基本操作5题，10%；3文字排版，25%；"
    "4.电子表格，20%，5.演示文稿，15%，6.因特网的简单应用及电子邮件收发，10%");
const QString softwareLine = QStringLiteral("  一级MS Office        Microsoft Office 2010 ");
const QString allLevelsLine = QStringLiteral(
    "   一级、二级、三级、四级均为无纸化考试，一级、四级考试时间为90分钟，二级、三级考试时间为120分钟。");

// The texts of the row cells that stand under the header cell `title`.
QSet<QString> columnUnder(const QString &header, const QString &title, const QStringList &rows)
{
    QSet<QString> out;
    for (const Cell &h : cells(header)) {
        // Header cells with other text are skipped, so a title that is absent from the header
        // yields an empty set.
        if (h.text != title)
            continue;
        for (const QString &row : rows) {
            for (const Cell &c : cells(row)) {
                // A row cell counts only when it lies completely inside the header cell's span.
                // Example: a header cell at column 40 spanning 8 columns accepts a 2-column code
                // at column 42.
                if (c.column >= h.column && c.column + columns(c.text) <= h.column + columns(h.text))
                    out.insert(c.text);
            }
        }
    }
    return out;
}

// Rows of a ruled table: the lines between rules that are not rules.
QStringList rowsBetween(const QStringList &body, int from, int to)
{
    QStringList rows;
    // The range is half-open: from is included and to is not.
    for (int i = from; i < to; ++i)
        if (!isRule(body.at(i)))
            rows << body.at(i);
    return rows;
}

QList<int> ruleIndexes(const QStringList &body)
{
    QList<int> out;
    for (int i = 0; i < body.size(); ++i)
        if (isRule(body.at(i)))
            out << i;
    return out;
}

const QString syllabusHeadingIndent = QString(28, u' ');

} // namespace

class TestReadingTexts : public QObject
{
    Q_OBJECT

private slots:
    void lineCounts();
    void linesAreSingleLinesOfValidText();
    void introductionLengthWithCrLf();
    void openingLine();
    void headings_data();
    void headings();
    void onlyTheThirteenHeadingsLookLikeHeadings();
    void emptyLinesOfTheIntroduction();
    void bodyLineIndentation();
    void levelsTableFrame();
    void levelsTableRows_data();
    void levelsTableRows();
    void quotedLines_data();
    void quotedLines();
    void levelOneLinesSitInTheLevelOnePart();
    void softwareLineSitsInARuledTable();
    void otherTablesAgreeWithTheLevelsTable();
    void tableRowsFitInsideTheirRules();

    void syllabusHeadings_data();
    void syllabusHeadings();
    void syllabusEmptyLines();
    void syllabusRequirements();
    void syllabusContentAreas_data();
    void syllabusContentAreas();
    void syllabusExaminationFormat_data();
    void syllabusExaminationFormat();
};

// Changing a body count in sections without changing the text, or the reverse, breaks this check
// together with headings.
void TestReadingTexts::lineCounts()
{
    QCOMPARE(introductionLines().size(), std::size_t(257));
    QCOMPARE(syllabusLines().size(), std::size_t(67));
}

void TestReadingTexts::linesAreSingleLinesOfValidText()
{
    QStringEncoder gbk("GBK");
    // Runs the same checks over both texts.
    for (auto lines : {introductionLines(), syllabusLines()}) {
        for (const char *raw : lines) {
            const QByteArray bytes(raw);
            const QString line = QString::fromUtf8(bytes);
            // Re-encoding must give back the same bytes, which rules out invalid sequences that
            // decoding would replace.
            QCOMPARE(line.toUtf8(), bytes); // valid UTF-8
            QVERIFY2(!line.contains(u'\r') && !line.contains(u'\n') && !line.contains(u'\t'), raw);
            // The GBK check is skipped when the platform offers no GBK codec.
            if (gbk.isValid()) {
                const QByteArray encoded = gbk.encode(line);
                // Besides requiring no encoding error, a non-empty line must encode to non-empty
                // bytes, and an empty line to empty bytes.
                QVERIFY2(!gbk.hasError() && !encoded.isEmpty() == !line.isEmpty(), raw); // shown in a GBK font
            }
        }
    }
}

void TestReadingTexts::introductionLengthWithCrLf()
{
    const QString joined = introduction().join(QStringLiteral("\r\n"));
    // 256 separators add 512 units to the total length of the lines.
    QCOMPARE(joined.size(), 18259);
    // The join adds no trailing break, so this fails only if the last line is empty.
    QVERIFY(!joined.endsWith(QStringLiteral("\r\n")));
}

void TestReadingTexts::openingLine()
{
    const QString opening = introduction().first();
    QCOMPARE(leadingBlanks(opening), 4);
    QVERIFY(opening.endsWith(u'。'));
    // one sentence: the full stop at the end is the only sentence end
    QCOMPARE(opening.count(u'。'), 1);
    QVERIFY(!opening.contains(u'！') && !opening.contains(u'？'));
    QVERIFY(opening.contains(QStringLiteral("全国计算机等级考试")));
}

void TestReadingTexts::headings_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("bodyLines");
    // Rows are numbered 1 to 13, matching headingIndex.
    int n = 0;
    for (const Section &s : sections) {
        ++n;
        QTest::addRow("%d", n) << n << QString::fromUtf8(s.heading) << s.bodyLines;
    }
}

void TestReadingTexts::headings()
{
    QFETCH(int, number);
    QFETCH(QString, heading);
    QFETCH(int, bodyLines);
    const QStringList text = introduction();
    const int index = headingIndex(number);
    QVERIFY(index < text.size());
    QCOMPARE(text.at(index), heading);
    // the next heading (or the end of the text) follows the body lines
    const int next = index + 1 + bodyLines;
    if (number < 13)
        QCOMPARE(text.at(next), QString::fromUtf8(sections[number].heading));
    else
        QCOMPARE(next, text.size());
}

void TestReadingTexts::onlyTheThirteenHeadingsLookLikeHeadings()
{
    // Any number of leading blanks, then Chinese numerals and the enumeration comma, so "十一、"
    // matches as well.
    static const QRegularExpression headingLike(QStringLiteral("^ *[一二三四五六七八九十]+、"));
    const QStringList text = introduction();
    QSet<int> expected;
    for (int n = 1; n <= 13; ++n)
        expected.insert(headingIndex(n));
    for (int i = 0; i < text.size(); ++i) {
        if (headingLike.match(text.at(i)).hasMatch())
            QVERIFY2(expected.contains(i), qPrintable(text.at(i)));
    }
}

void TestReadingTexts::emptyLinesOfTheIntroduction()
{
    // the last body lines of 六 and 十 are empty, and no other line is
    const QStringList text = introduction();
    // headingIndex(n) - 1 is the last body line of section n - 1.
    const QSet<int> expected{headingIndex(7) - 1, headingIndex(11) - 1};
    for (int i = 0; i < text.size(); ++i)
        QCOMPARE(text.at(i).isEmpty(), expected.contains(i));
}

void TestReadingTexts::bodyLineIndentation()
{
    // body lines begin with at most four blanks; only table rows without a
    // level name begin with eight
    const QStringList text = introduction();
    // Only body lines are checked; headings and the opening line are not.
    for (int n = 1; n <= 13; ++n) {
        for (const QString &line : sectionBody(text, n)) {
            const int blanks = leadingBlanks(line);
            QVERIFY2(blanks <= 4 || blanks == 8, qPrintable(line));
        }
    }
}

void TestReadingTexts::levelsTableFrame()
{
    const QStringList text = introduction();
    const int title = levelsTitleIndex(text);
    QVERIFY(title > headingIndex(2));
    QVERIFY(title < headingIndex(3));
    QCOMPARE(columns(rule67), 67);
    QCOMPARE(text.at(title + 1), rule67);
    QCOMPARE(text.at(title + 2), levelsHeader);
    QCOMPARE(text.at(title + 3), rule67);
    // four level groups of 3, 10, 5 and 5 rows, each closed by a rule
    int index = title + 4;
    // The 3, 10, 5 and 5 rows add up to the 23 entries of levelRows.
    for (int rows : {3, 10, 5, 5}) {
        for (int r = 0; r < rows; ++r)
            QVERIFY2(!isRule(text.at(index + r)), qPrintable(text.at(index + r)));
        index += rows;
        QCOMPARE(text.at(index), rule67);
        ++index;
    }
}

void TestReadingTexts::levelsTableRows_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("form");
    // Trace: the first row sits at title + 4. A later row with a level name first skips the
    // group's closing rule, so the first level-two row lands at 8, after the three rows at 4 to 6
    // and the rule at 7.
    int offset = 3; // after title, rule, header; each group adds its closing rule
    for (const LevelRow &row : levelRows) {
        if (*row.level && offset > 3)
            ++offset; // the rule closing the previous group
        ++offset;
        // Rows are named by subject code, which is unique within the table.
        QTest::addRow("%s", row.code) << offset << QString::fromUtf8(row.level) << QString::fromUtf8(row.name)
                                      << QString::fromUtf8(row.code) << QString::fromUtf8(row.time)
                                      << QString::fromUtf8(row.form);
    }
}

void TestReadingTexts::levelsTableRows()
{
    QFETCH(int, offset);
    QFETCH(QString, level);
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, time);
    QFETCH(QString, form);
    const QStringList text = introduction();
    const int title = levelsTitleIndex(text);
    QVERIFY(title >= 0);
    const QString line = text.at(title + offset);

    const QList<Cell> head = cells(levelsHeader);
    QCOMPARE(head.size(), 5);
    auto under = [&](const Cell &cell, int h) {
        return cell.column >= head.at(h).column
               && cell.column + columns(cell.text) <= head.at(h).column + columns(head.at(h).text);
    };

    QList<Cell> row = cells(line);
    // Continuation rows start with exactly eight blanks and then text, so the name sits at column
    // 8 without a level cell.
    if (level.isEmpty()) {
        QVERIFY2(line.startsWith(blanks8) && line.at(8) != u' ', qPrintable(line));
    } else {
        QVERIFY(!row.isEmpty());
        QCOMPARE(row.first().text, level);
        // A level name must start at the header's first column, after which it is dropped so both
        // row kinds line up from the subject name onward.
        QCOMPARE(row.first().column, head.at(0).column);
        row.removeFirst();
    }
    const int expectedCells = time.isEmpty() ? 2 : 4;
    QCOMPARE(row.size(), expectedCells);
    // the subject name starts after the level column and ends before the code column
    QCOMPARE(row.at(0).text, name);
    QCOMPARE(row.at(0).column, 8);
    // Strictly before: the name may not reach the code column.
    QVERIFY(row.at(0).column + columns(name) < head.at(2).column);
    QCOMPARE(row.at(1).text, code);
    QVERIFY2(under(row.at(1), 2), qPrintable(line));
    if (!time.isEmpty()) {
        QCOMPARE(row.at(2).text, time);
        QVERIFY2(under(row.at(2), 3), qPrintable(line));
        QCOMPARE(row.at(3).text, form);
        QVERIFY2(under(row.at(3), 4), qPrintable(line));
    }
    QVERIFY(columns(line) <= columns(rule67));
}

void TestReadingTexts::quotedLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("allowedSections");
    QTest::newRow("form") << formLine << QList<int>{2};
    QTest::newRow("score ratio") << ratioLine << QList<int>{2};
    QTest::newRow("software") << softwareLine << QList<int>{2};
    QTest::newRow("all levels") << allLevelsLine << QList<int>{2, 10};
}

void TestReadingTexts::quotedLines()
{
    QFETCH(QString, line);
    QFETCH(QList<int>, allowedSections);
    const QStringList text = introduction();
    // Each fixed line must occur exactly once.
    QCOMPARE(text.count(line), 1);
    const int index = text.indexOf(line);
    bool placed = false;
    for (int n : allowedSections)
        placed = placed || (index > headingIndex(n) && index <= headingIndex(n) + sections[n - 1].bodyLines);
    QVERIFY2(placed, qPrintable(line));
}

void TestReadingTexts::levelOneLinesSitInTheLevelOnePart()
{
    // section 二 treats the levels in turn after the table; the form, score
    // and software lines belong to level one
    const QStringList body = sectionBody(introduction(), 2);
    // -1 stays when no line starts this way, and the comparisons below then fail; when several
    // lines match, the last one wins.
    int levelOne = -1;
    int levelTwo = -1;
    for (int i = 0; i < body.size(); ++i) {
        if (body.at(i).startsWith(QStringLiteral("  一级：")))
            levelOne = i;
        if (body.at(i).startsWith(QStringLiteral("  二级：")))
            levelTwo = i;
    }
    QVERIFY(levelOne > body.indexOf(levelsTitle));
    QVERIFY(levelTwo > levelOne);
    for (const QString &line : {formLine, ratioLine, softwareLine}) {
        const int i = body.indexOf(line);
        QVERIFY2(i > levelOne && i < levelTwo, qPrintable(line));
    }
}

void TestReadingTexts::softwareLineSitsInARuledTable()
{
    // the software line is a row of a two-column table: rule, header, rule,
    // rows, rule; its second column starts under the header's second column
    const QStringList body = sectionBody(introduction(), 2);
    const int row = body.indexOf(softwareLine);
    // Leaves room for the rule, header and rule above the first row.
    QVERIFY(row > 3);
    int top = row - 1;
    // Walks up to the rule under the header, then checks for the rule two lines above it that
    // closes the header.
    while (top > 0 && !isRule(body.at(top)))
        --top;
    QVERIFY(isRule(body.at(top)));
    QVERIFY(isRule(body.at(top - 2)));
    const QList<Cell> header = cells(body.at(top - 1));
    QCOMPARE(header.size(), 2);
    int bottom = row + 1;
    while (bottom < body.size() && !isRule(body.at(bottom)))
        ++bottom;
    QVERIFY(bottom < body.size());
    // Every row between the two rules has exactly two cells aligned with the header cells.
    for (int i = top + 1; i < bottom; ++i) {
        const QList<Cell> c = cells(body.at(i));
        QCOMPARE(c.size(), 2);
        QCOMPARE(c.at(0).column, header.at(0).column);
        QCOMPARE(c.at(1).column, header.at(1).column);
    }
    QCOMPARE(cells(softwareLine).at(1).text, QStringLiteral("Microsoft Office 2010"));
}

void TestReadingTexts::otherTablesAgreeWithTheLevelsTable()
{
    const QStringList text = introduction();
    QSet<QString> allCodes;
    for (const LevelRow &row : levelRows)
        allCodes.insert(QString::fromUtf8(row.code));
    QSet<QString> subjectCodes = allCodes;
    // The subjects and certificates tables leave out the shared base code, while the textbook
    // table includes it.
    subjectCodes.remove(QStringLiteral("01")); // examined inside every level-two subject

    // 三: rule, header, rule, then 22 subjects in four groups each closed by a rule
    const QStringList subjects = sectionBody(text, 3);
    // Rules at 0 and 2 frame the header; the groups then run 3–5, 7–15, 17–21 and 23–27, giving 3
    // + 9 + 5 + 5 = 22 rows.
    QCOMPARE(ruleIndexes(subjects), (QList<int>{0, 2, 6, 16, 22, 28}));
    const QStringList subjectRows = rowsBetween(subjects, 3, subjects.size());
    QCOMPARE(subjectRows.size(), 22);
    QCOMPARE(columnUnder(subjects.at(1), QStringLiteral("科目代码"), subjectRows), subjectCodes);

    // 四: rule, header, rule, 23 textbook rows, rule, closing line
    const QStringList books = sectionBody(text, 4);
    // Rows 3 to 25 are the 23 textbooks; the line after the rule at 26 closes the section.
    QCOMPARE(ruleIndexes(books), (QList<int>{0, 2, 26}));
    const QStringList bookRows = rowsBetween(books, 3, 26);
    QCOMPARE(bookRows.size(), 23);
    QCOMPARE(columnUnder(books.at(1), QStringLiteral("代码"), bookRows), allCodes);
    QVERIFY(!isRule(books.last()) && books.last().contains(QStringLiteral("2013")));

    // 七: the certificate table closes the section, one row per subject
    const QStringList certificates = sectionBody(text, 7);
    const QList<int> rules = ruleIndexes(certificates);
    QCOMPARE(rules.size(), 6);
    QCOMPARE(rules.last(), certificates.size() - 1);
    // Rows are taken from after the second rule to the end of the section, with rules left out;
    // the header sits right after the first rule.
    const QStringList certificateRows = rowsBetween(certificates, rules.at(1) + 1, certificates.size());
    QCOMPARE(certificateRows.size(), 22);
    QCOMPARE(columnUnder(certificates.at(rules.at(0) + 1), QStringLiteral("科目代码"), certificateRows),
             subjectCodes);
}

void TestReadingTexts::tableRowsFitInsideTheirRules()
{
    // a table opens with rule, header, rule and runs over rows of two or more
    // cells and further rules of the same width; nothing in it is wider than
    // its rules, and it closes with a rule
    const QStringList text = introduction();
    int tables = 0;
    for (int i = 0; i + 2 < text.size(); ++i) {
        // A table starts where a rule repeats two lines later with the header between; a rule of a
        // different width does not continue it.
        if (!isRule(text.at(i)) || text.at(i + 2) != text.at(i))
            continue;
        const QString rule = text.at(i);
        int end = i + 2;
        // The scan moves on through rows of two or more cells and copies of the rule; end keeps
        // the last rule seen, so rows after it are not counted.
        for (int j = i + 3; j < text.size() && (text.at(j) == rule || cells(text.at(j)).size() >= 2); ++j) {
            if (text.at(j) == rule)
                end = j;
        }
        // Requires at least one row between the header's lower rule and the closing rule.
        QVERIFY2(end > i + 3, qPrintable(text.at(i + 1)));
        for (int j = i + 1; j < end; ++j)
            QVERIFY2(columns(text.at(j)) <= columns(rule), qPrintable(text.at(j)));
        ++tables;
        // Jumps past the table so that its inner rules are not taken as new table starts.
        i = end;
    }
    // levels, two software tables, subjects, textbooks, certificates
    QCOMPARE(tables, 6);
}

void TestReadingTexts::syllabusHeadings_data()
{
    QTest::addColumn<int>("lineNumber");
    QTest::addColumn<QString>("title");
    QTest::newRow("basic requirements") << 1 << QStringLiteral("基本要求");
    QTest::newRow("content") << 10 << QStringLiteral("考试内容");
    QTest::newRow("format") << 57 << QStringLiteral("考试方式");
}

void TestReadingTexts::syllabusHeadings()
{
    QFETCH(int, lineNumber);
    QFETCH(QString, title);
    // Line numbers in the data are 1-based.
    QCOMPARE(syllabus().at(lineNumber - 1), syllabusHeadingIndent + title);
}

void TestReadingTexts::syllabusEmptyLines()
{
    const QStringList text = syllabus();
    for (int i = 0; i < text.size(); ++i)
        QCOMPARE(text.at(i).isEmpty(), i + 1 == 9 || i + 1 == 56);
}

void TestReadingTexts::syllabusRequirements()
{
    const QStringList text = syllabus();
    QCOMPARE(text.at(1), QStringLiteral("    1.具有使用微型计算机的基础知识（包括计算机病毒的防治常识）"));
    for (int n = 1; n <= 7; ++n) {
        const QString line = text.at(n);
        const QString prefix = QStringLiteral("    %1.").arg(n);
        // Each requirement has text starting right after the number, with more than four
        // characters.
        QVERIFY2(line.startsWith(prefix) && line.size() > prefix.size() + 4 && line.at(prefix.size()) != u' ',
                 qPrintable(line));
    }
    // the seventh covers networks, the browser and the mail program
    QVERIFY(text.at(7).contains(QStringLiteral("网络")));
    QVERIFY(text.at(7).contains(QStringLiteral("浏览器")));
    QVERIFY(text.at(7).contains(QStringLiteral("Outlook")));
}

void TestReadingTexts::syllabusContentAreas_data()
{
    QTest::addColumn<int>("lineNumber");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("subItemsAfterFourth");
    QTest::newRow("一") << 11 << QStringLiteral("一、计算机基础知识") << 6 << 0;
    QTest::newRow("二") << 18 << QStringLiteral("二、操作系统的功能和使用") << 4 << 6;
    QTest::newRow("三") << 29 << QStringLiteral("三、文字处理软件的功能和使用") << 6 << 0;
    QTest::newRow("四") << 36 << QStringLiteral("四、电子表格软件的功能和使用") << 8 << 0;
    QTest::newRow("五") << 45 << QStringLiteral("五、PowerPoint的功能和使用") << 7 << 0;
    QTest::newRow("六") << 53 << QStringLiteral("六、因特网（Internet）的初步知识和应用") << 2 << 0;
}

void TestReadingTexts::syllabusContentAreas()
{
    QFETCH(int, lineNumber);
    QFETCH(QString, heading);
    QFETCH(int, items);
    QFETCH(int, subItemsAfterFourth);
    const QStringList text = syllabus();
    // Trace for the second area: the heading at index 17, items 1–4 at 18–21, sub-items 1–6 at
    // 22–27, and the third heading at index 28.
    int i = lineNumber - 1;
    QCOMPARE(text.at(i), heading);
    ++i;
    for (int n = 1; n <= items; ++n, ++i) {
        const QString prefix = QStringLiteral("    %1.").arg(n);
        QVERIFY2(text.at(i).startsWith(prefix) && text.at(i).at(prefix.size()) != u' ', qPrintable(text.at(i)));
        if (n == 4) {
            for (int s = 1; s <= subItemsAfterFourth; ++s) {
                ++i;
                const QString sub = QStringLiteral("      （%1）").arg(s);
                QVERIFY2(text.at(i).startsWith(sub) && text.at(i).size() > sub.size(), qPrintable(text.at(i)));
            }
        }
    }
    // the next area heading, or the empty line before 考试方式, follows
    const QString next = text.at(i);
    QVERIFY2(next.isEmpty() || (!next.startsWith(u' ') && next.at(1) == u'、'), qPrintable(next));
}

void TestReadingTexts::syllabusExaminationFormat_data()
{
    QTest::addColumn<int>("lineNumber");
    QTest::addColumn<QString>("line");
    const char *const lines[] = {
        "    1.采用无纸化考试，上机操作。考试时间为90分钟。",
        "    2.软件环境：Windows 7操作系统；Microsoft Office 2010办公软件。",
        "    3.在指定时间内，完成下列各项操作：",
        "      （1）选择题（计算机基础知识和网络的基本知识）（20分）。",
        "      （2）Windows操作系统的使用。（10分）",
        "      （3）汉字录入能力测试。（录入150个汉字，限时10分钟）（10分）",
        "      （4）Word操作。（25分）",
        "      （5）Excel操作。（15分）",
        "      （6）PowerPoint操作。（10分）",
        "      （7）浏览器（IE）的简单使用和电子邮件收发。（10分）",
    };
    int number = 58;
    for (const char *line : lines) {
        QTest::addRow("line %d", number) << number << QString::fromUtf8(line);
        ++number;
    }
}

void TestReadingTexts::syllabusExaminationFormat()
{
    QFETCH(int, lineNumber);
    QFETCH(QString, line);
    QCOMPARE(syllabus().at(lineNumber - 1), line);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestReadingTexts)
#include "test_reading_texts.moc"
