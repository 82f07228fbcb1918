// The built-in sets of the first multiple-choice drill window checked against
// the facts they must keep: keys, sizes, end texts, quoted texts and forms.
#include "bank_checks.h"
#include "drill_key_table.h"
#include "study/choice_drill_bank.h"

#include <QMap>
#include <QtTest>

#include <algorithm>

namespace {
// Turns a 1-based set number into an index of form6DrillBank(), so set 1 is element 0 and set 13
// is the last. There is no range check, so callers must keep number between 1 and the bank's size.
const ChoiceDrillSet &setAt(int number)
{
    return form6DrillBank()[std::size_t(number - 1)];
}

// Dereferences what questionOf returns without checking it. questionOf gives nullptr for number 0
// and for one past the last question, so both set and number must be in range.
const DrillQuestion &questionAt(int set, int number)
{
    return *questionOf(setAt(set), number);
}

// Lists the options in A-to-D order, so the option at index i is the one a key of i names and the
// one whose prefix carries letter 'A' + i.
QStringList optionsOf(const DrillQuestion &q)
{
    return {fromUtf8(q.optionA), fromUtf8(q.optionB), fromUtf8(q.optionC), fromUtf8(q.optionD)};
}

// Gives the analysis as one string. joinAnalysis merges the stored lines, and the quoted
// multi-line analyses below show that they are joined with CRLF.
QString analysisOf(const DrillQuestion &q)
{
    return fromUtf8(joinAnalysis(q));
}

// The end text expected for a set whose key-table row has operationToo false.
const QString choiceOnly = QStringLiteral(
    "本套选择题已做完！如果想重做，请单击“上一题”按钮。单击“返回”按钮可选择其它章节进行训练。");
// The end text expected when operationToo is true. It differs from choiceOnly in the comma after
// the exclamation mark and in pointing the learner to the operation type. It is compared character
// for character.
const QString withOperation = QStringLiteral(
    "本套选择题已做完！，如果想重做，请单击“上一题”按钮。单击“习题类型”下的三角按钮可选择“操作题”习题类型进行训练。");
} // namespace

class TestChoiceDrillBank : public QObject {
    Q_OBJECT
private slots:
    // One row per set that the bank holds, pairing set number i + 1 with the i-th quoted first
    // stem. The stems are listed in bank order, and bankTotals pins the bank at 13 sets, matching
    // the 13 stems here.
    void everySetKeepsItsKeyTable_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("firstStem");
        const char *firstStems[] = {
            "1.世界上第一台现代意义上的计算机于（）年在（）问世，其名称是（），它的主要元件是（）。",
            "1.下列关于数据和信息的说法中不正确的是（）。",
            "1.多媒体电脑的最重要特点是（）。",
            "1.计算机病毒是可以造成机器故障的（）。",
            "1.运算器的主要功能是进行（）。",
            "1.（）称为完整的计算机软件。",
            "1.下面关于进程、作业、程序的关系叙述中正确的是（）。",
            "1.Windows 7是第二代具备完善（）位支持的操作系统。",
            "1.Word程序启动后就自动打开一个名为（）的新文档。",
            "1.在Word中“打开”文档的作用是（）。",
            "1.WORD把格式化分为（）等3类",
            "1.在WORD中，插入表格时，以下说法中正确的是（）。",
            "1.当用绘图椭圆工具绘制圆时，必须按住（）键来拖动鼠标绘制。",
        };
        const int written = int(form6DrillBank().size());
        for (int i = 0; i < written; ++i)
            QTest::addRow("%d", i + 1) << i + 1 << QString::fromUtf8(firstStems[i]);
    }
    // Checks one set against row number - 1 of drillKeyTable: its captions, that a lookup by
    // captions finds exactly this set, the end text chosen by operationToo, the answer letters,
    // the form of each stem, option and analysis, and that questionOf rejects numbers outside 1 to
    // the count.
    void everySetKeepsItsKeyTable()
    {
        QFETCH(int, number);
        QFETCH(QString, firstStem);
        const DrillKeyRow &row = drillKeyTable[number - 1];
        const QString module = fromUtf8(row.moduleCaption);
        const QString section = fromUtf8(row.sectionCaption);
        const bool operationToo = row.operationToo;
        const QString keys = fromUtf8(row.keys);
        // Asserted before setAt, which indexes the bank without a range check.
        QVERIFY(int(form6DrillBank().size()) >= number);
        const ChoiceDrillSet &set = setAt(number);
        QCOMPARE(fromUtf8(set.module), module);
        QCOMPARE(fromUtf8(set.section), section);
        // Each module and section holds only set index 0. A lookup with index 0 returns this very
        // object, and one with index 1 returns nullptr.
        QCOMPARE(set.setIndex, 0);
        QCOMPARE(findChoiceDrillSet(form6DrillBank(), set.module, set.section, 0), &set);
        QCOMPARE(findChoiceDrillSet(form6DrillBank(), set.module, set.section, 1), nullptr);
        QCOMPARE(fromUtf8(set.endText), operationToo ? withOperation : choiceOnly);
        // The key string may carry blanks between groups of letters. With them removed there is
        // one letter per question: "ABD C" becomes "ABDC", so the set must have 4 questions.
        const QString sequence = QString(keys).remove(u' ');
        QCOMPARE(questionCount(set), int(sequence.size()));
        QString given;
        for (int n = 1; n <= questionCount(set); ++n) {
            const DrillQuestion &q = questionAt(number, n);
            // Key values 0 to 3 become letters A to D, so a key of 2 adds "C". The string built
            // here must equal the table's letters in question order.
            given += QChar(u'A' + q.key);
            // Own number and a point, then the question at once.
            const QString stem = fromUtf8(q.stem);
            // Question 12 must begin "12." followed at once by a non-blank character. The size
            // check keeps at(prefix.size()) inside the string.
            const QString prefix = QString::number(n) + u'.';
            QVERIFY2(stem.startsWith(prefix) && stem.size() > prefix.size() && stem.at(prefix.size()) != u' ',
                     qPrintable(stem));
            const QStringList options = optionsOf(q);
            for (int i = 0; i < 4; ++i) {
                // Each option starts with its own letter in round brackets, from "(A)" at index 0
                // to "(D)" at index 3.
                QVERIFY2(options[i].startsWith(QStringLiteral("(%1)").arg(QChar(u'A' + i))), qPrintable(options[i]));
                QVERIFY(!options[i].contains(u'\n') && !options[i].contains(u'\r'));
                // 51 is the longest option that formsOfTheTexts measures over the whole bank, so
                // this bound is met exactly.
                QVERIFY(options[i].size() <= 51);
            }
            QVERIFY(!stem.contains(u'\n') && !stem.contains(u'\r'));
            // 112 is the longest stem found in formsOfTheTexts, so at least one stem sits right at
            // this bound.
            QVERIFY(stem.size() <= 112);
            const QString analysis = analysisOf(q);
            const int lead = leadingBlanks(analysis);
            // Each analysis has two to four leading blanks, as leadingBlanks counts them, and the
            // character after them is not the ideographic space U+3000. formsOfTheTexts finds 21,
            // 37 and 195 analyses with 2, 3 and 4 blanks.
            QVERIFY2(lead >= 2 && lead <= 4 && analysis.at(lead) != QChar(0x3000), qPrintable(analysis));
            // 16 and 361 are the shortest and longest analyses over the bank, as formsOfTheTexts
            // confirms.
            QVERIFY(analysis.size() >= 16 && analysis.size() <= 361);
        }
        // The key letters, read in question order, must equal the table's sequence.
        QCOMPARE(given, sequence);
        QCOMPARE(fromUtf8(questionAt(number, 1).stem), firstStem);
        // questionOf is 1-based: number 0 and count + 1 both lie outside the set and give nullptr.
        QCOMPARE(questionOf(set, 0), nullptr);
        QCOMPARE(questionOf(set, questionCount(set) + 1), nullptr);
    }

    // Checks counts over the whole bank: 13 sets with 253 questions, split 84 + 98 + 71 across the
    // three module captions and 61 + 65 + 62 + 65 across keys A to D. Each split adds up to the
    // same total.
    void bankTotals()
    {
        const auto bank = form6DrillBank();
        QCOMPARE(int(bank.size()), 13);
        QMap<QString, int> perModule;
        int keyCounts[4] = {};
        int total = 0;
        for (const ChoiceDrillSet &set : bank) {
            perModule[fromUtf8(set.module)] += questionCount(set);
            total += questionCount(set);
            for (const DrillQuestion &q : set.questions) {
                // The range check comes before the increment, so a key outside 0 to 3 fails here
                // rather than indexing past keyCounts.
                QVERIFY(q.key >= 0 && q.key <= 3);
                ++keyCounts[q.key];
            }
        }
        QCOMPARE(total, 253);
        QCOMPARE(perModule.value(QStringLiteral("计算机基础知识")), 84);
        QCOMPARE(perModule.value(QStringLiteral("计算机系统")), 98);
        QCOMPARE(perModule.value(QStringLiteral("Word 2010的使用")), 71);
        QCOMPARE(keyCounts[0], 61);
        QCOMPARE(keyCounts[1], 65);
        QCOMPARE(keyCounts[2], 62);
        QCOMPARE(keyCounts[3], 65);
        // Keys differ from every caption by a blank: nothing found.
        QCOMPARE(findChoiceDrillSet(bank, "计算机系统", "Windows7操作系统", 0), nullptr);
        QCOMPARE(findChoiceDrillSet(bank, "Word2010的使用", "Word 2010基础", 0), nullptr);
        // With the blank in "Windows 7" the lookup succeeds. It returns the eighth set, index 7,
        // whose first stem is the Windows 7 question quoted in the key-table test.
        QCOMPARE(findChoiceDrillSet(bank, "计算机系统", "Windows 7操作系统", 0), &bank[7]);
    }

    // How stems, options and analyses are written, over the whole bank.
    void formsOfTheTexts()
    {
        // Counters over every question of every set. Each total is compared after the loops, so a
        // change to any text in the bank shows up here.
        int stemsWithMark = 0, stemsEndingBlank = 0, longestStem = 0;
        int blankAfterPrefix = 0, noBlankAfterPrefix = 0, optionsEndingBlank = 0, longestOption = 0;
        QMap<int, int> leads;
        QMap<QString, int> endings;
        int shortest = 1000, longest = 0;
        QMap<QString, QStringList> byText;
        QStringList multiLine;
        int setNumber = 0;
        for (const ChoiceDrillSet &set : form6DrillBank()) {
            ++setNumber;
            int n = 0;
            for (const DrillQuestion &q : set.questions) {
                ++n;
                const QString stem = fromUtf8(q.stem);
                stemsWithMark += stem.contains(QStringLiteral("（）")) ? 1 : 0;
                stemsEndingBlank += stem.endsWith(u' ') ? 1 : 0;
                longestStem = std::max(longestStem, int(stem.size()));
                for (const char *o : {q.optionA, q.optionB, q.optionC, q.optionD}) {
                    const QString option = fromUtf8(o);
                    (option.at(3) == u' ' ? blankAfterPrefix : noBlankAfterPrefix)++;
                    optionsEndingBlank += option.endsWith(u' ') ? 1 : 0;
                    longestOption = std::max(longestOption, int(option.size()));
                }
                const QString analysis = analysisOf(q);
                ++leads[leadingBlanks(analysis)];
                // The two-character endings are tested before the one-character ones. "。." and "
                // ." both end with ".", so in the other order they would be counted as ".".
                if (analysis.endsWith(QStringLiteral("。.")))
                    ++endings[QStringLiteral("。.")];
                else if (analysis.endsWith(QStringLiteral(" .")))
                    ++endings[QStringLiteral(" .")];
                else if (analysis.endsWith(u'。'))
                    ++endings[QStringLiteral("。")];
                else if (analysis.endsWith(u'.'))
                    ++endings[QStringLiteral(".")];
                else
                    ++endings[QStringLiteral("other")];
                shortest = std::min(shortest, int(analysis.size()));
                longest = std::max(longest, int(analysis.size()));
                // Groups positions such as "2/31" by identical analysis text. Any text used by
                // more than one question then shows up with all of its positions.
                byText[analysis] << QStringLiteral("%1/%2").arg(setNumber).arg(n);
                // q.analysis holds the analysis as separate lines. A question with more than one
                // line is recorded as set/number:lines, such as "1/2:8" for the eight-line
                // analysis quoted in quotedAnalyses.
                if (q.analysis.size() > 1)
                    multiLine << QStringLiteral("%1/%2:%3").arg(setNumber).arg(n).arg(q.analysis.size());
            }
        }
        // With 253 questions the counts cross-check: four options each gives 1012 = 914 + 98
        // prefix cases, leading blanks give 195 + 37 + 21 = 253, and the endings give 155 + 85 + 6
        // + 2 + 5 = 253.
        QCOMPARE(stemsWithMark, 217);
        QCOMPARE(stemsEndingBlank, 3);
        QCOMPARE(longestStem, 112);
        QCOMPARE(blankAfterPrefix, 914);
        QCOMPARE(noBlankAfterPrefix, 98);
        QCOMPARE(optionsEndingBlank, 124);
        QCOMPARE(longestOption, 51);
        QCOMPARE(leads.value(4), 195);
        QCOMPARE(leads.value(3), 37);
        QCOMPARE(leads.value(2), 21);
        QCOMPARE(endings.value(QStringLiteral("。")), 155);
        QCOMPARE(endings.value(QStringLiteral(".")), 85);
        QCOMPARE(endings.value(QStringLiteral("。.")), 6);
        QCOMPARE(endings.value(QStringLiteral(" .")), 2);
        QCOMPARE(endings.value(QStringLiteral("other")), 5);
        QCOMPARE(shortest, 16);
        QCOMPARE(longest, 361);
        // Only two analyses span several lines: set 1 question 2 with eight lines, and set 3
        // question 3 with two.
        QCOMPARE(multiLine, (QStringList{"1/2:8", "3/3:2"}));
        QStringList shared;
        // QMap walks its keys in sorted order, and each list keeps the order in which positions
        // were appended, so the shared entry reads "2/31,2/34".
        for (auto it = byText.cbegin(); it != byText.cend(); ++it) {
            if (it.value().size() > 1)
                shared << it.value().join(u',');
        }
        // Exactly one analysis text is shared, by questions 31 and 34 of set 2. quotedAnalyses
        // quotes that same pair with one text and two different keys.
        QCOMPARE(shared, QStringList{"2/31,2/34"});
    }

    // Questions quoted whole from several sets. The key is the index of the right option, so 2
    // names "(C)" and 0 names "(A)". Row 9/1 has three leading blanks and a "。." ending. Row 13/7
    // has two blanks, the same ending and options with no blank after the prefix. Row 12/11 has
    // options ending in a blank.
    void quotedQuestions_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("analysis");
        QTest::newRow("1/1") << 1 << 1
                             << "1.世界上第一台现代意义上的计算机于（）年在（）问世，其名称是（），它的主要元件是（）。"
                             << QStringList{"(A) 1941，美国，ENIAC（电子数字积分计算机），电子管",
                                            "(B) 1945，英国，ENIAC（电子数字积分计算机），晶体管",
                                            "(C) 1946，美国，ENIAC（电子数字积分计算机），电子管",
                                            "(D) 1947，英国，ENIAC（电子数字积分计算机），晶体管"}
                             << 2
                             << "    1946年、世界上第一台电子计算机ENIAC（电子数字积分计算机）在美国宾夕法尼亚大学诞生了，它是为计算弹道和射击表而设计的，主要元件是电子管。";
        QTest::newRow("5/1") << 5 << 1 << "1.运算器的主要功能是进行（）。"
                             << QStringList{"(A) 算术运算", "(B) 逻辑运算", "(C) 算术或逻辑运算", "(D) 函数运算"} << 2
                             << "    运算器是计算机处理数据形成信息的加工厂，它的主要功能是对二进制数码进行算术运算或逻辑运算。";
        QTest::newRow("7/8") << 7 << 8 << "8.下列哪个操作系统是分时操作系统？（）"
                             << QStringList{"(A) DOS", "(B) Windows", "(C) DOS/VSE", "(D) UNIX"} << 3
                             << "    Unix是国际上最流行的分时操作系统。";
        QTest::newRow("9/1") << 9 << 1 << "1.Word程序启动后就自动打开一个名为（）的新文档。"
                             << QStringList{"(A) Noname", "(B) Untitled", "(C) 文件1", "(D) 文档1"} << 3
                             << "   Word程序启动后就自动打开一个名为文档1的文档。.";
        QTest::newRow("12/11") << 12 << 11 << "11.当前插入点在表格中某行的最后一个单元格内，按(Enter)键后可以使（）。"
                               << QStringList{"(A) 插入点所在的行加宽 ", "(B) 插入点所在的列加宽 ",
                                              "(C) 插入点下一行增加一行 ", "(D) 对表格不起作用 "}
                               << 0 << "    当前插入点在表格中某行的最后一个单元格内，按(Enter)键后可以使插入点所在的行加宽。";
        QTest::newRow("13/7") << 13 << 7 << "7.在WORD文档中插入艺术字后，可通过（）改变艺术字角度。"
                              << QStringList{"(A)自由旋转", "(B)鼠标拖动", "(C)改变方向", "(D)移动位置"} << 0
                              << "  在WORD文档中插入艺术字后，可通过自由旋转改变艺术字角度。.";
    }
    // Compares the stem, the four options in A-to-D order, the key and the joined analysis of one
    // quoted question.
    void quotedQuestions()
    {
        QFETCH(int, set);
        QFETCH(int, number);
        QFETCH(QString, stem);
        QFETCH(QStringList, options);
        QFETCH(int, key);
        QFETCH(QString, analysis);
        const DrillQuestion &q = questionAt(set, number);
        QCOMPARE(fromUtf8(q.stem), stem);
        QCOMPARE(optionsOf(q), options);
        QCOMPARE(q.key, key);
        QCOMPARE(analysisOf(q), analysis);
    }

    // Analyses quoted line by line. Rows 2/31 and 2/34 share one text but have keys 3 and 0. Row
    // 3/3 is a two-line analysis whose second line has no leading blanks. Rows 4/1 and 13/1 show
    // the "." and " ." endings.
    void quotedAnalyses_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("1/2") << 1 << 2 << 2
                             << QStringList{
                                    "    在ENIAC的研制过程中，由美籍匈牙利数学家冯·诺依曼总结并归纳了以下三点：",
                                    "    （1）采用二进制",
                                    "    在计算机内部，程序和数据采用二进制代码表示。",
                                    "    （2）存储程序控制",
                                    "    程序和数据存放在存储器中，即程序存储的概念。计算机执行程序时，无需人工干预，能自动、连续地执行程序，并得到预期的结果。",
                                    "    （3）计算机的五个基本部件",
                                    "    计算机应具有运算器、控制器、存储器、输入设备和输出设备等五个基本功能部件。",
                                    "    今天的计算机基本结构仍采用其提出的原理和思想，所以人们称符合这种设计的计算机是冯·诺依曼机。"};
        const QString ascii = QStringLiteral(
            "    在ASCII码中，按照ASCII码值从小到大排列顺序是阿拉伯数字、英文大写字母、英文小写字母.");
        QTest::newRow("2/31") << 2 << 31 << 3 << QStringList{ascii};
        QTest::newRow("2/34") << 2 << 34 << 0 << QStringList{ascii};
        QTest::newRow("3/3") << 3 << 3 << 3
                             << QStringList{"   音频数据量（B）=采样时间(s) x 采样频率(Hz) x 量化位数(b) x 声道数/8",
                                            "所以本题的数据量=240 x 44100 x 16 x 2/8=42.34MB。"};
        QTest::newRow("4/1") << 4 << 1 << 3 << QStringList{"   计算机病毒是一种破坏性程序."};
        QTest::newRow("13/1") << 13 << 1 << 2
                              << QStringList{"  当用绘图椭圆工具绘制圆时，必须按住Shift键来拖动鼠标绘制 ."};
    }
    void quotedAnalyses()
    {
        QFETCH(int, set);
        QFETCH(int, number);
        QFETCH(int, key);
        QFETCH(QStringList, lines);
        const DrillQuestion &q = questionAt(set, number);
        QCOMPARE(q.key, key);
        // The stored lines joined with CRLF must give exactly the text analysisOf returns, so
        // "\r\n" is the separator between analysis lines.
        QCOMPARE(analysisOf(q), lines.join(QStringLiteral("\r\n")));
    }
};

// Expands to a main that creates the application and runs every private slot, with each _data slot
// feeding its test's rows.
QTEST_MAIN(TestChoiceDrillBank)
#include "test_choice_drill_bank.moc"
