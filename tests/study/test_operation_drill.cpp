// The operation drill window as a learner uses it: the set lists of the
// sections, the task list of every set, the "?" hints, "原文" through the
// office programs and "样张" with its picture windows.
#include "operation_drill_road.h"

#include "ink_bands.h"

#include "platform/office_suite.h"
#include "runtime/units.h"
#include "small_windows/form30_hint.h"
#include "study/operation_sources.h"
#include "study/operation_task_bank.h"
#include "study/picture_windows.h"

#include <QRegularExpression>
#include <QSet>
#include <QScrollBar>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <map>

namespace {
// Bank fields and row data are UTF-8 C strings, so every comparison with a caption goes through
// this conversion first; QString::fromUtf8 keeps the Chinese text intact.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// These module captions must equal Label5's caption exactly. They also serve as keys in
// expectedSource and in the sample map. captionsMatchExactly shows that a caption differing by one
// character matches nothing.
const QString w7 = QStringLiteral("计算机系统");
const QString word = QStringLiteral("Word 2010的使用");
const QString excel = QStringLiteral("Excel 2010的使用");
const QString ppt = QStringLiteral("PowerPoint 2010的使用");
const QString net = QStringLiteral("因特网基础与简单应用");

// QList::mid clamps to the list's end, so a count above six yields all six names. For example,
// sets(3) gives the first three entries, the list a section with three sets shows.
QStringList sets(int count)
{
    const QStringList all{"第一套", "第二套", "第三套", "第四套", "第五套", "第六套"};
    return all.mid(0, count);
}

// single is the one-entry list shown by sections with exactly one set. choiceOnly and withTasks
// are the two type lists Combo3 can hold.
const QStringList single{"共一套"};
const QStringList choiceOnly{"选择题"};
const QStringList withTasks{"选择题", "操作题"};

// Every task set with the section it belongs to, grouped by section in bank order.
std::vector<std::pair<QString, QString>> sectionsWithSets()
{
    // Pairs keep the order in which the bank first names them. The linear find drops repeats, so a
    // section holding three sets appears once and each section is opened once per test.
    std::vector<std::pair<QString, QString>> sections;
    for (const OperationTaskSet &set : operationTaskSets()) {
        const std::pair<QString, QString> key{s(set.module), s(set.section)};
        if (std::find(sections.begin(), sections.end(), key) == sections.end())
            sections.push_back(key);
    }
    return sections;
}

// The picture windows that are loaded, by class name.
QStringList loadedPictureWindows(TestApp &t)
{
    // Only loaded forms that cast to PictureWindow count. The names come in the order
    // forms().loaded() gives, which the sample tests compare against one or two expected names.
    QStringList names;
    for (Form *form : t.forms().loaded()) {
        if (qobject_cast<PictureWindow *>(form))
            names << QString::fromLatin1(form->metaObject()->className());
    }
    return names;
}

// The drawing rendered straight onto a white window of that size, at its own
// size from the top-left corner; what a drawing has beyond its own edges
// does not show.
QImage drawnOnWhite(const QString &drawing, QSize pictureSize, QSize windowSize)
{
    // Format_RGB32 is the format shownPixelsDiffer converts to, so comparing an unconverted grab
    // costs nothing. The clip and the target rectangle both use the picture size, never the
    // renderer's default size, so the drawing fills exactly that corner.
    QImage image(windowSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(QRect(QPoint(0, 0), pictureSize));
    QSvgRenderer(drawing).render(&painter, QRectF(QPointF(0, 0), QSizeF(pictureSize)));
    return image;
}

// How many pixels of the two differ by more than antialiasing rounds (two
// steps in a channel); a different size differs everywhere.
int shownPixelsDiffer(const QImage &a, const QImage &b)
{
    // Images of different sizes return one more than their pixel count. Every same-size comparison
    // returns at most the pixel count, so a comparison with 0 always fails. For example, 10×10
    // against 10×11 returns 101.
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    // Converting both images lets grabs in other formats compare channel by channel.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            // The boolean adds 0 or 1 per pixel. A difference of two in every channel is
            // tolerated, but three in any one channel counts. For example, (255,255,255) against
            // (253,255,255) counts nothing, while against (252,255,255) it counts one.
            differing += std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2
                         || std::abs(qBlue(p) - qBlue(q)) > 2;
        }
    }
    return differing;
}

// The source each set key opens: "word", "form37", the table's name or "".
QString expectedSource(const QString &module, const QString &section, const QString &entry)
{
    // Within Word, every set of the formatting section opens text. The table section opens Form37
    // only for its second set, and the picture section opens text only for its third set. Any
    // other Word key falls through to the empty result.
    if (module == word && section == s("Word的排版技术"))
        return QStringLiteral("word");
    if (module == word && section == s("Word表格的制作") && entry == s("第二套"))
        return QStringLiteral("form37");
    if (module == word && section == s("Word的图文混排功能") && entry == s("第三套"))
        return QStringLiteral("word");
    // An empty result means the click opens no text, no table and no Form37. Only Excel keys go on
    // to the table lookups below.
    if (module != excel)
        return {};
    // In this section only sets two and three open the wage table. The first set is not in the map
    // below either, so it yields an empty string.
    if (section == s("基本操作") && (entry == s("第二套") || entry == s("第三套")))
        return QStringLiteral("WageTable");
    if (section == s("格式化工作表") || section == s("工作表的打印和超链接") || section == s("保护数据"))
        return QStringLiteral("WageTable");
    // The map is keyed by section and set entry. Keys it lacks, such as a third 图表 set, give an
    // empty QString and so expect no table.
    const std::map<std::pair<QString, QString>, QString> tables{
        {{s("公式与函数"), s("第一套")}, QStringLiteral("ApplianceSalesTable")},
        {{s("公式与函数"), s("第二套")}, QStringLiteral("PassMarkTable")},
        {{s("公式与函数"), s("第三套")}, QStringLiteral("BasicPayTable")},
        {{s("图表"), s("第一套")}, QStringLiteral("QuarterSalesTable")},
        {{s("图表"), s("第二套")}, QStringLiteral("BookSalesTable")},
        {{s("工作表中的数据库操作"), s("第一套")}, QStringLiteral("PayAndBonusTable")},
        {{s("工作表中的数据库操作"), s("第二套")}, QStringLiteral("StaffTable")},
    };
    const auto found = tables.find({section, entry});
    return found == tables.end() ? QString() : found->second;
}

// The grids of the tables: one string per row, cells split by "|"; "*" is a
// person's name, an empty cell is not written.
const std::map<QString, QStringList> grids{
    {"WageTable",
     {"单位|姓名|基本工资|岗位津贴|生活补贴|应发工资", "信息学院|*|190|20|65", "机械学院|*|292|60|65",
      "管理学院|*|238|40|65", "信息学院|*|260|60|65"}},
    {"ApplianceSalesTable",
     {"品种|名称|型号|单价|销量|金额", "彩电|长虹|CH－II|2900|6", "|康佳|KJ－IV|2600|8", "|日立|RL－IV|3200|6",
      "冰箱|海尔|HR－I|2200|8", "|科龙|KL－II|2400|6", "|新飞|XF－III|2600|6", "空调|日江|RJ－VI|2800|4",
      "|威龙|WL－VII|2900|6", "|澳克玛|AKM－I|3200|8"}},
    {"PassMarkTable",
     {"合格分数：180", "学号|姓名|语文|数学|英语|总分|合格", "981021|*|75|74|92", "982032|*|80|68|91",
      "983023|*|62|55|52", "985034|*|85|71|95"}},
    {"BasicPayTable",
     {"日照公司基本工资情况表", "姓名|部门|职位|基本工资", "*|总办|主任|3000", "*|总办|秘书|1600",
      "*|开发部|经理|3200", "*|开发部|设计师|2600", "*|人事部|经理|3000", "*|人事部|办事员|1600",
      "*|财务部|经理|3000", "*|财务部|会计|1600", "*|市场部|经理|2800", "*|市场部|办事员|1500",
      "*|销售部|经理|2600", "*|销售部|办事员|1500", "*|客户部|办事员|1600", "*|客户部|办事员|1600", "工资总和",
      "平均工资", "最高工资", "最低工资", "工资小于2000的人数"}},
    {"QuarterSalesTable",
     {"彩虹公司一季度销售报表", "型号|单价|一月|二月|三月|销量小计|销售额", "康佳|2300|20|21|22",
      "长虹|2400|26|24|23", "日立|2600|30|28|26", "海尔|2300|28|24|26", "科龙|2600|26|28|20", "新飞|2800|24|20|24",
      "美的|3200|20|18|26", "海尔|3100|18|26|28", "威龙|2800|24|28|30", "总计"}},
    {"BookSalesTable",
     {"新华书店1999年度图书销售统计表", "|一月|二月|三月|销量小计", "ExcelXP|58|86|63", "C语言|64|45|47",
      "微机原理|97|70|46", "人工智能|76|43|73", "合计"}},
    {"PayAndBonusTable",
     {"姓名|性别|部门|职称|工资|奖金", "*|女|总办|经济师|2200|420", "*|男|技术部|工程师|2600|600",
      "*|男|生产部|工程师|2450|300", "*|男|生产部|助工|1500|300", "*|女|人事部|经济师|2200|400",
      "*|男|财务部|经济师|2300|320", "*|男|销售部|助工|1400|800", "*|男|市场部|助理经济师|1620|800",
      "*|男|行政部|助理经济师|1580|300"}},
    {"StaffTable",
     {"公司人员情况表", "序号|职工号|部门|性别|职称|学历|基本工资", "1|G001|生产部|女|高工|本科|5000",
      "2|G038|生产部|男|工程师|硕士|5500", "3|G025|研发部|男|工程师|硕士|5000", "4|G018|销售部|女|工程师|本科|5000",
      "5|G032|生产部|男|高工|本科|6000", "6|G028|销售部|女|高工|博士|7000", "7|G015|研发部|男|工程师|硕士|5000",
      "8|G035|生产部|男|工程师|本科|5000", "9|G019|销售部|女|助工|本科|4000", "10|G020|研发部|男|助工|本科|4000",
      "11|G005|生产部|男|工程师|本科|5000", "12|G009|销售部|女|工程师|博士|6000", "13|G014|销售部|男|高工|本科|7000",
      "14|G054|研发部|男|工程师|博士|5000", "15|G033|生产部|女|高工|本科|6500"}},
};

// The cells of a grid, column by column, each from the top down.
QList<SourceCell> gridCells(const QStringList &rows)
{
    // Rows are split first because the column count is the longest row's cell count; a short row
    // simply has no cells in the later columns.
    QList<QStringList> split;
    qsizetype columns = 0;
    for (const QString &row : rows) {
        split << row.split(QLatin1Char('|'));
        columns = std::max(columns, split.last().size());
    }
    QList<SourceCell> cells;
    // Cells come out column-major, so every a-cell comes before any b-cell. The address is a
    // letter counted from 'a' plus the 1-based row. For example, "信息学院|*|190|20|65" as the second
    // row gives a2 to e2 and no f2. "|康佳|…" as the third row gives no a3.
    for (qsizetype c = 0; c < columns; ++c) {
        for (qsizetype r = 0; r < split.size(); ++r) {
            if (c < split[r].size() && !split[r][c].isEmpty())
                cells.append({QChar(char16_t(u'a' + c)) + QString::number(r + 1), split[r][c]});
        }
    }
    return cells;
}

// Compares recorded cells with a grid; names stand for two or three Chinese
// characters, all different within the table.
void compareWithGrid(const QList<SourceCell> &cells, const QStringList &grid)
{
    // Sizes are checked first, so the indexed loop below never reads past either list.
    const QList<SourceCell> expected = gridCells(grid);
    QCOMPARE(cells.size(), expected.size());
    // Anchored on both ends, the pattern accepts exactly two or three characters from the CJK
    // Unified Ideographs block, so a name with a space or a digit fails.
    static const QRegularExpression name(QStringLiteral("^[\\x{4e00}-\\x{9fff}]{2,3}$"));
    QSet<QString> names;
    int nameCount = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        QCOMPARE(cells[i].address, expected[i].address);
        // A "*" cell accepts any name of that form, and the recorded name is collected. Every
        // other cell must equal the grid text character for character.
        if (expected[i].text == QStringLiteral("*")) {
            QVERIFY2(name.match(cells[i].text).hasMatch(), qPrintable(cells[i].text));
            names.insert(cells[i].text);
            ++nameCount;
        } else {
            QCOMPARE(cells[i].text, expected[i].text);
        }
    }
    // The set drops repeats, so equal sizes mean no name occurs twice. For example, four names
    // with one repeat give a set of three against a count of four.
    QCOMPARE(names.size(), nameCount);
}

// The number of tasks of each set, in bank order: the number of "?" buttons it shows.
constexpr int taskCounts[] = {4, 5, 5, 5, 3, 2, 5, 5, 5, 5, 5, 5, 4, 4, 2, 1, 3, 4, 5, 4, 4, 4,
                              4, 4, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 3, 4, 3, 5, 5, 4, 4, 5, 4, 5};

// Chooses the set entry at this row as a learner does.
void chooseSet(Form7 &tasks, int row)
{
    // Going through clickRow runs the list's click handling as a learner's click would. The check
    // confirms that the click landed on the intended row.
    clickRow(tasks.List1, row);
    QCOMPARE(tasks.List1->listIndex(), row);
}
// The learner scrolls the task list until the "?" of button k shows.
void scrollToButton(Form7 &tasks, int k)
{
    // If the button already shows, the list stays where it is. Otherwise the scroll value steps up
    // from 0 until the button becomes visible or the maximum is reached.
    QScrollBar *scroll = tasks.Label3Area->verticalScrollBar();
    if (tasks.Command1[std::size_t(k)]->isVisible())
        return;
    for (int v = 0; v <= scroll->maximum() && !tasks.Command1[std::size_t(k)]->isVisible(); ++v)
        scroll->setValue(v);
}
} // namespace

// Each test builds its own TestApp, so forms, office records and asked messages never carry from
// one test to the next. Data-driven tests pair a _data slot that fills rows with a slot that
// fetches them.
class TestOperationDrill : public QObject {
    Q_OBJECT
private slots:
    // Columns are the module index, the section index, the set entries expected in List1 and the
    // types expected in Combo3. Sections with an empty entry list show no sets. In module 5 only
    // section 6 has two sets; the others have one.
    void setListsPerSection_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("types");
        for (int section = 0; section < 4; ++section)
            QTest::addRow("0/%d", section) << 0 << section << QStringList{} << choiceOnly;
        for (int section = 0; section < 3; ++section)
            QTest::addRow("2/%d", section) << 2 << section << QStringList{} << choiceOnly;
        QTest::newRow("Windows 7操作系统") << 2 << 3 << sets(6) << withTasks;
        QTest::newRow("Word 2010基础") << 3 << 0 << single << withTasks;
        QTest::newRow("Word的基本操作") << 3 << 1 << single << withTasks;
        QTest::newRow("Word的排版技术") << 3 << 2 << sets(3) << withTasks;
        QTest::newRow("Word表格的制作") << 3 << 3 << sets(3) << withTasks;
        QTest::newRow("Word的图文混排功能") << 3 << 4 << sets(3) << withTasks;
        QTest::newRow("Excel 2010概述") << 4 << 0 << sets(1) << withTasks;
        QTest::newRow("基本操作") << 4 << 1 << sets(3) << withTasks;
        QTest::newRow("格式化工作表") << 4 << 2 << single << withTasks;
        QTest::newRow("公式与函数") << 4 << 3 << sets(3) << withTasks;
        QTest::newRow("图表") << 4 << 4 << sets(2) << withTasks;
        QTest::newRow("工作表中的数据库操作") << 4 << 5 << sets(2) << withTasks;
        QTest::newRow("工作表的打印和超链接") << 4 << 6 << single << withTasks;
        QTest::newRow("保护数据") << 4 << 7 << single << withTasks;
        for (int section = 0; section < 8; ++section)
            QTest::addRow("5/%d", section) << 5 << section << (section == 6 ? sets(2) : single) << withTasks;
        QTest::newRow("计算机网络基本概念") << 6 << 0 << QStringList{} << choiceOnly;
        QTest::newRow("因特网基础") << 6 << 1 << QStringList{} << withTasks;
        QTest::newRow("使用简单的因特网应用") << 6 << 2 << sets(4) << withTasks;
    }
    // The section is reached through chapter study and chooseSection alone. Right after that, no
    // entry is selected, Label5 and Label4 still hold their captions "Label5" and "Label4", and
    // the task label is empty.
    void setListsPerSection()
    {
        QFETCH(int, module);
        QFETCH(int, section);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, types);
        TestApp t;
        Form2 &study = openChapterStudy(t);
        chooseSection(study, module, section);
        Form7 &tasks = t.forms().get<Form7>();
        QCOMPARE(itemsOf(tasks.List1), entries);
        QCOMPARE(tasks.List1->listIndex(), -1);
        QCOMPARE(itemsOf(tasks.Combo3), types);
        QCOMPARE(tasks.Label5->caption(), QStringLiteral("Label5"));
        QCOMPARE(tasks.Label4->caption(), QStringLiteral("Label4"));
        QCOMPARE(tasks.Label3->caption(), QString());
    }

    // The road of every set: from chapter study into the section's drill, the
    // set chosen, its task list read and every "?" pressed.
    void everySetShowsItsTasksAndHints()
    {
        // all is kept so that a set's position in the bank can index taskCounts. The length check
        // guards that indexing.
        const auto all = operationTaskSets();
        QCOMPARE(int(all.size()), int(std::size(taskCounts)));
        int checked = 0;
        // Each section gets a fresh TestApp and drill window, so the only state shared across sets
        // is within one section.
        for (const auto &[module, section] : sectionsWithSets()) {
            TestApp t;
            Form7 *tasks = openOperationDrill(t, module, section);
            QVERIFY2(tasks, qPrintable(section));
            QVERIFY(tasks->isVisible());
            // Opening the drill hides the chapter study window, Form2, instead of leaving both on
            // screen.
            QVERIFY(!t.forms().get<Form2>().isVisible());
            QCOMPARE(tasks->Label5->caption(), module);
            QCOMPARE(tasks->Label4->caption(), section);
            QCOMPARE(tasks->Combo3->text(), QStringLiteral("操作题"));
            // Unlike choosing a section alone, the drill road selects the first entry and the 操作题
            // type.
            QCOMPARE(tasks->List1->listIndex(), 0);
            for (const OperationTaskSet &set : operationTaskSets()) {
                if (s(set.module) != module || s(set.section) != section)
                    continue;
                // Sets with a negative setIndex match any entry, so they are chosen at row 0.
                const int row = std::max(set.setIndex, 0);
                chooseSet(*tasks, row);
                QCOMPARE(tasks->Label3->caption(), taskListText(set));
                // The whole list shows inside the task area.
                // The whole list can be read: it fits its area or the area scrolls to its end.
                const int needed = tasks->Label3->heightForWidth(tasks->Label3->width());
                QVERIFY(tasks->Label3->height() >= needed);
                // After a set is chosen, the task area is back at the top. When the text is taller
                // than the viewport, the scroll bar must have room to reach its end.
                QCOMPARE(tasks->Label3Area->verticalScrollBar()->value(), 0);
                if (needed > tasks->Label3Area->viewport()->height())
                    QVERIFY(tasks->Label3Area->verticalScrollBar()->maximum() > 0);
                // The pointer difference from the start of all gives the set's bank position,
                // which picks its button count.
                const int count = taskCounts[&set - all.data()];
                for (int k = 0; k < count; ++k) {
                    scrollToButton(*tasks, k);
                    click(tasks->Command1[std::size_t(k)]);
                    // Form30 is the one hint window. Each click replaces its caption, so only the
                    // most recent hint is checked.
                    Form30 &hint = t.forms().get<Form30>();
                    QVERIFY(hint.isVisible());
                    QCOMPARE(hint.Label1->caption(), s(set.hints[std::size_t(k)]));
                }
                ++checked;
            }
        }
        // Every bank set must have been checked under its own section, none skipped and none
        // counted twice.
        QCOMPARE(checked, int(operationTaskSets().size()));
    }

    // Each expected text is a whole caption, with its leading newline, the blank lines between
    // tasks and any trailing newlines. A single missing newline fails the comparison.
    void quotedTaskLists_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("Windows 7 第二套")
            << w7 << s("Windows 7操作系统") << 1
            << s("\n1.请在硬盘（D盘）上用自己的姓名建立文件夹.\n\n2.请用记事本写两篇文章，分别以“练习一”和“练习二”保存在"
                 "自己的文件夹内\n\n3.请将文件“练习一”重命名为“学电脑”、“练习二”重命名为“学操作”\n\n4.请将“学电脑”"
                 "文件属性设置为只读属性、“学操作”文件属性设置为隐藏属性\n\n5.请通过“资源管理器”打开“学电脑”文件");
        QTest::newRow("基本操作 第二套")
            << excel << s("基本操作") << 1
            << s("\n请打开“原文一”，然后按下列要求对原文进行操作，最后打开“样张”进行对比：\n\n（1）请将A1单元格中的内容“单位”"
                 "修改为“工作单位”。\n\n（2）请清除单元格区域E2：E5中的内容，保留其格式。\n\n（3）请将A1：A5单元格区域中的"
                 "内容复制到A8：A12单元格区域中。\n\n（4）请将Sheet1工作表更名为“工资表”。\n\n 操作完成后，可打开样张进行对比。");
        QTest::newRow("修饰幻灯片的外观")
            << ppt << s("修饰幻灯片的外观") << 0
            << s("\n \n\n（1）请打开PPT素材中的“中国梦”演示文稿，使用“波形”主题修饰演示文稿。\n\n（2）请将第一张幻灯片主标题"
                 "采用黄色（RGB：250，220，0）和加粗的隶书字体；背景采用“绿色大理石”纹理。\n\n（3）将第三张幻灯片版式改为"
                 "“两栏内容”，正文在右边。\n\n\n\n\n\n");
        QTest::newRow("图文混排 第二套") << word << s("Word的图文混排功能") << 1
                                         << s("\n\n\n请启动WORD、打开样张、在文档中制作与样张一样的组织结构图\n\n\n\n\n\n\n\n\n\n");
    }
    void quotedTaskLists()
    {
        QFETCH(QString, module);
        QFETCH(QString, section);
        QFETCH(int, row);
        QFETCH(QString, text);
        TestApp t;
        Form7 *tasks = openOperationDrill(t, module, section);
        QVERIFY(tasks);
        chooseSet(*tasks, row);
        QCOMPARE(tasks->Label3->caption(), text);
        // Lines are split by '\n' alone; a '\r' left in the bank text would show up here.
        QVERIFY(!text.contains(QLatin1Char('\r')));
        // Choosing the same entry again builds the same text again.
        chooseSet(*tasks, row);
        QCOMPARE(tasks->Label3->caption(), text);
    }

    void firstSetOfWindows7EndsInItsEmptyEntry()
    {
        TestApp t;
        // The road selects row 0 on opening, so the first Windows 7 set shows without any choice
        // being made.
        Form7 *tasks = openOperationDrill(t, 2, 3);
        QVERIFY(tasks);
        QVERIFY(tasks->Label3->caption().startsWith(QStringLiteral("\n1.")));
        QVERIFY(tasks->Label3->caption().endsWith(QStringLiteral("\n\n")));
        // QString::count counts non-overlapping matches, so "\n\n\n" counts once. The caption must
        // contain exactly four such double breaks, the last of them ending the text.
        QCOMPARE(tasks->Label3->caption().count(QStringLiteral("\n\n")), 4);
    }

    // Expected hints keep their leading and trailing spaces, which the caption must reproduce
    // exactly.
    void hints_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("hint");
        const QString basics = s("Word 2010基础");
        QTest::newRow("Word 2010基础 0")
            << word << basics << 0 << 0
            << s("  打开“开始”菜单、将鼠标指针指向“所有程序”-“Microsoft Office”-“Microsoft Office Word 2010”单击即可. ");
        QTest::newRow("Word 2010基础 1")
            << word << basics << 0 << 1
            << s("  单击“快速访问工具栏”右侧的“自定义快速访问工具栏”下拉按钮，在弹出的下拉菜单中单击“其他命令”菜单命令，弹出"
                 "“Word选项”对话框，左侧选中“打开”命令、单击中间“添加”命令按钮，单击“确定”按钮即可.");
        QTest::newRow("Word 2010基础 2")
            << word << basics << 0 << 2
            << s("  可用两种方法切换到“大纲”视图：（1）单击“视图”选项卡“文档视图”命令组中的“大纲视图”命令即可。（2）单击水平"
                 "滚动条左端的视图切换按钮中的“大纲视图”按钮即可。");
        QTest::newRow("Word 2010基础 3") << word << basics << 0 << 3
                                         << s("  切换到“视图”选项卡，在“显示/隐藏”命令组中勾选或取消“标尺”复选框即可。");
        QTest::newRow("Word 2010基础 4") << word << basics << 0 << 4 << s("  执行“文件”选项卡中的“退出”菜单命令即可退出Word。");
        QTest::newRow("Windows 7 第二套 1")
            << w7 << s("Windows 7操作系统") << 1 << 1
            << s("  （1）打开“记事本”窗口、在窗口内输入一些文字内容. （2）单击“文件”下拉菜单中的“保存”命令，打开“保存”对话框. "
                 "（3）在对话框“保存在”处选择自己的文件夹、在“文件名”处输入文件的名字、然后单击“保存”按钮即可.");
        QTest::newRow("Windows 7 第四套 2") << w7 << s("Windows 7操作系统") << 3 << 2
                                           << s("  （1）打开“电脑学习”文件夹，然后单击工具栏上“查看”下的“详细资料”即可.");
        QTest::newRow("基本操作 第二套 0") << excel << s("基本操作") << 1 << 0
                                          << s("单击单元格，然后单击数据编辑区，在编辑区内修改或编辑内容即可. ");
    }
    void hints()
    {
        QFETCH(QString, module);
        QFETCH(QString, section);
        QFETCH(int, row);
        QFETCH(int, button);
        QFETCH(QString, hint);
        TestApp t;
        Form7 *tasks = openOperationDrill(t, module, section);
        QVERIFY(tasks);
        chooseSet(*tasks, row);
        // Another hint first, so that the one checked replaces it.
        const int other = button == 0 ? 1 : 0;
        scrollToButton(*tasks, other);
        click(tasks->Command1[std::size_t(other)]);
        scrollToButton(*tasks, button);
        click(tasks->Command1[std::size_t(button)]);
        Form30 &window = t.forms().get<Form30>();
        QVERIFY(window.isVisible());
        QCOMPARE(window.Label1->caption(), hint);
        // Pressing hints leaves the task list of the chosen set untouched.
        QCOMPARE(tasks->Label3->caption(),
                 taskListText(*findOperationTaskSet(module.toStdString(), section.toStdString(), row)));
    }

    // The hint window sets the lines of a long hint clear of each other:
    // its quotation marks do not run into the line above.
    void hintLinesStandClear()
    {
        TestApp t;
        // The fifth hint of this section's only set is a long one with several quoted names.
        Form7 *tasks = openOperationDrill(t, word, s("Word的基本操作"));
        QVERIFY(tasks);
        chooseSet(*tasks, 0);
        scrollToButton(*tasks, 4);
        click(tasks->Command1[4]);
        Form30 &window = t.forms().get<Form30>();
        const QString hint = window.Label1->caption();
        // At least four opening quotation marks make sure the hint has tall ink near the top of
        // its lines.
        QVERIFY(hint.count(s("“")) >= 4);
        vb::Label *label = window.Label1;
        const QFontMetrics metrics(label->font());
        // Each band is read as a pair of first and last pixel rows with ink inside the label's
        // contents rectangle.
        const QList<std::pair<int, int>> bands = inkBands(label->grab().toImage(), label->contentsRect());
        // As many lines as the hint needs at the label's width, each its own band.
        const int lines = (metrics.horizontalAdvance(hint) + label->contentsRect().width() - 1) / label->contentsRect().width();
        QVERIFY2(lines >= 3, qPrintable(QString::number(lines)));
        QVERIFY2(bands.size() >= lines, qPrintable(QStringLiteral("%1 bands, %2 lines").arg(bands.size()).arg(lines)));
        // The tight bounding box of the whole hint as one line spans its tallest ink. Ink taller
        // than lineSpacing means lines set at the font's spacing would merge into one band.
        const int lineInk = metrics.tightBoundingRect(hint).height();
        QVERIFY(lineInk > metrics.lineSpacing());  // set as the font says, the lines would touch
        // No band is taller than a single line's ink, so no two drawn lines touch.
        for (const auto &band : bands)
            QVERIFY(band.second - band.first + 1 <= lineInk);
        // Lines at least the font's full height apart, and the whole hint inside the label.
        for (qsizetype b = 1; b < bands.size(); ++b)
            QVERIFY(bands[b].second - bands[b - 1].second >= metrics.height());
        // The last line ends above the contents bottom, and the label ends inside the window, so
        // no line is cut off.
        QVERIFY(bands.back().second < label->contentsRect().bottom());
        QVERIFY(label->geometry().bottom() < window.height());
    }

    // The two sets that match whatever entry index the list holds, also none.
    void setsOfAnyIndex_data()
    {
        // Both rows are PowerPoint sections; their sets are looked up with index 0 and must match
        // any index.
        QTest::addColumn<QString>("section");
        QTest::newRow("演示文稿的显示视图") << s("演示文稿的显示视图");
        QTest::newRow("修饰幻灯片的外观") << s("修饰幻灯片的外观");
    }
    void setsOfAnyIndex()
    {
        QFETCH(QString, section);
        TestApp t;
        Form7 *tasks = openOperationDrill(t, ppt, section);
        QVERIFY(tasks);
        const OperationTaskSet *set = findOperationTaskSet(ppt.toStdString(), section.toStdString(), 0);
        QVERIFY(set);
        // The selection is cleared by code, not by a click. The caption still shows this set's
        // list, and the third "?" still gives its hint.
        tasks->List1->setListIndex(-1);
        QCOMPARE(tasks->List1->listIndex(), -1);
        QCOMPARE(tasks->Label3->caption(), taskListText(*set));
        click(tasks->Command1[2]);
        QCOMPARE(t.forms().get<Form30>().Label1->caption(), s(set->hints[2]));
    }

    // 因特网基础 offers operation tasks but has no set: the task label says so.
    void sectionWithoutSetsShowsANotice()
    {
        TestApp t;
        // Module 6, section 1 offers the operation type but has no set, so nothing can be
        // selected.
        Form7 *tasks = openOperationDrill(t, 6, 1);
        QVERIFY(tasks);
        QVERIFY(tasks->isVisible());
        QCOMPARE(tasks->Label5->caption(), net);
        QCOMPARE(tasks->Label4->caption(), s("因特网基础"));
        QCOMPARE(tasks->List1->count(), 0);
        QCOMPARE(tasks->List1->listIndex(), -1);
        // The notice is compared with the form's own noSetNotice text. It is also checked for the
        // words 没有操作题, so an empty notice would fail.
        QCOMPARE(tasks->Label3->caption(), Form7::noSetNotice());
        QVERIFY(tasks->Label3->caption().contains(s("没有操作题")));
        // Without a set, the hint buttons, "原文" and "样张" are off.
        for (vb::CommandButton *button : tasks->Command1)
            QVERIFY(!button->isEnabled());
        QVERIFY(!tasks->Command2->isEnabled());
        QVERIFY(!tasks->Command3->isEnabled());
        // A raw mouse click on a disabled button is ignored. No hint window is loaded, no document
        // is opened, no picture window appears and no message is asked.
        QTest::mouseClick(tasks->Command1[0], Qt::LeftButton);
        QVERIFY(!t.forms().isLoaded<Form30>());
        QVERIFY(t.office.texts.isEmpty() && t.office.tables.isEmpty());
        QVERIFY(loadedPictureWindows(t).isEmpty());
        QVERIFY(t.messages.asked.isEmpty());
        // A section with sets turns them on again.
        click(tasks->Command8);
        Form7 *other = openOperationDrill(t, 2, 3);
        QVERIFY(other);
        chooseSet(*other, 0);
        QVERIFY(other->Command1[0]->isEnabled() && other->Command2->isEnabled() && other->Command3->isEnabled());
    }

    // Each "?" stands beside the first line of its own task, found in the
    // drawn task list by the task's number, never beside an instruction or a
    // closing line; all of them move with the list when it scrolls. A set with
    // fewer than five tasks shows no "?" past its last task, wherever the list
    // stands. Every set, by its key.
    void hintButtonsStandBesideTheirTasks_data()
    {
        // There is one row per bank set, named by its 1-based bank position, its section and its
        // raw setIndex. A negative setIndex is chosen at row 0.
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("taskCount");
        const auto all = operationTaskSets();
        QCOMPARE(int(all.size()), int(std::size(taskCounts)));
        for (std::size_t i = 0; i < all.size(); ++i) {
            const OperationTaskSet &set = all[i];
            QTest::addRow("%d %s %d", int(i + 1), set.section, set.setIndex)
                << s(set.module) << s(set.section) << std::max(set.setIndex, 0) << taskCounts[i];
        }
    }
    void hintButtonsStandBesideTheirTasks()
    {
        QFETCH(QString, module);
        QFETCH(QString, section);
        QFETCH(int, row);
        QFETCH(int, taskCount);
        TestApp t;
        Form7 *tasks = openOperationDrill(t, module, section);
        QVERIFY(tasks);
        chooseSet(*tasks, row);

        // The paragraphs of the shown list, as the learner reads them: its
        // lines with text, in order.
        QStringList paragraphs;
        // Blank lines are dropped, so each paragraph is one line of text. A paragraph that wraps
        // still counts once here.
        for (const QString &line : tasks->Label3->caption().split(u'\n')) {
            if (!line.trimmed().isEmpty())
                paragraphs << line;
        }
        // Task k is the paragraph that starts with its number; a list without
        // numbers has a single task.
        QList<int> taskParagraph;
        for (int k = 1; k <= 5; ++k) {
            // For k = 2 the pattern matches a paragraph starting with "2." or "（2）". Only the
            // first match is kept, and a missing number leaves the list shorter than taskCount.
            const QRegularExpression number(QStringLiteral("^(%1\\.|（%1）)").arg(k));
            for (qsizetype p = 0; p < paragraphs.size(); ++p) {
                if (number.match(paragraphs[p]).hasMatch()) {
                    taskParagraph << int(p);
                    break;
                }
            }
        }
        // An unnumbered list of exactly one paragraph is a single task, placed at paragraph 0.
        if (taskParagraph.isEmpty() && paragraphs.size() == 1)
            taskParagraph << 0;
        QCOMPARE(int(taskParagraph.size()), taskCount);

        // The drawn list: bands of rows with ink, one per drawn line, and the
        // paragraphs they form, a blank line apart.
        const QList<std::pair<int, int>> bands = inkBands(tasks->Label3->grab().toImage());
        QVERIFY(!bands.isEmpty());
        const QFontMetrics metrics(tasks->Label3->font());
        // No two drawn lines touch: each band is a single line.
        const int lineInk = metrics.tightBoundingRect(paragraphs.join(QString())).height();
        for (const auto &band : bands)
            QVERIFY2(band.second - band.first + 1 <= lineInk, qPrintable(QStringLiteral("rows %1 to %2").arg(band.first).arg(band.second)));
        QList<std::pair<int, int>> firstLines{bands.front()};
        for (qsizetype b = 1; b < bands.size(); ++b) {
            if (bands[b].first - bands[b - 1].first > metrics.height() * 3 / 2)
                firstLines.append(bands[b]);
        }
        // Every paragraph of the caption must begin at exactly one drawn first line.
        QCOMPARE(firstLines.size(), paragraphs.size());

        // Every scroll position the learner can reach.
        QScrollBar *scroll = tasks->Label3Area->verticalScrollBar();
        QList<bool> seen(taskCount, false);
        for (int position = 0; position <= scroll->maximum(); ++position) {
            scroll->setValue(position);
            const QString where = QStringLiteral("scrolled %1").arg(position);
            // The viewport's origin mapped into label coordinates is the first label row in view.
            // It grows as the scroll value rises and the label moves up.
            const int viewTop = tasks->Label3->mapFrom(tasks->Label3Area->viewport(), QPoint(0, 0)).y();
            const int viewBottom = viewTop + tasks->Label3Area->viewport()->height();
            for (std::size_t i = 0; i < tasks->Command1.size(); ++i) {
                vb::CommandButton *button = tasks->Command1[i];
                if (int(i) >= taskCount) {
                    QVERIFY2(!button->isVisible(), qPrintable(QStringLiteral("button %1, %2").arg(i).arg(where)));
                    continue;
                }
                // Mapping through global coordinates places the button in the label's coordinates
                // whatever widget the button sits in.
                const int top = tasks->Label3->mapFromGlobal(button->mapToGlobal(QPoint(0, 0))).y();
                const int middle = top + button->height() / 2;
                // A button shows exactly when its middle lies within the viewport's rows, both
                // ends included.
                QCOMPARE(button->isVisible(), middle >= viewTop && middle <= viewBottom);
                const std::pair<int, int> line = firstLines[taskParagraph[int(i)]];
                // The middle must lie on the first line of its task, give or take one pixel, at
                // every scroll position.
                QVERIFY2(middle >= line.first - 1 && middle <= line.second + 1,
                         qPrintable(QStringLiteral("button %1 at %2, the first line of task %3 (%4) at %5 to %6, %7")
                                        .arg(i)
                                        .arg(middle)
                                        .arg(i + 1)
                                        .arg(paragraphs[taskParagraph[int(i)]].left(12))
                                        .arg(line.first)
                                        .arg(line.second)
                                        .arg(where)));
                // A task counts as seen once its button has been visible at any position.
                seen[int(i)] = seen[int(i)] || button->isVisible();
            }
        }
        // The "?" of every task can be brought into view.
        QVERIFY(!seen.contains(false));
    }

    // A caption that differs by one character matches no set, source or sample.
    void captionsMatchExactly()
    {
        TestApp t;
        // Opening selects the first set, so Command1[0] gives a real hint, which is kept for
        // comparison.
        Form7 *tasks = openOperationDrill(t, excel, s("公式与函数"));
        QVERIFY(tasks);
        click(tasks->Command1[0]);
        const QString hint = t.forms().get<Form30>().Label1->caption();
        // With the space removed from the module caption, the lookup finds no set. The task text
        // goes empty, and the hint window keeps the earlier hint when another "?" is pressed.
        tasks->Label5->setCaption(QStringLiteral("Excel2010的使用"));
        chooseSet(*tasks, 0);
        QCOMPARE(tasks->Label3->caption(), QString());
        click(tasks->Command1[1]);
        QCOMPARE(t.forms().get<Form30>().Label1->caption(), hint);
        click(tasks->Command2);
        click(tasks->Command3);
        // Neither "原文" nor "样张" finds a key under the altered caption, so no table is opened and
        // no picture window appears.
        QVERIFY(t.office.tables.isEmpty());
        QVERIFY(loadedPictureWindows(t).isEmpty());
    }

    void hintWindowOutlivesTheDrill()
    {
        TestApp t;
        Form7 *tasks = openOperationDrill(t, 4, 3);
        QVERIFY(tasks);
        click(tasks->Command1[0]);
        // QPointer becomes null if the hint window is deleted, which the check after leaving the
        // drill would catch.
        QPointer<Form30> hint = &t.forms().get<Form30>();
        const QString first = hint->Label1->caption();
        // Choosing another set does not touch the hint already on screen.
        chooseSet(*tasks, 2);
        QCOMPARE(hint->Label1->caption(), first);
        click(tasks->Command8);
        // After settle, the drill is unloaded and chapter study is shown again, while the hint
        // window stays visible with the same text.
        settle();
        QVERIFY(!t.forms().isLoaded<Form7>());
        QVERIFY(t.forms().get<Form2>().isVisible());
        QVERIFY(hint && hint->isVisible());
        QCOMPARE(hint->Label1->caption(), first);
    }

    void typeSwitchKeepsTheSetList()
    {
        TestApp t;
        Form7 *tasks = openOperationDrill(t, 4, 3);
        QVERIFY(tasks);
        QCOMPARE(itemsOf(tasks->Combo3), withTasks);
        chooseSet(*tasks, 2);
        // Picking the type already shown keeps the selected row at 2.
        pick(tasks->Combo3, QStringLiteral("操作题"));  // its own type: nothing changes
        QCOMPARE(tasks->List1->listIndex(), 2);
        // Switching to 选择题 hides the drill and shows the choice form Form8. Picking 操作题 there
        // returns to the same Form7 object, with its list rebuilt and row 0 selected again.
        pick(tasks->Combo3, QStringLiteral("选择题"));
        QVERIFY(!tasks->isVisible());
        Form8 &choice = t.forms().get<Form8>();
        QVERIFY(choice.isVisible());
        pick(choice.Combo3, QStringLiteral("操作题"));
        QCOMPARE(&t.forms().get<Form7>(), tasks);
        QCOMPARE(itemsOf(tasks->List1), sets(3));
        QCOMPARE(tasks->List1->listIndex(), 0);
        QCOMPARE(tasks->Label3->caption(),
                 taskListText(*findOperationTaskSet(excel.toStdString(), "公式与函数", 0)));
    }

    // "原文" of every set: what the office programs were asked to open.
    void sourceOfEverySet()
    {
        // Each section gets its own TestApp. The office records are read before every click, so
        // only what that click opened is compared.
        for (const auto &[module, section] : sectionsWithSets()) {
            TestApp t;
            Form7 *tasks = openOperationDrill(t, module, section);
            QVERIFY(tasks);
            for (int row = 0; row < tasks->List1->count(); ++row) {
                chooseSet(*tasks, row);
                const QString entry = tasks->List1->item(row)->text();
                const QString expected = expectedSource(module, section, entry);
                const qsizetype texts = t.office.texts.size();
                const qsizetype tables = t.office.tables.size();
                click(tasks->Command2);
                const QString what = section + QLatin1Char(' ') + entry;
                if (expected == QStringLiteral("word")) {
                    QCOMPARE(t.office.texts.size(), texts + 1);
                    // Every Word source opens the same text, wordSourceText.
                    QCOMPARE(t.office.texts.last(), wordSourceText());
                } else {
                    QVERIFY2(t.office.texts.size() == texts, qPrintable(what));
                }
                // Only table names are keys of grids. An empty string, "word" and "form37" all
                // expect no new table.
                if (grids.count(expected)) {
                    QCOMPARE(t.office.tables.size(), tables + 1);
                    compareWithGrid(t.office.tables.last(), grids.at(expected));
                } else {
                    QVERIFY2(t.office.tables.size() == tables, qPrintable(what));
                }
                QCOMPARE(t.forms().isLoaded<Form37>(), expected == QStringLiteral("form37"));
                if (expected == QStringLiteral("form37")) {
                    QVERIFY(t.forms().get<Form37>().isVisible());
                    // Form37 is unloaded so that the next row's isLoaded check starts with it not
                    // loaded.
                    t.forms().unload<Form37>();
                }
                // The office's started list stays empty and no message is asked for any source.
                QVERIFY(t.office.started.isEmpty());
                QVERIFY(t.messages.asked.isEmpty());
            }
        }
    }

    void everyTableIsReachedAndHoldsItsCells()
    {
        const QList<const SourceTable *> tables{&wageTable(), &applianceSalesTable(), &passMarkTable(),
                                                &basicPayTable(), &quarterSalesTable(), &bookSalesTable(),
                                                &payAndBonusTable(), &staffTable()};
        // Each count is the number of written cells in that table's grid. For example, the wage
        // table has a 6-cell header plus four rows of 5 cells, 6 + 20 = 26. The book table has 1 +
        // 4 + 4×4 + 1 = 22.
        const QList<int> counts{26, 45, 28, 66, 54, 22, 60, 113};
        for (qsizetype i = 0; i < tables.size(); ++i) {
            const QString name = s(tables[i]->name);
            QCOMPARE(qsizetype(tables[i]->cells.size()), qsizetype(counts[i]));
            compareWithGrid(sourceCells(*tables[i]), grids.at(name));
        }
        // The book table leaves a2 unwritten; the appliance table names the kind at a2, a5 and a8 only.
        QStringList book;
        for (const SourceCell &cell : sourceCells(bookSalesTable()))
            book << cell.address;
        QVERIFY(!book.contains(QStringLiteral("a2")));
        QStringList kinds;
        for (const SourceCell &cell : sourceCells(applianceSalesTable())) {
            if (cell.address.startsWith(QLatin1Char('a')) && cell.address != QStringLiteral("a1"))
                kinds << cell.address + QLatin1Char('=') + cell.text;
        }
        QCOMPARE(kinds, (QStringList{"a2=彩电", "a5=冰箱", "a8=空调"}));
    }

    void wordSourceTextHasThreeParagraphs()
    {
        // The text is one string with '\n' between paragraphs. The checks fix three paragraphs of
        // given lengths, each opening with exactly three spaces.
        const QString text = wordSourceText();
        QVERIFY(!text.contains(QLatin1Char('\r')));
        const QStringList paragraphs = text.split(QLatin1Char('\n'));
        QCOMPARE(paragraphs.size(), 3);
        QCOMPARE(paragraphs[0].size(), 114);
        QCOMPARE(paragraphs[1].size(), 110);
        QCOMPARE(paragraphs[2].size(), 40);
        for (const QString &p : paragraphs)
            QVERIFY(p.startsWith(QStringLiteral("   ")) && p.at(3) != QLatin1Char(' '));
        QVERIFY(paragraphs[2].endsWith(s("等内容")));
    }

    void twoClicksOpenTwoDocuments()
    {
        TestApp t;
        // Module 4, section 1 is Excel's 基本操作, whose third set opens the wage table.
        Form7 *tasks = openOperationDrill(t, 4, 1);
        QVERIFY(tasks);
        chooseSet(*tasks, 2);
        click(tasks->Command2);
        click(tasks->Command2);
        // Each click records its own table, with equal contents, and the selected row does not
        // move.
        QCOMPARE(t.office.tables.size(), 2);
        QCOMPARE(t.office.tables[0], t.office.tables[1]);
        QCOMPARE(tasks->List1->listIndex(), 2);
    }

    void missingOfficeSuiteIsReported_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("program");
        QTest::newRow("Word") << s("Word的排版技术") << word << QStringLiteral("Word");
        QTest::newRow("Excel") << s("格式化工作表") << excel << QStringLiteral("Excel");
    }
    void missingOfficeSuiteIsReported()
    {
        QFETCH(QString, section);
        QFETCH(QString, module);
        QFETCH(QString, program);
        TestApp t;
        // With the suite marked absent, "原文" asks exactly one warning. It names the program right
        // after 无法启动 and mentions LibreOffice, records no document and leaves the drill open.
        t.office.installed = false;
        Form7 *tasks = openOperationDrill(t, module, section);
        QVERIFY(tasks);
        click(tasks->Command2);
        QCOMPARE(t.messages.asked.size(), 1);
        const QString text = t.messages.asked[0].request.text;
        QVERIFY(text.contains(s("无法启动") + program));
        QVERIFY(text.contains(QStringLiteral("LibreOffice")));
        QCOMPARE(t.messages.asked[0].request.icon, MsgIcon::Warning);
        QVERIFY(tasks->isVisible());
        QVERIFY(t.office.texts.isEmpty() && t.office.tables.isEmpty());
    }

    // "样张" of every set: the picture window of its key, or nothing.
    void sampleOfEverySet()
    {
        // Sections map to the Form names of their sets' sample windows in row order. Rows past the
        // list, and sections not listed, expect no window.
        const std::map<std::pair<QString, QString>, QStringList> samples{
            {{word, s("Word的排版技术")}, {"Form38", "Form39", "Form40"}},
            {{word, s("Word表格的制作")}, {"Form41", "Form42", "Form43"}},
            {{word, s("Word的图文混排功能")}, {"Form44", "Form45", "Form46"}},
            {{excel, s("基本操作")}, {"Form47", "Form48", "Form49"}},
            {{excel, s("格式化工作表")}, {"Form50"}},
            {{excel, s("公式与函数")}, {"Form51", "Form52", "Form53"}},
            {{excel, s("图表")}, {"Form54", "Form55"}},
            {{excel, s("工作表中的数据库操作")}, {"Form56", "Form57"}},
        };
        int shown = 0;
        for (const auto &[module, section] : sectionsWithSets()) {
            TestApp t;
            Form7 *tasks = openOperationDrill(t, module, section);
            QVERIFY(tasks);
            const auto found = samples.find({module, section});
            // A section without an entry gets an empty list, so every row of it expects nothing.
            const QStringList windows = found == samples.end() ? QStringList{} : found->second;
            for (int row = 0; row < tasks->List1->count(); ++row) {
                chooseSet(*tasks, row);
                click(tasks->Command3);
                const QStringList expected = row < windows.size() ? QStringList{windows[row]} : QStringList{};
                QCOMPARE(loadedPictureWindows(t), expected);
                for (Form *form : t.forms().loaded()) {
                    if (qobject_cast<PictureWindow *>(form)) {
                        QVERIFY(form->isVisible());
                        // Each sample window is unloaded after the check, so the next row sees
                        // only the window its own click opens.
                        t.forms().unload(*form);
                        ++shown;
                    }
                }
                QVERIFY(t.messages.asked.isEmpty());
                // A sample never opens an office document or asks a message.
                QVERIFY(t.office.texts.isEmpty() && t.office.tables.isEmpty());
            }
        }
        // The listed windows add up to 3+3+3+3+1+3+2+2 = 20, and each must have been shown once.
        QCOMPARE(shown, 20);
    }

    void sampleWindowsStayAndAreNotDoubled()
    {
        TestApp t;
        Form7 *tasks = openOperationDrill(t, word, s("Word的排版技术"));
        QVERIFY(tasks);
        // A second click on the same set does not load a second Form38.
        click(tasks->Command3);
        click(tasks->Command3);
        QCOMPARE(loadedPictureWindows(t), QStringList{"Form38"});
        chooseSet(*tasks, 1);
        click(tasks->Command3);
        QCOMPARE(loadedPictureWindows(t), (QStringList{"Form38", "Form39"}));
        // Leaving the drill keeps both sample windows visible.
        click(tasks->Command8);
        settle();
        QVERIFY(t.forms().get<Form38>().isVisible());
        QVERIFY(t.forms().get<Form39>().isVisible());
    }

    void pictureWindows_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("picture");
        // width and height go through vb::px to give the client size. pictureWidth and
        // pictureHeight are compared as they stand with the SVG's default size.
        struct Row {
            int number;
            const char *caption;
            bool fixed;
            int width, height;  // twips
            int pictureWidth, pictureHeight;
        };
        const Row rows[] = {
            {37, "样张", true, 8955, 6210, 593, 413},    {38, "样张", true, 10020, 7050, 667, 471},
            {39, "样张", true, 10065, 5700, 667, 392},   {40, "原文", false, 8340, 5160, 557, 345},
            {41, "样张", false, 8865, 5205, 589, 345},   {42, "原文", false, 7575, 5265, 589, 417},
            {43, "样张", false, 8325, 6060, 668, 463},   {44, "原文", false, 6975, 8340, 464, 554},
            {45, "样张", false, 6135, 8205, 464, 570},   {46, "原文", false, 8850, 5535, 590, 427},
            {47, "样张", false, 9645, 7065, 642, 469},   {48, "原文", false, 8445, 5730, 564, 380},
            {49, "样张", true, 8385, 6405, 564, 487},    {50, "原文", false, 10710, 5025, 724, 392},
            {51, "样张", false, 10500, 4455, 724, 392},  {52, "原文", false, 7905, 5235, 647, 392},
            {53, "样张", true, 10875, 8385, 726, 557},   {54, "第一张", false, 5385, 3930, 480, 360},
            {55, "第二张", false, 5505, 3825, 480, 360}, {56, "第三张", false, 5775, 3945, 480, 360},
            {57, "第四张", false, 6015, 3990, 480, 360},
        };
        for (const Row &r : rows)
            QTest::addRow("Form%d", r.number) << r.number << s(r.caption) << r.fixed
                                              << QSize(vb::px(r.width), vb::px(r.height))
                                              << QSize(r.pictureWidth, r.pictureHeight);
    }
    void pictureWindows()
    {
        QFETCH(int, number);
        QFETCH(QString, caption);
        QFETCH(bool, fixed);
        QFETCH(QSize, client);
        QFETCH(QSize, picture);
        TestApp t;
        showPictureWindow(*t.app, number);
        QStringList names = loadedPictureWindows(t);
        QCOMPARE(names, QStringList{QStringLiteral("Form%1").arg(number)});
        auto *window = qobject_cast<PictureWindow *>(t.forms().loaded().back());
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->isFixed(), fixed);
        QCOMPARE(window->pictureSize(), picture);
        // The whole picture shows, and the window is no smaller than its layout.
        QCOMPARE(window->size(), client.expandedTo(picture));
        // Fixed windows are tool windows whose minimum and maximum sizes are equal, so they cannot
        // be resized. Free windows are neither.
        QCOMPARE((window->windowFlags() & Qt::WindowType_Mask) == Qt::Tool, fixed);
        QCOMPARE(window->minimumSize() == window->maximumSize(), fixed);
        QSvgRenderer renderer(window->picture());
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), picture);
        // Its pixels are drawn: not one plain colour.
        const QImage image = window->grab().toImage();
        // A corner pixel that equals both the centre and the far corner would suggest a plain
        // colour, and the check fails only then.
        QVERIFY(image.pixel(2, 2) != image.pixel(picture.width() / 2, picture.height() / 2)
                || image.pixel(picture.width() - 3, picture.height() - 3) != image.pixel(2, 2));
        // Shown again: the same window.
        showPictureWindow(*t.app, number);
        QCOMPARE(loadedPictureWindows(t).size(), 1);

        // What shows is the drawing at its own size in the top-left corner on
        // white, and it stays so however often the window is painted.
        QCOMPARE(shownPixelsDiffer(window->grab().toImage(), drawnOnWhite(window->picture(), picture, window->size())), 0);
        for (int i = 0; i < 5; ++i) {
            window->repaint();
            // Repainting reproduces the first grab pixel for pixel.
            QCOMPARE(window->grab().toImage(), image);
        }
        if (!fixed) {
            // A larger window shows white around the picture, which keeps its size.
            window->resize(window->size() + QSize(60, 40));
            settle();
            QCOMPARE(shownPixelsDiffer(window->grab().toImage(), drawnOnWhite(window->picture(), picture, window->size())), 0);
        }
    }

    // A picture window reads and renders its drawing once: painted again,
    // hidden and shown again, it shows what it rendered first even when the
    // file has changed since.
    void aPictureWindowRendersItsDrawingOnce()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sample.svg"));
        // Each call truncates the file and writes a 120 by 80 drawing whose only content is a
        // rectangle inset by 10, in the given colour.
        auto writeDrawing = [&](const char *colour) {
            QFile svg(file);
            QVERIFY(svg.open(QIODevice::WriteOnly | QIODevice::Truncate));
            svg.write(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"80\">"
                                 "<rect x=\"10\" y=\"10\" width=\"100\" height=\"60\" fill=\"")
                      + colour + "\"/></svg>");
        };
        writeDrawing("#0000ff");
        TestApp t;
        PictureWindow window(*t.app, QStringLiteral("样张"), false, 3000, 2000, file, QSize(120, 80));
        window.show();
        settle();
        const QImage first = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // (60, 40) lies inside the rectangle, which spans x 10 to 110 and y 10 to 70, so it is
        // blue. (5, 5) lies outside it, so it is white.
        QCOMPARE(first.pixel(60, 40), qRgb(0, 0, 255));
        QCOMPARE(first.pixel(5, 5), qRgb(255, 255, 255));
        QCOMPARE(shownPixelsDiffer(first, drawnOnWhite(file, QSize(120, 80), window.size())), 0);

        // The file now holds a red rectangle, but repaints, and a hide followed by a show, still
        // give the blue image first grabbed.
        writeDrawing("#ff0000");
        for (int i = 0; i < 5; ++i) {
            window.repaint();
            QCOMPARE(window.grab().toImage().convertToFormat(QImage::Format_RGB32), first);
        }
        window.hide();
        settle();
        window.show();
        settle();
        QCOMPARE(window.grab().toImage().convertToFormat(QImage::Format_RGB32), first);
    }
};

// QTEST_MAIN builds the application and runs every private slot in order. The moc include is
// needed because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestOperationDrill)
#include "test_operation_drill.moc"
