// The built-in sets of the first multiple-choice drill window checked against
// the facts they must keep: keys, sizes, end texts, quoted texts and forms.
#include "bank_checks.h"
#include "drill_key_table.h"
#include "study/choice_drill_bank.h"

#include <QtTest>

namespace {
const ChoiceDrillSet &setAt(int number)
{
    return form6DrillBank()[std::size_t(number - 1)];
}

const DrillQuestion &questionAt(int set, int number)
{
    return *questionOf(setAt(set), number);
}

QStringList optionsOf(const DrillQuestion &q)
{
    return {fromUtf8(q.optionA), fromUtf8(q.optionB), fromUtf8(q.optionC), fromUtf8(q.optionD)};
}

QString analysisOf(const DrillQuestion &q)
{
    return fromUtf8(joinAnalysis(q));
}

const QString choiceOnly = QStringLiteral(
    "本套选择题已做完！如果想重做，请单击“上一题”按钮。单击“返回”按钮可选择其它章节进行训练。");
const QString withOperation = QStringLiteral(
    "本套选择题已做完！，如果想重做，请单击“上一题”按钮。单击“习题类型”下的三角按钮可选择“操作题”习题类型进行训练。");
} // namespace

class TestChoiceDrillBank : public QObject {
    Q_OBJECT
private slots:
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
    void everySetKeepsItsKeyTable()
    {
        QFETCH(int, number);
        QFETCH(QString, firstStem);
        const DrillKeyRow &row = drillKeyTable[number - 1];
        const QString module = fromUtf8(row.moduleCaption);
        const QString section = fromUtf8(row.sectionCaption);
        const bool operationToo = row.operationToo;
        const QString keys = fromUtf8(row.keys);
        QVERIFY(int(form6DrillBank().size()) >= number);
        const ChoiceDrillSet &set = setAt(number);
        QCOMPARE(fromUtf8(set.module), module);
        QCOMPARE(fromUtf8(set.section), section);
        QCOMPARE(set.setIndex, 0);
        QCOMPARE(findChoiceDrillSet(form6DrillBank(), set.module, set.section, 0), &set);
        QCOMPARE(findChoiceDrillSet(form6DrillBank(), set.module, set.section, 1), nullptr);
        QCOMPARE(fromUtf8(set.endText), operationToo ? withOperation : choiceOnly);
        const QString sequence = QString(keys).remove(u' ');
        QCOMPARE(questionCount(set), int(sequence.size()));
        QString given;
        for (int n = 1; n <= questionCount(set); ++n) {
            const DrillQuestion &q = questionAt(number, n);
            given += QChar(u'A' + q.key);
            // Own number and a point, then the question at once.
            const QString stem = fromUtf8(q.stem);
            const QString prefix = QString::number(n) + u'.';
            QVERIFY2(stem.startsWith(prefix) && stem.size() > prefix.size() && stem.at(prefix.size()) != u' ',
                     qPrintable(stem));
            const QStringList options = optionsOf(q);
            for (int i = 0; i < 4; ++i) {
                QVERIFY2(options[i].startsWith(QStringLiteral("(%1)").arg(QChar(u'A' + i))), qPrintable(options[i]));
                QVERIFY(!options[i].contains(u'\n') && !options[i].contains(u'\r'));
                QVERIFY(options[i].size() <= 51);
            }
            QVERIFY(!stem.contains(u'\n') && !stem.contains(u'\r'));
            QVERIFY(stem.size() <= 112);
            const QString analysis = analysisOf(q);
            const int lead = leadingBlanks(analysis);
            QVERIFY2(lead >= 2 && lead <= 4 && analysis.at(lead) != QChar(0x3000), qPrintable(analysis));
            QVERIFY(analysis.size() >= 16 && analysis.size() <= 361);
        }
        QCOMPARE(given, sequence);
        QCOMPARE(fromUtf8(questionAt(number, 1).stem), firstStem);
        QCOMPARE(questionOf(set, 0), nullptr);
        QCOMPARE(questionOf(set, questionCount(set) + 1), nullptr);
    }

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
    }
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
    }
    void quotedAnalyses()
    {
        QFETCH(int, set);
        QFETCH(int, number);
        QFETCH(int, key);
        QFETCH(QStringList, lines);
        const DrillQuestion &q = questionAt(set, number);
        QCOMPARE(q.key, key);
        QCOMPARE(analysisOf(q), lines.join(QStringLiteral("\r\n")));
    }
};

QTEST_MAIN(TestChoiceDrillBank)
#include "test_choice_drill_bank.moc"
