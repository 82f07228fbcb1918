// The task sets of the operation drills and their hints.
#include "study/operation_task_bank.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {
// Converts a literal to QString by reading its bytes as UTF-8 explicitly, so every Chinese literal
// in these tests is compared in the same decoding.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Entry kinds, one letter per entry: i instruction line, t numbered task,
// u unnumbered task, c closing line, b a single blank, e empty.
QChar kindOf(const QString &entry)
{
    if (entry.isEmpty())
        return u'e';
    if (entry == QStringLiteral(" "))
        return u'b';
    // Matches one ASCII digit and a dot, or one digit in full-width parentheses, at the very
    // start. A leading space therefore makes an entry unnumbered, and "10." would not match
    // because the digit must be followed directly by the dot.
    if (QRegularExpression(QStringLiteral("^(\\d\\.|（\\d）)")).match(entry).hasMatch())
        return u't';
    if (entry.startsWith(QStringLiteral("请打开")) || entry.startsWith(QStringLiteral("请先打开")))
        return u'i';
    if (entry.contains(QStringLiteral("可打开样张进行对比")))
        return u'c';
    // Anything left over, such as a task line with no number, is taken as an unnumbered task.
    return u'u';
}

// The expected shape of one set, with rows[i] describing set number i + 1. Its kinds string uses
// the kindOf letters, and fillers holds the text expected on buttons that have no task.
struct Row {
    const char *module;
    const char *section;
    // The two PowerPoint rows hold -1 here. The lookup test expects those sections to match
    // whatever index is asked for.
    int setIndex;
    const char *kinds;
    std::array<const char *, 5> fillers;  // nullptr where the button has a task
};

const char *const w7 = "计算机系统";
const char *const word = "Word 2010的使用";
const char *const excel = "Excel 2010的使用";
const char *const ppt = "PowerPoint 2010的使用";
const char *const net = "因特网基础与简单应用";
// Marks a button that carries a real hint. A fillers list written as {} value-initializes all five
// pointers to nullptr, so every button in that row needs a real hint.
constexpr const char *none = nullptr;

// One row per set, 44 in all, in the order operationTaskSets() returns them.
const Row rows[] = {
    {w7, "Windows 7操作系统", 0, "tttte", {none, none, none, none, "  "}},
    {w7, "Windows 7操作系统", 1, "ttttt", {}},
    {w7, "Windows 7操作系统", 2, "ttttt", {}},
    {w7, "Windows 7操作系统", 3, "ttttt", {}},
    {w7, "Windows 7操作系统", 4, "tttee", {none, none, none, "  ", "  "}},
    {w7, "Windows 7操作系统", 5, "tteee", {none, none, "  ", "  ", "  "}},
    {word, "Word 2010基础", 0, "btttttb", {}},
    {word, "Word的基本操作", 0, "bttttte", {}},
    {word, "Word的排版技术", 0, "itttttc", {}},
    {word, "Word的排版技术", 1, "itttttc", {}},
    {word, "Word的排版技术", 2, "itttttc", {}},
    {word, "Word表格的制作", 0, "etttttc", {}},
    {word, "Word表格的制作", 1, "ettttce", {none, none, none, none, "   "}},
    {word, "Word表格的制作", 2, "ettttce", {none, none, none, none, " "}},
    {word, "Word的图文混排功能", 0, "etteeee", {none, none, " ", " ", " "}},
    {word, "Word的图文混排功能", 1, "eueeeee", {none, "  ", " ", " ", " "}},
    {word, "Word的图文混排功能", 2, "itttee", {none, none, none, " ", " "}},
    {excel, "Excel 2010概述", 0, "bttttee", {none, none, none, none, " "}},
    {excel, "基本操作", 0, "bttttte", {}},
    {excel, "基本操作", 1, "ittttc", {none, none, none, none, " "}},
    {excel, "基本操作", 2, "ittttc", {none, none, none, none, " "}},
    {excel, "格式化工作表", 0, "ittttc", {none, none, none, none, " "}},
    {excel, "公式与函数", 0, "ittttc", {none, none, none, none, " "}},
    {excel, "公式与函数", 1, "ittttc", {none, none, none, none, " "}},
    {excel, "公式与函数", 2, "itttce", {none, none, none, " ", " "}},
    {excel, "图表", 0, "itttce", {none, none, none, " 。", " ."}},
    {excel, "图表", 1, "itttce", {none, none, none, " ", " ."}},
    {excel, "工作表中的数据库操作", 0, "ittttc", {none, none, none, none, " "}},
    {excel, "工作表中的数据库操作", 1, "ittttc", {none, none, none, none, ""}},
    {excel, "工作表的打印和超链接", 0, "ittttc", {none, none, none, none, " "}},
    {excel, "保护数据", 0, "ittttc", {none, none, none, none, " "}},
    {ppt, "PowerPoint基础", 0, "bttttee", {none, none, none, none, " "}},
    {ppt, "制作简单演示文稿", 0, "bttttte", {}},
    {ppt, "演示文稿的显示视图", -1, "bttttte", {}},
    {ppt, "修饰幻灯片的外观", -1, "bttteee", {none, none, none, " ", " "}},
    {ppt, "插入图片、形状和艺术字", 0, "bttttee", {none, none, none, none, " "}},
    {ppt, "插入表格", 0, "bttteee", {none, none, none, "。", " "}},
    {ppt, "幻灯片放映设计", 0, "bttttte", {}},
    {ppt, "幻灯片放映设计", 1, "bttttte", {}},
    {ppt, "在其他计算机上放映演示文稿", 0, "bttttee", {none, none, none, none, " "}},
    {net, "使用简单的因特网应用", 0, "bttttee", {none, none, none, none, " "}},
    {net, "使用简单的因特网应用", 1, "bttttte", {}},
    {net, "使用简单的因特网应用", 2, "bttttee", {none, none, none, none, "  "}},
    {net, "使用简单的因特网应用", 3, "bttttte", {}},
};

// Set numbers count from 1, so number 1 is element 0. There is no bounds check: callers pass 1
// through 44.
const OperationTaskSet &set(int number)
{
    return operationTaskSets()[number - 1];
}

// Returns the set's entries as QStrings so tests can use QStringList comparison, indexing and
// mid().
QStringList entries(int number)
{
    QStringList list;
    for (const char *e : set(number).entries)
        list << s(e);
    return list;
}

const OperationTaskSet *find(const char *module, const char *section, int index)
{
    return findOperationTaskSet(module, section, index);
}
} // namespace

class TestOperationTaskBank : public QObject {
    Q_OBJECT
private slots:
    // Walks all 44 sets against rows, checking keys, entry kinds, where each task starts in the
    // task list text, which buttons hold fillers, and the numbering style.
    void keysEntryKindsAndFillers()
    {
        const auto sets = operationTaskSets();
        // Must equal the size of rows, because the loop below reads rows[i] and sets[i] with the
        // same index.
        QCOMPARE(int(sets.size()), 44);
        // Counts the buttons that have a real hint across all sets. The final total must agree
        // with the 178 that hintForms counts.
        int hints = 0;
        for (int i = 0; i < 44; ++i) {
            const Row &row = rows[i];
            const OperationTaskSet &set = sets[i];
            const QString where = QStringLiteral("set %1").arg(i + 1);
            QCOMPARE(s(set.module), s(row.module));
            QCOMPARE(s(set.section), s(row.section));
            QCOMPARE(set.setIndex, row.setIndex);
            QString kinds;
            int tasks = 0;
            for (const char *e : set.entries) {
                kinds += kindOf(s(e));
                // A comparison that is true adds 1, so tasks ends up as the number of t and u
                // entries.
                tasks += kindOf(s(e)) == u't' || kindOf(s(e)) == u'u';
            }
            // On mismatch the message shows the kinds string actually derived, so the row can be
            // corrected by reading it off.
            QVERIFY2(kinds == s(row.kinds), qPrintable(where + ": " + kinds));
            // The tasks, task 1 first, are the numbered entries (or the one unnumbered task).
            QList<int> taskEntries;
            // Expected task positions come from the row's kinds. For example, "itttttc" gives
            // entries 1 to 5, and "eueeeee" gives just entry 1.
            for (qsizetype e = 0; e < kinds.size(); ++e) {
                if (s(row.kinds).at(e) == u't' || s(row.kinds).at(e) == u'u')
                    taskEntries << int(e);
            }
            // The :: prefix is needed because the local list named taskEntries hides the free
            // function of the same name.
            QCOMPARE(::taskEntries(set), taskEntries);
            // Where they start in the task list: after a line feed, then two before each further entry.
            const QString text = taskListText(set);
            const QList<int> starts = taskStarts(set);
            QCOMPARE(starts.size(), taskEntries.size());
            for (qsizetype k = 0; k < starts.size(); ++k) {
                QVERIFY2(text.mid(starts[k]).startsWith(entries(i + 1).at(taskEntries[k])), qPrintable(where));
                // Entry j starts at 1 + 2*j + the total length of the entries before it. For a
                // task at entry 2 this is 1 + 4 + len(entry 0) + len(entry 1).
                QCOMPARE(starts[k], 1 + 2 * taskEntries[k] + int(entries(i + 1).mid(0, taskEntries[k]).join(QString()).size()));
            }
            // Together the two branches require that real hints sit exactly on buttons 0 to tasks
            // − 1 and fillers on the rest. The filler text must match the row exactly, including
            // the empty and punctuation-only fillers.
            for (int k = 0; k < 5; ++k) {
                if (row.fillers[k]) {
                    QVERIFY2(k >= tasks, qPrintable(where));
                    QCOMPARE(s(set.hints[k]), s(row.fillers[k]));
                } else {
                    QVERIFY2(k < tasks, qPrintable(where));
                    ++hints;
                }
            }
            // Numbered tasks count from 1 in their module's style.
            int n = 0;
            // Sets 1 to 17 (the Windows and Word modules) number tasks as "1."; the later sets use
            // full-width "（1）".
            const bool dotted = i < 17;
            for (const char *e : set.entries) {
                if (kindOf(s(e)) != u't')
                    continue;
                ++n;
                const QString prefix = dotted ? QStringLiteral("%1.").arg(n) : QStringLiteral("（%1）").arg(n);
                // The prefix must be followed directly by text, not whitespace. Numbers must also
                // run 1, 2, 3… in entry order.
                QVERIFY2(s(e).startsWith(prefix) && !s(e).at(prefix.size()).isSpace(), qPrintable(where + s(e)));
            }
        }
        QCOMPARE(hints, 178);
    }

    // Checks the first and last lines of the sets that carry instruction and closing entries,
    // including the exact leading spaces, which differ from set to set.
    void instructionAndClosingLines()
    {
        QCOMPARE(entries(9).first(), s("请打开原文（或者打开WORD素材练习一），然后按下列要求对原文进行编辑："));
        QCOMPARE(entries(10).first(), s("请打开原文（或者打开WORD素材练习二），然后按下列要求对原文进行编辑："));
        QCOMPARE(entries(11).first(), s("请打开原文（或者打开WORD素材练习三），然后按下列要求对原文进行编辑："));
        QCOMPARE(entries(17).first(), s("请先打开原文（或者打开WORD素材练习四）、然后再打开样张。"));
        // Sets 20 to 29 share one instruction template. Only the numeral filled into %1 differs,
        // and it is taken from this list in order.
        const char *numbers[] = {"一", "二", "三", "四", "五", "六", "七", "八", "十", "十一"};
        for (int i = 0; i < 10; ++i)
            QCOMPARE(entries(20 + i).first(),
                     s("请打开“原文%1”，然后按下列要求对原文进行操作，最后打开“样张”进行对比：").arg(s(numbers[i])));
        QCOMPARE(entries(30).first(), s("请打开“原文十二”，然后按下列要求对原文进行操作："));
        QCOMPARE(entries(31).first(), s("请打开“原文十三”，然后按下列要求对原文进行操作："));
        QCOMPARE(entries(9).last(), s("按上述要求做完后，可打开样张进行对比。"));
        for (int n : {10, 11, 12})
            QCOMPARE(entries(n).last(), s("  按上述要求做完后，可打开样张进行对比。"));
        // In sets 13 and 14 the closing line is entry 5, followed by a trailing empty entry.
        for (int n : {13, 14})
            QCOMPARE(entries(n).at(5), s("  按上述要求做完后，可打开样张进行对比。"));
        QCOMPARE(entries(23).last(), s("操作完成后，可打开样张进行对比。"));
        for (int n : {20, 21, 22, 24, 28, 29, 30, 31})
            QCOMPARE(entries(n).last(), s(" 操作完成后，可打开样张进行对比。"));
        // In sets 25 to 27 the closing line is entry 4, followed by a trailing empty entry.
        for (int n : {25, 26, 27})
            QCOMPARE(entries(n).at(4), s(" 操作完成后，可打开样张进行对比。"));
        QCOMPARE(entries(16).at(1), s("请启动WORD、打开样张、在文档中制作与样张一样的组织结构图"));
    }

    // Compares several sets entry for entry. The blank " " and empty "" entries are spelled out
    // because they shift task starts and decide the entry kinds.
    void setsGivenWhole()
    {
        QCOMPARE(entries(2), (QStringList{s("1.请在硬盘（D盘）上用自己的姓名建立文件夹."),
                                          s("2.请用记事本写两篇文章，分别以“练习一”和“练习二”保存在自己的文件夹内"),
                                          s("3.请将文件“练习一”重命名为“学电脑”、“练习二”重命名为“学操作”"),
                                          s("4.请将“学电脑”文件属性设置为只读属性、“学操作”文件属性设置为隐藏属性"),
                                          s("5.请通过“资源管理器”打开“学电脑”文件")}));
        QCOMPARE(entries(8), (QStringList{" ", s("1.请启动WORD程序、然后新建一个空白文档"),
                                          s("2.在空白文档中输入如下文字：“学电脑要注重上机实践！”，并将该句复制三份。"),
                                          s("3.请将新建的文档保存在自己姓名文件夹中，文件名为“学电脑”。"),
                                          s("4.请分别利用“资源管理器”和“最近使用过的文档”打开上面的文件“学电脑”。"),
                                          s("5.请给自己的文件加上打开权限密码“979”、修改权限密码“868”，并设置自动保存时间为2分钟。"),
                                          ""}));
        QCOMPARE(entries(9), (QStringList{s("请打开原文（或者打开WORD素材练习一），然后按下列要求对原文进行编辑："),
                                          s("1.在文章末尾插入当前日期，格式为：XXXX年XX月XX日。"),
                                          s("2.请选定第三段文字，然后将其移动到第一段后面"),
                                          s("3.请在文章中查找“WORD”单词，全部替换为“Word”替换的格式为楷体、小四号"),
                                          s("4.请在文章最上面插入一行，内容为：“中文WORD软件简介”格式为黑体、小三号"),
                                          s("5.请将第三行文字复制一份放在文章最后，然后再删除掉"),
                                          s("按上述要求做完后，可打开样张进行对比。")}));
        QCOMPARE(entries(13), (QStringList{"", s("1.请启动WORD、然后打开原文、在文档中制作如原文一样的表格并输入表格内容。"),
                                           s("2.请将表格内的文字格式设为楷体、小四、浅蓝色，并根据表格内容调整表格宽度，表格内容居中，表格在页面中居中放置。"),
                                           s("3.请计算每个人的总成绩和平均成绩,平均成绩保留两位小数。"),
                                           s("4.请按语文成绩升序排序、语文成绩相同的再按政经成绩降序排序。"),
                                           s("  按上述要求做完后，可打开样张进行对比。"), ""}));
        QCOMPARE(entries(20), (QStringList{s("请打开“原文一”，然后按下列要求对原文进行操作，最后打开“样张”进行对比："),
                                           s("（1）请将A1单元格中的内容“单位”修改为“工作单位”。"),
                                           s("（2）请清除单元格区域E2：E5中的内容，保留其格式。"),
                                           s("（3）请将A1：A5单元格区域中的内容复制到A8：A12单元格区域中。"),
                                           s("（4）请将Sheet1工作表更名为“工资表”。"), s(" 操作完成后，可打开样张进行对比。")}));
        QCOMPARE(entries(31), (QStringList{s("请打开“原文十三”，然后按下列要求对原文进行操作："),
                                           s("（1）设置工作簿的打开权限密码为：86097，修改权限密码为：70869."),
                                           s("（2）设置F2：F5单元格区域为保护锁定区域。"), s("（3）隐藏单元格区域F2：F5。"),
                                           s("（4）取消单元格的隐藏。"), s(" 操作完成后，可打开样张进行对比。")}));
        QCOMPARE(entries(35), (QStringList{" ", s("（1）请打开PPT素材中的“中国梦”演示文稿，使用“波形”主题修饰演示文稿。"),
                                           s("（2）请将第一张幻灯片主标题采用黄色（RGB：250，220，0）和加粗的隶书字体；背景采用“绿色大理石”纹理。"),
                                           s("（3）将第三张幻灯片版式改为“两栏内容”，正文在右边。"), "", "", ""}));
    }

    void taskListJoinsWithLineFeedsAlone()
    {
        const QString first = taskListText(set(1));
        QVERIFY(!first.contains(u'\r'));
        QVERIFY(first.startsWith(QStringLiteral("\n1.")));
        QVERIFY(first.endsWith(QStringLiteral("\n\n")));  // the fifth entry is empty
        QCOMPARE(first.count(u'\n'), 1 + 2 * 4);
        // Set 16 holds one task at entry 1 between empty entries. So the text is the leading line
        // feed, an empty entry, a separator, the task, and then five more separators and empties.
        QCOMPARE(taskListText(set(16)), QStringLiteral("\n\n\n") + entries(16).at(1) + QString(5 * 2, u'\n'));
        // Set 7 begins with a single-space entry, so its text begins with a line feed, that space,
        // and the next separator.
        QCOMPARE(taskListText(set(7)).left(3), QStringLiteral("\n \n"));
    }

    // Hints are compared verbatim, including their leading and trailing spaces and their mix of
    // ASCII and full-width punctuation.
    void quotedHints()
    {
        QCOMPARE(s(set(7).hints[0]), s("  打开“开始”菜单、将鼠标指针指向“所有程序”-“Microsoft Office”-“Microsoft Office Word 2010”单击即可. "));
        QCOMPARE(s(set(7).hints[1]), s("  单击“快速访问工具栏”右侧的“自定义快速访问工具栏”下拉按钮，在弹出的下拉菜单中单击“其他命令”菜单命令，弹出“Word选项”对话框，左侧选中“打开”命令、单击中间“添加”命令按钮，单击“确定”按钮即可."));
        QCOMPARE(s(set(7).hints[2]), s("  可用两种方法切换到“大纲”视图：（1）单击“视图”选项卡“文档视图”命令组中的“大纲视图”命令即可。（2）单击水平滚动条左端的视图切换按钮中的“大纲视图”按钮即可。"));
        QCOMPARE(s(set(7).hints[3]), s("  切换到“视图”选项卡，在“显示/隐藏”命令组中勾选或取消“标尺”复选框即可。"));
        QCOMPARE(s(set(7).hints[4]), s("  执行“文件”选项卡中的“退出”菜单命令即可退出Word。"));
        QCOMPARE(s(set(2).hints[1]), s("  （1）打开“记事本”窗口、在窗口内输入一些文字内容. （2）单击“文件”下拉菜单中的“保存”命令，打开“保存”对话框. （3）在对话框“保存在”处选择自己的文件夹、在“文件名”处输入文件的名字、然后单击“保存”按钮即可."));
        QCOMPARE(s(set(4).hints[2]), s("  （1）打开“电脑学习”文件夹，然后单击工具栏上“查看”下的“详细资料”即可."));
        QCOMPARE(s(set(20).hints[0]), s("单击单元格，然后单击数据编辑区，在编辑区内修改或编辑内容即可. "));
    }

    void hintForms()
    {
        // Step markers are a single digit in full-width parentheses, so a step numbered 10 or more
        // would not be seen.
        const QRegularExpression step(QStringLiteral("（(\\d)）"));
        QMap<int, int> blanks;
        int single = 0, stepped = 0, hints = 0;
        QSet<QString> distinct;
        // Only buttons whose row filler is nullptr are checked, which is the same 178 real hints
        // counted in keysEntryKindsAndFillers.
        for (int i = 0; i < 44; ++i) {
            for (int k = 0; k < 5; ++k) {
                if (rows[i].fillers[k])
                    continue;
                const QString hint = s(set(i + 1).hints[k]);
                const QString where = QStringLiteral("set %1 button %2").arg(i + 1).arg(k);
                ++hints;
                distinct.insert(hint);
                QVERIFY2(!hint.contains(u'\n') && !hint.contains(u'\r'), qPrintable(where));
                QVERIFY2(hint.size() >= 22 && hint.size() <= 575, qPrintable(where));
                // Counts leading ASCII spaces only; a full-width space ends the count. The
                // histogram buckets below add up to 178.
                int lead = 0;
                while (lead < hint.size() && hint.at(lead) == u' ')
                    ++lead;
                ++blanks[lead];
                // Steps are numbered from 1 without gaps.
                int expected = 1;
                for (auto it = step.globalMatch(hint); it.hasNext();) {
                    // Markers must appear as (1), (2), … in text order. A repeat or a gap fails at
                    // the first marker out of sequence.
                    QCOMPARE(it.next().captured(1).toInt(), expected);
                    ++expected;
                }
                // If expected is still 1, the loop found no step markers, so the hint is a single
                // instruction.
                if (expected == 1)
                    ++single;
                else
                    ++stepped;
            }
        }
        QCOMPARE(hints, 178);
        // 178 hints but 176 distinct strings, so some hint texts are shared between buttons.
        QCOMPARE(distinct.size(), 176);
        QCOMPARE(single, 42);
        QCOMPARE(stepped, 136);
        QCOMPARE(blanks.value(1), 82);
        QCOMPARE(blanks.value(2), 72);
        QCOMPARE(blanks.value(0), 23);
        QCOMPARE(blanks.value(3), 1);
    }

    // The hints for the two password tasks (set 8 button 4 and set 31 button 0) must not contain
    // any of the passwords those tasks' entries give.
    void passwordHintsNameNoPassword()
    {
        for (const QString &hint : {s(set(8).hints[4]), s(set(31).hints[0])})
            for (const char *password : {"979", "868", "86097", "70869"})
                QVERIFY(!hint.contains(s(password)));
    }

    void internetHintsNameTheTasksHosts()
    {
        // Counts how many of the set's five buttons have a hint containing the given text.
        const auto names = [](int number, const char *what) {
            int n = 0;
            for (int k = 0; k < 5; ++k)
                n += s(set(number).hints[k]).contains(s(what));
            return n;
        };
        QVERIFY(names(41, "search.example.com") >= 1);
        QVERIFY(names(43, "search.example.com") >= 1);
        QCOMPARE(names(42, "www.example.net"), 3);
        QVERIFY(s(set(43).hints[2]).contains(s("mail.example.org")));
        QVERIFY(s(set(43).hints[3]).contains(s("zhanghua@example.org")));
        QVERIFY(s(set(44).hints[1]).contains(s("lihong@example.net")));
        QVERIFY(s(set(44).hints[1]).contains(s("chenjie@example.net")));
        // Every lowercase host-like token in the internet sets' entries must end in one of the
        // example.com, example.net or example.org domains.
        for (int number : {41, 42, 43, 44})
            for (const QString &entry : entries(number))
                for (const QRegularExpressionMatch &host :
                     QRegularExpression(QStringLiteral("[a-z.]+\\.(com|net|org|cn)")).globalMatch(entry))
                    QVERIFY2(host.captured().endsWith(QStringLiteral("example.com")) ||
                                 host.captured().endsWith(QStringLiteral("example.net")) ||
                                 host.captured().endsWith(QStringLiteral("example.org")),
                             qPrintable(host.captured()));
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("index");
        // Module and section must match exactly: the variants without a blank or with a full-width
        // digit are expected to find nothing.
        QTest::addColumn<int>("expected");  // set number, 0 for none
        QTest::newRow("first of six") << "计算机系统" << "Windows 7操作系统" << 0 << 1;
        QTest::newRow("sixth of six") << "计算机系统" << "Windows 7操作系统" << 5 << 6;
        QTest::newRow("past the last") << "计算机系统" << "Windows 7操作系统" << 6 << 0;
        // An index of -1 finds nothing in an ordinary section. The PowerPoint sections stored with
        // -1 match at -1 and also at any other index, as the index-3 row expects.
        QTest::newRow("nothing selected") << "计算机系统" << "Windows 7操作系统" << -1 << 0;
        QTest::newRow("views, any index") << "PowerPoint 2010的使用" << "演示文稿的显示视图" << -1 << 34;
        QTest::newRow("look, any index") << "PowerPoint 2010的使用" << "修饰幻灯片的外观" << 3 << 35;
        QTest::newRow("module without blank") << "Excel2010的使用" << "图表" << 0 << 0;
        QTest::newRow("full-width digit") << "Excel ２010的使用" << "图表" << 0 << 0;
        QTest::newRow("section without sets") << "因特网基础与简单应用" << "因特网基础" << 0 << 0;
        QTest::newRow("charts, second") << "Excel 2010的使用" << "图表" << 1 << 27;
    }

    void lookup()
    {
        QFETCH(QString, module);
        QFETCH(QString, section);
        QFETCH(int, index);
        QFETCH(int, expected);
        // The byte arrays are named locals so the constData pointers stay valid for the whole
        // lookup call.
        const QByteArray m = module.toUtf8(), sec = section.toUtf8();
        const OperationTaskSet *found = find(m.constData(), sec.constData(), index);
        if (expected == 0)
            QVERIFY(found == nullptr);
        else
            QCOMPARE(found, &set(expected));
    }
};

// The moc include below is required because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestOperationTaskBank)
#include "test_operation_task_bank.moc"
