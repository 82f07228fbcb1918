// The built-in fill-in groups against the facts they are built from: keys,
// counts, every answer, the quoted questions, the form of every question and
// the exact key comparison; and which group serves each chapter study section.
#include "common/curriculum_names.h"
#include "study/fill_in_bank.h"

#include <QRegularExpression>
#include <QtTest>

#include <initializer_list>

namespace {
struct GroupRow {
    const char *module;
    const char *section;
    int count;
    std::initializer_list<const char *> answers;  // without the "正确答案是：" lead
};

// Groups in search order with their answers.
const GroupRow groupTable[] = {
    {"计算机基础知识", "计算机概述", 6, {"小规模集成电路", "CAI", "个人计算机", "字长", "指令", "工作站"}},
    {"计算机基础知识", "数制与编码", 6, {"110100", "140", "A5", "4", "12", "Q、H"}},
    {"计算机基础知识", "计算机中字符的编码", 3, {"128", "8080H", "2"}},
    {"计算机基础知识", "指令和程序设计语言", 4, {"操作码和地址码", "汇编语言", "符号化了的机器语言", "机器语言"}},
    {"计算机基础知识", "计算机系统的组成", 8, {"软件", "裸机", "主频", "百万次/秒", "操作系统", "解释和编译", "数据库系统", "专用软件"}},
    {"计算机基础知识", "微型计算机的硬件系统", 10, {"只读存储器", "640M", "硬盘", "磁盘", "快，RAM和ROM", "1024", "机械式和光电式", "一次性写入光盘", "地址总线", "写保护口"}},
    {"计算机基础知识", "多媒体技术简介", 2, {"交互性", "多媒体软件"}},
    {"计算机基础知识", "计算机病毒及其防治", 5, {"破坏性程序", "潜伏性", "借助防病毒软件", "隐蔽性", "不间断电源"}},
    {"WindowsXP操作系统", "概述", 10, {"桌面", "Web风格", "程序", "任务按钮", "文档", "对话框", "图标", "标题栏", "语言指示器", "快捷菜单"}},
    {"WindowsXP操作系统", "资源管理系统", 10, {"我的电脑", "指针", "“+”", "硬盘", "Alt+PrintScreen", "直接创建在桌面上", "内存", "目录树、内容", "硬盘、内存", "Ctrl+A"}},
    {"WindowsXP操作系统", "系统环境设置", 4, {"添加/删除硬件", "屏幕保护程序", "控制面板", "打印机"}},
    {"WindowsXP操作系统", "其他功能", 4, {"我的文档", ".TXT", "剪贴板", "BackSpace、Delete"}},
    {"Word2003的使用", "基本概念与操作", 4, {"文档1", "9", "尾注", "另存为"}},
    {"Word2003的使用", "排版技术", 8, {"替换", "选中全部文档、Ctrl+A", "插入点", "选定", "文件", "视图", "工具", "常用工具栏"}},
    {"Word2003的使用", "表格制作", 4, {"表格自动套用格式", "表格和边框、绘制表格", "右", "公式"}},
    {"Word2003的使用", "图文混排功能", 3, {"文字环绕", "组合", "对象"}},
    {"Excel2003的使用", "概述", 4, {"255", "工作簿", "单元格", "工作表标签"}},
    {"Excel2003的使用", "工作表", 10, {"左、右", "$R$8", "23.79", "=B3-$B4+D2", "3.2", "地址栏", "填充句柄", "Ctrl+End", "工具", "复制工作表"}},
    {"Excel2003的使用", "图表", 4, {"工作表", "图表工具", "新工作表", "拖动蓝框、剪贴板复制"}},
    {"Excel2003的使用", "数据库操作", 4, {"按分类字段排序", "记录单", "高级筛选", "关键字"}},
    {"PowerPoint2003的使用", "概述", 2, {"文字叙述", "视图"}},
    {"PowerPoint2003的使用", "创建演示文稿", 2, {"空演示文稿", "空演示文稿"}},
    {"PowerPoint2003的使用", "幻灯片制作", 4, {"幻灯片浏览视图", "Ctrl", "大纲视图、幻灯片浏览视图", "应用设计模板、背景、配色方案"}},
    {"PowerPoint2003的使用", "演示文稿播放", 4, {"试讲", "自定义动画", "Web演示文稿", "Pres0.ppz"}},
    {"因特网的初步知识和简单应用", "计算机网络基本概念", 4, {"快速通信", "数字信号", "城域网", "通信子网"}},
    {"因特网的初步知识和简单应用", "因特网初步", 4, {"域名", "ARPAnet", "电话拨号连接", "调制解调器"}},
    {"因特网的初步知识和简单应用", "因特网的简单应用", 4, {"超文本标记语言HTML、超文本传输语言HTTP", "统一资源定位器、协议：//IP地址或域名/路径/文件名", "浏览器", "<用户标识>@<主机域名>"}},
};

// One question expected verbatim. `number` is the 1-based question index within its group, and
// `text` includes the three-space lead and the number, exactly as fillInQuestion returns it.
struct QuotedRow {
    const char *module;
    const char *section;
    int number;
    const char *text;
};

// A sample of questions compared character for character. The sample includes the variants the
// form test only counts: the spaced blank "（   ）", the underscore blank, several "（）" in one
// question, a question with no closing mark, and both "." and "。" endings.
const QuotedRow quotedTable[] = {
    {"计算机基础知识", "多媒体技术简介", 1, "   1.多媒体最重要的两个特点是集成性和（）."},
    {"计算机基础知识", "多媒体技术简介", 2, "   2.多媒体技术的最终产品是存放在CD-ROM上的（）."},
    {"计算机基础知识", "计算机病毒及其防治", 1, "   1.计算机病毒实质上是一个特殊的（）."},
    {"计算机基础知识", "计算机病毒及其防治", 2, "   2.计算机病毒具有寄生性、破坏性、传染性、（）、隐蔽性等特点."},
    {"计算机基础知识", "计算机病毒及其防治", 3, "   3.清除病毒的方法常见的有两类，一是手工清除，二是（）."},
    {"计算机基础知识", "计算机病毒及其防治", 4,
     "   4.计算机病毒具有（）性，可以很长时间地隐藏在合法的文件中，对系统进行感染。"},
    {"计算机基础知识", "计算机病毒及其防治", 5,
     "   5.在使用计算机时，电源应该安全接地，另外可根据需要配备具有稳压功能的（）。"},
    {"计算机基础知识", "数制与编码", 1, "   1.十进制数52转换成二进制数是（   ）."},
    {"计算机基础知识", "数制与编码", 5, "   5.十六进制数1000H等于2的（）次幂"},
    {"计算机基础知识", "微型计算机的硬件系统", 5, "   5.计算机内存的存取速度比外存储器（），内存由（）和（）组成。."},
    {"计算机基础知识", "微型计算机的硬件系统", 10, "   10.软盘上有（），可以防止用户不小心将数据写到磁盘上."},
    {"WindowsXP操作系统", "概述", 3, "   3.双击桌面上的图标即可启动（或打开）该图标代表的（）（或窗口）."},
    {"Excel2003的使用", "工作表", 6, "   6.当前单元格的内容同时显示在该单元格和_________中."},
    {"Excel2003的使用", "工作表", 5, "   5.ROUND（3.2459，1）的值是（）."},
};

// The bank's strings are read as UTF-8, so the Chinese keys, questions and answers compare by
// content. Failing comparisons then show readable text.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Takes a position in the bank, not a key. The caller keeps `index` inside the bank's size; the
// first test checks that size before calling this.
const FillInGroup &groupAt(int index)
{
    return fillInDrillBank()[std::size_t(index)];
}

// Exact lookup by module and section. The UTF-8 byte arrays stay alive until the return, so the
// string_views built from them stay valid during the call. Lengths are passed explicitly, so the
// views do not depend on a terminating zero.
const FillInGroup *group(const QString &module, const QString &section)
{
    const QByteArray m = module.toUtf8(), s = section.toUtf8();
    return findFillInGroup(std::string_view(m.constData(), std::size_t(m.size())),
                           std::string_view(s.constData(), std::size_t(s.size())));
}

// Converts the keys the same way as `group`, but asks fillInGroupFor. The last test shows that
// this maps chapter study section names, including names that no group carries, onto a bank group
// or onto nullptr.
const FillInGroup *groupFor(const QString &module, const QString &section)
{
    const QByteArray m = module.toUtf8(), s = section.toUtf8();
    return fillInGroupFor(std::string_view(m.constData(), std::size_t(m.size())),
                          std::string_view(s.constData(), std::size_t(s.size())));
}

// The places to fill in a question: "（）", "（   ）" or a run of nine underscores.
int marksIn(const QString &question)
{
    // The three patterns never overlap, because "（）" cannot match inside "（   ）": the spaces sit
    // between the brackets. Each place is therefore counted once. For example, question 5 of
    // 微型计算机的硬件系统 has three "（）" and counts 3, while question 1 of 数制与编码 has one "（   ）" and counts
    // 1.
    return int(question.count(QStringLiteral("（）")) + question.count(QStringLiteral("（   ）"))
               + question.count(QStringLiteral("_________")));
}
} // namespace

class TestFillDrillBank : public QObject {
    Q_OBJECT
private slots:
    void groupsStandInTheirOrderWithTheirCounts()
    {
        // Checking the size first keeps every groupAt(i) in the loop inside the bank.
        QCOMPARE(fillInDrillBank().size(), std::size(groupTable));
        int questions = 0;
        for (std::size_t i = 0; i < std::size(groupTable); ++i) {
            const GroupRow &row = groupTable[i];
            const FillInGroup &g = groupAt(int(i));
            QCOMPARE(text(g.module), text(row.module));
            QCOMPARE(text(g.section), text(row.section));
            // The question count and the number of stored answers must both match the table, so
            // each question has exactly one answer.
            QCOMPARE(questionCount(g), row.count);
            QCOMPARE(int(g.answers.size()), row.count);
            questions += row.count;
        }
        // These totals guard the table itself. If a row is dropped or a count is edited to match a
        // wrong bank, the test still fails: 27 groups holding 137 questions.
        QCOMPARE(int(std::size(groupTable)), 27);
        QCOMPARE(questions, 137);
    }

    void everyAnswerIsStoredWhole()
    {
        for (const GroupRow &row : groupTable) {
            // Looks each group up by its key rather than by position, so this also proves that
            // every key is found.
            const FillInGroup *g = group(text(row.module), text(row.section));
            QVERIFY2(g, row.section);
            int k = 0;
            for (const char *answer : row.answers) {
                ++k;
                // Answers are numbered from 1. Each stored answer must be the fixed lead followed
                // by the whole answer text, including multi-part answers joined by "、" or "，".
                QCOMPARE(text(fillInAnswer(*g, k)), QStringLiteral("正确答案是：") + text(answer));
            }
            QCOMPARE(k, row.count);
            // Both index 0 and one past the last question must give nullptr, for answers and for
            // questions alike.
            QVERIFY(fillInAnswer(*g, 0) == nullptr);
            QVERIFY(fillInAnswer(*g, row.count + 1) == nullptr);
            QVERIFY(fillInQuestion(*g, 0) == nullptr);
            QVERIFY(fillInQuestion(*g, row.count + 1) == nullptr);
        }
    }

    void quotedQuestionsStandAtTheirPlace()
    {
        for (const QuotedRow &row : quotedTable) {
            const FillInGroup *g = group(text(row.module), text(row.section));
            QVERIFY2(g, row.section);
            // Looks the question up by key and number and compares the whole line, leading spaces
            // included.
            QCOMPARE(text(fillInQuestion(*g, row.number)), text(row.text));
        }
    }

    void everyQuestionHasItsForm()
    {
        // `shortest` starts at 1000, above any expected question length, so the first question
        // always replaces it.
        int threeBlankMarks = 0, underscoreMarks = 0, withoutMark = 0, shortest = 1000, longest = 0;
        for (const FillInGroup &g : fillInDrillBank()) {
            for (int k = 1; k <= questionCount(g); ++k) {
                const QString q = text(fillInQuestion(g, k));
                // The lead is three spaces, the 1-based number and a dot. For example, k = 10
                // gives "   10.".
                const QString lead = QStringLiteral("   %1.").arg(k);
                QVERIFY2(q.startsWith(lead), qPrintable(q));
                // The character right after the lead must not be blank, so the question text
                // follows the number directly.
                QVERIFY2(!q.at(lead.size()).isSpace(), qPrintable(q));
                QVERIFY2(!q.contains(u'\n') && !q.contains(u'\r'), qPrintable(q));
                const int marks = marksIn(q);
                // Every question has between one and three places to fill.
                QVERIFY2(marks >= 1 && marks <= 3, qPrintable(q));
                threeBlankMarks += int(q.count(QStringLiteral("（   ）")));
                underscoreMarks += int(q.count(QStringLiteral("_________")));
                // A question may end without a mark. Question 5 of 数制与编码, which ends in "次幂", is
                // one of these.
                if (!q.endsWith(u'.') && !q.endsWith(u'。'))
                    ++withoutMark;
                // Lengths are in QString code units, so each Chinese character counts as one.
                shortest = std::min(shortest, int(q.size()));
                longest = std::max(longest, int(q.size()));
                // Every answer fills the question it stands beside.
                QVERIFY(text(fillInAnswer(g, k)).startsWith(QStringLiteral("正确答案是：")));
                QVERIFY(!text(fillInAnswer(g, k)).contains(u'\n'));
            }
        }
        // Across the whole bank there are exactly two spaced blanks and one underscore run; the
        // quoted table shows one of each. The other forms are all "（）".
        QCOMPARE(threeBlankMarks, 2);
        QCOMPARE(underscoreMarks, 1);
        QVERIFY(withoutMark >= 1 && withoutMark <= 5);
        QVERIFY(shortest >= 17);
        QVERIFY(longest <= 75);
    }

    // Answers made of several parts, such as "Q、H" for question 6 of 数制与编码, must have one place
    // per part. That question expects 2 places.
    void answersWithSeveralPartsHaveAsManyPlaces_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("marks");
        QTest::newRow("octal and hex letters") << "计算机基础知识" << "数制与编码" << 6 << 2;
        QTest::newRow("memory") << "计算机基础知识" << "微型计算机的硬件系统" << 5 << 3;
        QTest::newRow("explorer panes") << "WindowsXP操作系统" << "资源管理系统" << 8 << 2;
        QTest::newRow("virtual memory") << "WindowsXP操作系统" << "资源管理系统" << 9 << 2;
        QTest::newRow("deleting keys") << "WindowsXP操作系统" << "其他功能" << 4 << 2;
        QTest::newRow("select all") << "Word2003的使用" << "排版技术" << 2 << 2;
        QTest::newRow("drawing a table") << "Word2003的使用" << "表格制作" << 2 << 2;
        QTest::newRow("alignment") << "Excel2003的使用" << "工作表" << 1 << 2;
        QTest::newRow("chart data") << "Excel2003的使用" << "图表" << 4 << 2;
        QTest::newRow("views") << "PowerPoint2003的使用" << "幻灯片制作" << 3 << 2;
        QTest::newRow("look") << "PowerPoint2003的使用" << "幻灯片制作" << 4 << 3;
        QTest::newRow("web") << "因特网的初步知识和简单应用" << "因特网的简单应用" << 1 << 2;
        QTest::newRow("url") << "因特网的初步知识和简单应用" << "因特网的简单应用" << 2 << 2;
    }
    void answersWithSeveralPartsHaveAsManyPlaces()
    {
        QFETCH(QString, module);
        QFETCH(QString, section);
        QFETCH(int, number);
        QFETCH(int, marks);
        const FillInGroup *g = group(module, section);
        QVERIFY(g);
        // Counts the places in the question's text and compares the count with the number of parts
        // its answer has.
        QCOMPARE(marksIn(text(fillInQuestion(*g, number))), marks);
    }

    // Keys match only byte for byte. An extra blank before the year, a trailing blank, a lowercase
    // letter, full-width digits or an empty module each give no group. So does the later product
    // name, which the bank does not carry.
    void keysCompareExactly_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("count");  // 0: no group
        QTest::newRow("windows overview") << "WindowsXP操作系统" << "概述" << 10;
        QTest::newRow("excel overview") << "Excel2003的使用" << "概述" << 4;
        QTest::newRow("powerpoint overview") << "PowerPoint2003的使用" << "概述" << 2;
        QTest::newRow("multimedia") << "计算机基础知识" << "多媒体技术简介" << 2;
        QTest::newRow("blank before the year") << "Excel 2003的使用" << "概述" << 0;
        QTest::newRow("trailing blank") << "Excel2003的使用" << "概述 " << 0;
        QTest::newRow("letter case") << "excel2003的使用" << "概述" << 0;
        QTest::newRow("full-width digits") << "Excel２００３的使用" << "概述" << 0;
        QTest::newRow("section alone") << "" << "概述" << 0;
        QTest::newRow("current names") << "Excel 2010的使用" << "图表" << 0;
    }
    void keysCompareExactly()
    {
        QFETCH(QString, module);
        QFETCH(QString, section);
        QFETCH(int, count);
        const FillInGroup *g = group(module, section);
        // A count of 0 expects nullptr. Any other count expects a group with that many questions.
        if (count == 0) {
            QVERIFY(g == nullptr);
        } else {
            QVERIFY(g);
            QCOMPARE(questionCount(*g), count);
        }
    }

    // Each row pairs a chapter study section with the exact bank key it should reach.
    void chapterStudySectionsReachTheirGroups_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("groupModule");  // empty: no group
        QTest::addColumn<QString>("groupSection");
        // The study sections carry the 2010 names and the newer network chapter title, while the
        // bank keys keep the 2003 names. The mapping therefore crosses module names.
        const QString excel = QStringLiteral("Excel 2010的使用");
        const QString ppt = QStringLiteral("PowerPoint 2010的使用");
        const QString net = QStringLiteral("因特网基础与简单应用");
        const QString excelOld = QStringLiteral("Excel2003的使用");
        const QString pptOld = QStringLiteral("PowerPoint2003的使用");
        const QString netOld = QStringLiteral("因特网的初步知识和简单应用");
        QTest::newRow("excel overview") << excel << "Excel 2010概述" << excelOld << "概述";
        // A section may reach a group whose section name differs from its own: 基本操作 maps to 工作表.
        QTest::newRow("excel basics") << excel << "基本操作" << excelOld << "工作表";
        QTest::newRow("excel format") << excel << "格式化工作表" << "" << "";
        QTest::newRow("excel formulas") << excel << "公式与函数" << "" << "";
        QTest::newRow("excel charts") << excel << "图表" << excelOld << "图表";
        QTest::newRow("excel database") << excel << "工作表中的数据库操作" << excelOld << "数据库操作";
        QTest::newRow("excel print") << excel << "工作表的打印和超链接" << "" << "";
        QTest::newRow("excel protect") << excel << "保护数据" << "" << "";
        QTest::newRow("ppt basics") << ppt << "PowerPoint基础" << pptOld << "概述";
        QTest::newRow("ppt create") << ppt << "制作简单演示文稿" << pptOld << "创建演示文稿";
        QTest::newRow("ppt views") << ppt << "演示文稿的显示视图" << "" << "";
        // Two study sections can share one group, as these two share 幻灯片制作.
        QTest::newRow("ppt look") << ppt << "修饰幻灯片的外观" << pptOld << "幻灯片制作";
        QTest::newRow("ppt pictures") << ppt << "插入图片、形状和艺术字" << pptOld << "幻灯片制作";
        QTest::newRow("ppt tables") << ppt << "插入表格" << "" << "";
        QTest::newRow("ppt show") << ppt << "幻灯片放映设计" << pptOld << "演示文稿播放";
        QTest::newRow("ppt elsewhere") << ppt << "在其他计算机上放映演示文稿" << "" << "";
        QTest::newRow("net concepts") << net << "计算机网络基本概念" << netOld << "计算机网络基本概念";
        QTest::newRow("net basics") << net << "因特网基础" << netOld << "因特网初步";
        QTest::newRow("net use") << net << "使用简单的因特网应用" << netOld << "因特网的简单应用";
        // The first three modules, which the multiple-choice windows serve.
        const QString basics = QStringLiteral("计算机基础知识");
        QTest::newRow("history") << basics << "计算机的发展" << basics << "计算机概述";
        QTest::newRow("information") << basics << "信息的表示与存储" << basics << "数制与编码";
        QTest::newRow("multimedia") << basics << "多媒体技术简介" << basics << "多媒体技术简介";
        QTest::newRow("viruses") << basics << "计算机病毒及其防治" << basics << "计算机病毒及其防治";
        // The mapping can also cross modules: the hardware section of 计算机系统 reaches a group under
        // 计算机基础知识.
        QTest::newRow("hardware") << "计算机系统" << "计算机的硬件系统" << basics << "微型计算机的硬件系统";
        QTest::newRow("software") << "计算机系统" << "计算机的软件系统" << "" << "";
        QTest::newRow("operating systems") << "计算机系统" << "操作系统" << "" << "";
        QTest::newRow("windows") << "计算机系统" << "Windows 7操作系统" << "WindowsXP操作系统" << "概述";
        const QString word = QStringLiteral("Word 2010的使用");
        const QString wordOld = QStringLiteral("Word2003的使用");
        // The basics and editing sections both reach 基本概念与操作.
        QTest::newRow("word basics") << word << "Word 2010基础" << wordOld << "基本概念与操作";
        QTest::newRow("word editing") << word << "Word的基本操作" << wordOld << "基本概念与操作";
        QTest::newRow("word layout") << word << "Word的排版技术" << wordOld << "排版技术";
        QTest::newRow("word tables") << word << "Word表格的制作" << wordOld << "表格制作";
        QTest::newRow("word pictures") << word << "Word的图文混排功能" << wordOld << "图文混排功能";
    }
    void chapterStudySectionsReachTheirGroups()
    {
        QFETCH(QString, module);
        QFETCH(QString, section);
        QFETCH(QString, groupModule);
        QFETCH(QString, groupSection);
        // Looks up by study section through fillInGroupFor, not through the exact-key lookup.
        const FillInGroup *g = groupFor(module, section);
        if (groupModule.isEmpty()) {
            QVERIFY(g == nullptr);
        } else {
            QVERIFY(g);
            // Compares pointers, so the mapped group must be the very bank entry that the exact
            // key finds, not merely one with equal content.
            QCOMPARE(g, group(groupModule, groupSection));
        }
    }
};

// QTEST_MAIN supplies main(), which runs every private slot above in declaration order. Each
// `_data` slot feeds the rows of the test of the same name.
QTEST_MAIN(TestFillDrillBank)
#include "test_fill_drill_bank.moc"
