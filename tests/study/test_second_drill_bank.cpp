// The bank of the second multiple-choice drill window and the section map
// that brings chapter study's sections to it.
#include "common/curriculum_names.h"
#include "study/choice_drill_bank.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// Bank fields are UTF-8 `const char*` strings. This wraps them so they compare as QStrings.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Each row holds one set's identity and its expected key. It is checked against the bank in the
// same position.
struct KeyRow {
    const char *module;
    const char *section;
    // -1 marks a set that accepts any set index at lookup (the chart rows use index 5). The two
    // sheet sets answer only to index 0 and index 1.
    int setIndex;
    const char *answers;  // one letter per question
    // This is the count of spaces expected before every explanation of the set. The one exception
    // is set 7, question 4, which has 2 instead of 3.
    int leadingBlanks;
};

// The sets in lookup order with their keys, written out from the answer table.
const KeyRow keyTable[] = {
    {"Excel2003的使用", "概述", -1, "ABBAB", 2},
    {"Excel2003的使用", "工作表", 0, "BACDADAABB", 2},
    {"Excel2003的使用", "工作表", 1, "ACDCBDAABCABACCBCCBB", 4},
    {"Excel2003的使用", "图表", -1, "CABCCCA", 3},
    {"Excel2003的使用", "数据库操作", -1, "DACABBC", 3},
    {"PowerPoint2003的使用", "概述", -1, "DADCCAD", 3},
    {"PowerPoint2003的使用", "创建演示文稿", -1, "DDDACDC", 3},
    {"PowerPoint2003的使用", "幻灯片制作", -1, "DBACABCBCDCBDDD", 3},
    {"PowerPoint2003的使用", "演示文稿播放", -1, "ABBBCBBDAD", 2},
    {"因特网的初步知识和简单应用", "计算机网络基本概念", -1, "AAADCADBDCCBABAA", 2},
    {"因特网的初步知识和简单应用", "因特网初步", -1, "CDBABCCACBBCCBB", 3},
    {"因特网的初步知识和简单应用", "因特网的简单应用", -1, "BCACCDDA", 3},
};

// Both numbers are 1-based: the set becomes an array index, and the question number goes to
// questionOf as given. The result is dereferenced without a check, so callers pass only numbers
// that exist.
const DrillQuestion &question(int set, int number)
{
    return *questionOf(secondDrillSets()[set - 1], number);
}

QStringList options(const DrillQuestion &q)
{
    // The options are returned in A to D order, so an index equals a key value.
    return {s(q.optionA), s(q.optionB), s(q.optionC), s(q.optionD)};
}

QString explanation(const DrillQuestion &q)
{
    // joinAnalysis hands back the joined analysis pieces as a std::string. formRules checks that
    // each question has one piece.
    return QString::fromStdString(joinAnalysis(q));
}
} // namespace

class TestSecondDrillBank : public QObject {
    Q_OBJECT
private slots:
    // A key of 0 to 3 becomes a letter. For example, set 1's keys 0, 1, 1, 0, 1 read "ABBAB".
    void setsKeysAndAnswers()
    {
        const auto sets = secondDrillSets();
        QCOMPARE(int(sets.size()), 12);
        int total = 0;
        for (int i = 0; i < 12; ++i) {
            const KeyRow &row = keyTable[i];
            const ChoiceDrillSet &set = sets[i];
            QCOMPARE(s(set.module), s(row.module));
            QCOMPARE(s(set.section), s(row.section));
            QCOMPARE(set.setIndex, row.setIndex);
            QString answers;
            for (const DrillQuestion &q : set.questions)
                answers += QChar(u'A' + q.key);
            QCOMPARE(answers, s(row.answers));
            total += int(set.questions.size());
        }
        // The lengths of the key strings are 5+10+20+7+7+7+7+15+10+16+15+8, which add up to 127.
        QCOMPARE(total, 127);
    }

    // Stems and options are compared word for word, including their uneven prefixes. Set 1 writes
    // "(A) " with a space, set 8 question 6 uses two spaces, and set 3 question 14 pads with
    // trailing blanks.
    void quotedQuestions()
    {
        QCOMPARE(s(question(1, 1).stem), s("1.一个EXCEL文件就是一个（）。"));
        QCOMPARE(options(question(1, 1)), (QStringList{s("(A) 工作簿"), s("(B) 工作表"), s("(C) 图表"), s("(D) 单元格")}));
        QCOMPARE(s(question(1, 2).stem), s("2.Excel工作表最多有（）列。"));
        QCOMPARE(options(question(1, 2)), (QStringList{"(A)65536", "(B)256", "(C)245", "(D)128"}));
        QCOMPARE(s(question(3, 14).stem), s("14.在Excel中，给当前单元格输入数值型数据时，默认为（）。"));
        QCOMPARE(options(question(3, 14)),
                 (QStringList{s("(A)居中      "), s("(B)左对齐      "), s("(C)右对齐      "), s("(D)随机    ")}));
        QCOMPARE(s(question(6, 1).stem), s("1.下面那一项不是PowerPoint的主要用途（）。"));
        QCOMPARE(options(question(6, 1)), (QStringList{s("(A)产品介绍"), s("(B)论文答辩"), s("(C)项目论证"), s("(D)工艺设计")}));
        QCOMPARE(s(question(8, 6).stem), s("6.PowerPoint提供了（）种幻灯片版式供用户创建演示文稿时使用。"));
        QCOMPARE(options(question(8, 6)), (QStringList{"(A)  12", "(B)  24", "(C)  28", "(D)  32"}));
        QCOMPARE(s(question(10, 1).stem), s("1.计算机网络的最基本功能是（）"));
        QCOMPARE(options(question(10, 1)), (QStringList{s("(A)数据传送"), s("(B)信息流通"), s("(C)数据共享"), s("(D)降低费用")}));
        QCOMPARE(s(question(10, 2).stem), s("2.Modem的功能是（）"));
        QCOMPARE(options(question(10, 2)), (QStringList{s("(A)实现模拟信号与数字信号的转换"), s("(B)实现数字信号的编码"),
                                                        s("(C)模拟信号的放大"), s("(D)数字信号的整形")}));
        QCOMPARE(s(question(10, 16).stem), s("16.Modem的功能是实现（  ）。"));
        QCOMPARE(options(question(10, 16)), (QStringList{s("(A)模拟信号与数字信号的转换"), s("(B)数字信号的编码"),
                                                         s("(C)模拟信号的放大"), s("(D)数字信号的整形")}));
        QCOMPARE(s(question(12, 8).stem), s("8.下列说法正确是(   )。"));
        QCOMPARE(options(question(12, 8)),
                 (QStringList{s("(A)若想使用电子邮件必须具有ISP提供的电子邮件帐号"), s("(B)电子邮件只能传送文本文件"),
                              s("(C)若想使用电子邮件，你的计算机必须有自己的IP地址"),
                              s("(D)在发送电子邮件时，必须与收件人使用的计算机建立实时连接")}));
        QCOMPARE(s(question(11, 5).stem), s("5.下列各项中，不能作为域名的是（）"));
        QCOMPARE(s(question(11, 7).stem), s("7.下列域名中，属于教育机构的是（）"));
        QCOMPARE(s(question(12, 5).stem), s("5.下列错误的电子邮件地址是（）"));
    }

    void quotedExplanations()
    {
        // The leading spaces are part of each explanation. Set 1 has two spaces here, as the key
        // table's row says.
        QCOMPARE(explanation(question(1, 2)), s("  Excel工作表有256列、65536行.列用A、B、C、D等字母表示，行用1、2、3、4数字表示."));
        QCOMPARE(explanation(question(3, 1)), s("    在Excel工作簿中，至少应含有1个工作表。"));
        QCOMPARE(explanation(question(5, 1)), s("   题中所列的A、B、C三项都是建立数据清单时应注意的事项."));
        QCOMPARE(explanation(question(6, 6)), s("   退出PowerPoint的正确操作是题中的B、C、D三项描述."));
        QCOMPARE(explanation(question(7, 7)), s("   模板文档的扩展名是.POT"));
        QCOMPARE(explanation(question(10, 16)),
                 s("  在计算机网络，数据传送有两种方式：基带传送和频带传送。在数据传送时，以原封不动的形式把来自终端的信息送入线路称为基带传输，这种方式适合于近距离传送。在远距离传送时，为防止信号畸变，一般采用频带传输，即将信号变换成便于在通信线路中传输的模拟信号进行传输。此时在发送端由数字信号变成模拟信号称为调制。在接收端由模拟信号变成数字信号称为解调。兼有这两种功能的装置称为调制解调器(Modem)。因此本题的正确答案为A。"));
    }

    void describedQuestions()
    {
        // Set 2, question 2: a number typed in full-width parentheses; B and C read alike.
        const QStringList typed = options(question(2, 2));
        // Dropping the 3-character "(B)"/"(C)" prefix leaves identical texts.
        QCOMPARE(typed[1].mid(3), typed[2].mid(3));
        QVERIFY(QRegularExpression(QStringLiteral("^\\(B\\) \\d{3}$")).match(typed[1]).hasMatch());
        QVERIFY(typed[3].startsWith(QStringLiteral("(D) （")) && typed[3].endsWith(QStringLiteral("）")));
        // Dropping "(D) " and the 4 characters before it leaves the text that the stem itself
        // contains.
        QVERIFY(s(question(2, 2).stem).contains(typed[3].mid(4)));
        // Host names and addresses are written directly after the prefix.
        for (auto [set, number] : {std::pair{11, 5}, {11, 7}, {12, 5}})
            for (const QString &option : options(question(set, number)))
                QVERIFY2(!option.at(3).isSpace() && option.contains(u'.'), qPrintable(option));
        // Set 11, question 5: the explanation names the host of its answer.
        const DrillQuestion &badHost = question(11, 5);
        // The keyed option, without its prefix, must appear in the explanation.
        QVERIFY(explanation(badHost).contains(options(badHost)[badHost.key].mid(3)));
        // Set 12, question 5: the keyed address lacks the part before the at sign.
        const DrillQuestion &badMail = question(12, 5);
        // Only the keyed option (C) begins with "@" right after its prefix. Each other option
        // still contains an "@" further in.
        QVERIFY(options(badMail)[badMail.key].startsWith(QStringLiteral("(C)@")));
        for (int i = 0; i < 4; ++i)
            if (i != badMail.key)
                QVERIFY(!options(badMail)[i].mid(3).startsWith(u'@') && options(badMail)[i].contains(u'@'));
    }

    void formRules()
    {
        // These are the three blank forms a stem may use: "（）", "（  ）" and "(   )".
        const QRegularExpression gap(QStringLiteral("（）|（  ）|\\(   \\)"));
        int fullStops = 0, chineseThenStop = 0, chineseStops = 0, extensions = 0, namingLetter = 0;
        int otherGaps = 0, shortest = 1000, longest = 0;
        const auto sets = secondDrillSets();
        for (int si = 0; si < 12; ++si) {
            for (int k = 1; k <= questionCount(sets[si]); ++k) {
                const DrillQuestion &q = *questionOf(sets[si], k);
                const QString where = QStringLiteral("set %1 question %2").arg(si + 1).arg(k);
                const QString stem = s(q.stem);
                // The stem must start with its own number and a dot, with no space after the dot.
                // For question 14 that is "14." followed at once by text.
                QVERIFY2(stem.startsWith(QString::number(k) + u'.') && !stem.at(QString::number(k).size() + 1).isSpace(),
                         qPrintable(where));
                QCOMPARE(stem.count(gap), 1);
                if (!stem.contains(QStringLiteral("（）")))
                    ++otherGaps;
                for (int i = 0; i < 4; ++i)
                    QVERIFY2(options(q)[i].startsWith(QStringLiteral("(%1)").arg(QChar(u'A' + i))), qPrintable(where));
                QVERIFY(q.key >= 0 && q.key <= 3);

                QCOMPARE(int(q.analysis.size()), 1);
                const QString text = explanation(q);
                QVERIFY2(!text.contains(u'\n') && !text.contains(u'\r'), qPrintable(where));
                // Set 7, question 4 is the one explanation with 2 leading blanks where its set has
                // 3.
                const int blanks = (si == 6 && k == 4) ? 2 : keyTable[si].leadingBlanks;
                // Exactly `blanks` spaces come first, so the character at that index must not be a
                // space.
                QVERIFY2(text.startsWith(QString(blanks, u' ')) && text.at(blanks) != u' ', qPrintable(where));
                shortest = std::min(shortest, int(text.size()));
                longest = std::max(longest, int(text.size()));
                // This count also takes in the four "。." endings that the next counter counts
                // separately.
                if (text.endsWith(u'.'))
                    ++fullStops;
                if (text.endsWith(QStringLiteral("。.")))
                    ++chineseThenStop;
                if (text.endsWith(u'。'))
                    ++chineseStops;
                // The three extension endings, such as ".POT", are neither '.' nor '。'. Together
                // 118 + 6 + 3 = 127, so every explanation falls into exactly one of those ending
                // groups.
                if (QRegularExpression(QStringLiteral("\\.[A-Z]{3}$")).match(text).hasMatch())
                    ++extensions;
                // Both explanations that name their answer letter end in "。", so they are also
                // counted among the six Chinese stops.
                if (QRegularExpression(QStringLiteral("答案为[A-D][.。]$")).match(text).hasMatch())
                    ++namingLetter;
            }
        }
        QCOMPARE(otherGaps, 2);
        QCOMPARE(fullStops, 118);
        QCOMPARE(chineseThenStop, 4);
        QCOMPARE(chineseStops, 6);
        QCOMPARE(extensions, 3);
        QCOMPARE(namingLetter, 2);
        QCOMPARE(shortest, 16);
        QCOMPARE(longest, 207);
    }

    // The lookup matches names byte for byte. An inner blank, full-width letters or a trailing
    // blank each find nothing, and the internet module has no overview set.
    void lookup_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("setIndex");
        QTest::addColumn<int>("expectedSet");  // 0: none
        QTest::newRow("sheet, first set") << "Excel2003的使用" << "工作表" << 0 << 2;
        QTest::newRow("sheet, second set") << "Excel2003的使用" << "工作表" << 1 << 3;
        QTest::newRow("sheet, third index") << "Excel2003的使用" << "工作表" << 2 << 0;
        QTest::newRow("sheet, nothing chosen") << "Excel2003的使用" << "工作表" << -1 << 0;
        QTest::newRow("charts, any index") << "Excel2003的使用" << "图表" << 5 << 4;
        QTest::newRow("blank in module") << "Excel 2003的使用" << "图表" << 0 << 0;
        QTest::newRow("full-width letters") << "Ｅｘｃｅｌ2003的使用" << "图表" << 0 << 0;
        QTest::newRow("overview, Excel") << "Excel2003的使用" << "概述" << 0 << 1;
        QTest::newRow("overview, PowerPoint") << "PowerPoint2003的使用" << "概述" << 0 << 6;
        QTest::newRow("overview, internet") << "因特网的初步知识和简单应用" << "概述" << 0 << 0;
        QTest::newRow("trailing blank") << "Excel2003的使用" << "图表 " << 0 << 0;
    }

    void lookup()
    {
        QFETCH(QString, module);
        QFETCH(QString, section);
        QFETCH(int, setIndex);
        QFETCH(int, expectedSet);
        // The byte arrays are kept in named variables, so the `constData()` pointers stay valid
        // during the lookup.
        const QByteArray m = module.toUtf8(), sec = section.toUtf8();
        // The lookup returns a pointer into the same sets array, so the test compares the address
        // with the expected element.
        const ChoiceDrillSet *set = findChoiceDrillSet(secondDrillSets(), m.constData(), sec.constData(), setIndex);
        if (expectedSet == 0)
            QVERIFY(set == nullptr);
        else
            QCOMPARE(set, &secondDrillSets()[expectedSet - 1]);
    }

    // Question numbers are 1-based. For the five-question set 1, numbers 0 and 6 give null, and 5
    // gives the fifth element.
    void questionNumbersOutsideASetNameNothing()
    {
        const ChoiceDrillSet &set = secondDrillSets()[0];
        QVERIFY(questionOf(set, 0) == nullptr);
        QVERIFY(questionOf(set, 6) == nullptr);
        QCOMPARE(questionOf(set, 5), set.questions.begin() + 4);
    }

    void chapterStudySectionsReachTheirSets_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("expectedSet");  // 0: the section has no set
        QTest::addColumn<QStringList>("entries");
        // Every section lists one "共一套" entry, even one with no set. The only exception is "基本操作",
        // which lists its two sheet sets.
        const QStringList one{QStringLiteral("共一套")};
        const QString excel = QStringLiteral("Excel 2010的使用");
        const QString ppt = QStringLiteral("PowerPoint 2010的使用");
        const QString net = QStringLiteral("因特网基础与简单应用");
        QTest::newRow("excel overview") << excel << "Excel 2010概述" << 1 << one;
        QTest::newRow("excel basics") << excel << "基本操作" << 2 << QStringList{"第一套", "第二套"};
        QTest::newRow("excel format") << excel << "格式化工作表" << 0 << one;
        QTest::newRow("excel formulas") << excel << "公式与函数" << 0 << one;
        QTest::newRow("excel charts") << excel << "图表" << 4 << one;
        QTest::newRow("excel database") << excel << "工作表中的数据库操作" << 5 << one;
        QTest::newRow("excel print") << excel << "工作表的打印和超链接" << 0 << one;
        QTest::newRow("excel protect") << excel << "保护数据" << 0 << one;
        QTest::newRow("ppt basics") << ppt << "PowerPoint基础" << 6 << one;
        QTest::newRow("ppt create") << ppt << "制作简单演示文稿" << 7 << one;
        QTest::newRow("ppt views") << ppt << "演示文稿的显示视图" << 0 << one;
        QTest::newRow("ppt look") << ppt << "修饰幻灯片的外观" << 8 << one;
        QTest::newRow("ppt pictures") << ppt << "插入图片、形状和艺术字" << 8 << one;
        QTest::newRow("ppt tables") << ppt << "插入表格" << 0 << one;
        QTest::newRow("ppt show") << ppt << "幻灯片放映设计" << 9 << one;
        QTest::newRow("ppt elsewhere") << ppt << "在其他计算机上放映演示文稿" << 0 << one;
        QTest::newRow("net concepts") << net << "计算机网络基本概念" << 10 << one;
        QTest::newRow("net basics") << net << "因特网基础" << 11 << one;
        QTest::newRow("net use") << net << "使用简单的因特网应用" << 12 << one;
    }

    void chapterStudySectionsReachTheirSets()
    {
        QFETCH(QString, module);
        QFETCH(QString, section);
        QFETCH(int, expectedSet);
        QFETCH(QStringList, entries);
        const QByteArray m = module.toUtf8(), sec = section.toUtf8();
        QCOMPARE(drillSetEntries(m.constData(), sec.constData()), entries);
        // bankDrillKey turns chapter study's module and section names into the bank's names. The
        // lookup then uses set index 0, which picks the first sheet set for "基本操作".
        const DrillKeyPair key = bankDrillKey(m.constData(), sec.constData());
        const ChoiceDrillSet *set = findChoiceDrillSet(secondDrillSets(), key.module, key.section, 0);
        if (expectedSet == 0)
            QVERIFY(set == nullptr);
        else
            QCOMPARE(set, &secondDrillSets()[expectedSet - 1]);
    }
};

QTEST_MAIN(TestSecondDrillBank)
#include "test_second_drill_bank.moc"
