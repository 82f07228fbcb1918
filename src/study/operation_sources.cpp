/*
 * Answers which source material and sample picture belong to an operation set, identified by its
 * module caption, section caption and set-entry text, all compared exactly. findOperationSource
 * picks, by chained comparisons, the Word text, the picture, a built-in spreadsheet table, or
 * nothing. findSampleWindow scans a fixed table for a picture window number that showPictureWindow
 * accepts. wordSourceText and sourceCells turn the stored UTF-8 and Latin-1 data into the QStrings
 * the windows display.
 */
#include "study/operation_sources.h"


namespace {

// Each paragraph begins with three blanks, which the joined text keeps as its indent.
constexpr const char *wordParagraphs[] = {
    "   中文WORD是基于WINDOWS的文字和表格处理软件，是OFFICE套装软件的成员之一。它充分利用WINDOWS图形界面的优势，"
    "是一具有丰富的文字处理功能；图、文、表格并茂；提供菜单和图标的操作方式、易学易用的字处理软件。",
    "   目前，WORD软件已成为受广大用户选用的字表处理软件之一，OFFICE套装软件已经历了97版、2000版、XP版、2003版、"
    "2007版五个阶段、目前最常用的是2003版和2007版，每个版本的基本操作都是一样的。",
    "   WORD的主要内容包括概述、编辑排版、表格制作、文档艺术化、文档打印等内容",
};

// These must stay equal to the module literals in sampleRows and to the captions chapter study
// sends, or nothing matches.
const QString word = QStringLiteral("Word 2010的使用");
const QString excel = QStringLiteral("Excel 2010的使用");

struct SampleRow {
    const char *module;
    const char *section;
    const char *entry;
    int window;
};

// Searched top to bottom for the first row matching all three strings; the formatting section's
// only entry is spelled differently from the numbered entries.
constexpr SampleRow sampleRows[] = {
    {"Word 2010的使用", "Word的排版技术", "第一套", 38},
    {"Word 2010的使用", "Word的排版技术", "第二套", 39},
    {"Word 2010的使用", "Word的排版技术", "第三套", 40},
    {"Word 2010的使用", "Word表格的制作", "第一套", 41},
    {"Word 2010的使用", "Word表格的制作", "第二套", 42},
    {"Word 2010的使用", "Word表格的制作", "第三套", 43},
    {"Word 2010的使用", "Word的图文混排功能", "第一套", 44},
    {"Word 2010的使用", "Word的图文混排功能", "第二套", 45},
    {"Word 2010的使用", "Word的图文混排功能", "第三套", 46},
    {"Excel 2010的使用", "基本操作", "第一套", 47},
    {"Excel 2010的使用", "基本操作", "第二套", 48},
    {"Excel 2010的使用", "基本操作", "第三套", 49},
    {"Excel 2010的使用", "格式化工作表", "共一套", 50},
    {"Excel 2010的使用", "公式与函数", "第一套", 51},
    {"Excel 2010的使用", "公式与函数", "第二套", 52},
    {"Excel 2010的使用", "公式与函数", "第三套", 53},
    {"Excel 2010的使用", "图表", "第一套", 54},
    {"Excel 2010的使用", "图表", "第二套", 55},
    {"Excel 2010的使用", "工作表中的数据库操作", "第一套", 56},
    {"Excel 2010的使用", "工作表中的数据库操作", "第二套", 57},
};

OperationSource tableSource(const SourceTable &table)
{
    return {OperationSource::Table, &table};
}

} // namespace

QString wordSourceText()
{
    QString text;
    // A line feed goes between paragraphs only, so the text has no trailing line feed; three
    // paragraphs give two separators.
    for (const char *paragraph : wordParagraphs) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QString::fromUtf8(paragraph);
    }
    return text;
}

QList<SourceCell> sourceCells(const SourceTable &table)
{
    QList<SourceCell> cells;
    // Reserves room for every cell at once; order follows the table, column by column.
    cells.reserve(qsizetype(table.cells.size()));
    for (const SourceTableCell &cell : table.cells)
        cells.append({QString::fromLatin1(cell.address), QString::fromUtf8(cell.text)});
    return cells;
}

OperationSource findOperationSource(const QString &module, const QString &section, const QString &entry)
{
    // Converts the literal on each call; equality is exact, so a trailing blank in a caption
    // defeats the match.
    const auto is = [](const QString &text, const char *value) { return text == QString::fromUtf8(value); };
    // For Word, every entry of the typesetting section gets the text; the table section gets the
    // picture only for its second set. Any other Word pair, such as the table section's first set,
    // returns None.
    if (module == word) {
        if (is(section, "Word的排版技术"))
            return {OperationSource::WordText, nullptr};
        if (is(section, "Word表格的制作") && is(entry, "第二套"))
            return {OperationSource::Picture, nullptr};
        if (is(section, "Word的图文混排功能") && is(entry, "第三套"))
            return {OperationSource::WordText, nullptr};
        return {};
    }
    // Modules other than the two compared here have no source.
    if (module != excel)
        return {};
    // Only the second and third basic sets use the wage table; the first set misses every later
    // test and ends as None.
    if (is(section, "基本操作") && (is(entry, "第二套") || is(entry, "第三套")))
        return tableSource(wageTable());
    // Every entry of these three sections shares the wage table.
    if (is(section, "格式化工作表") || is(section, "工作表的打印和超链接") || is(section, "保护数据"))
        return tableSource(wageTable());
    // An entry with no matching branch here falls through the later section tests and ends as
    // None.
    if (is(section, "公式与函数")) {
        if (is(entry, "第一套"))
            return tableSource(applianceSalesTable());
        if (is(entry, "第二套"))
            return tableSource(passMarkTable());
        if (is(entry, "第三套"))
            return tableSource(basicPayTable());
    }
    if (is(section, "图表")) {
        if (is(entry, "第一套"))
            return tableSource(quarterSalesTable());
        if (is(entry, "第二套"))
            return tableSource(bookSalesTable());
    }
    if (is(section, "工作表中的数据库操作")) {
        if (is(entry, "第一套"))
            return tableSource(payAndBonusTable());
        if (is(entry, "第二套"))
            return tableSource(staffTable());
    }
    return {};
}

int findSampleWindow(const QString &module, const QString &section, const QString &entry)
{
    for (const SampleRow &row : sampleRows) {
        if (module == QString::fromUtf8(row.module) && section == QString::fromUtf8(row.section)
            && entry == QString::fromUtf8(row.entry))
            return row.window;
    }
    // Zero is outside the 37 to 57 range handled by showPictureWindow, so passing it on shows
    // nothing.
    return 0;
}
