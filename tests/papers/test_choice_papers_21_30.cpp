// Multiple-choice papers 21 to 30: keys, the records given word for word, the
// form of every record, and the second choice loader that holds them.
#include "bank_checks.h"
#include "fakes.h"
#include "loader_steps.h"

#include "exam/form10_paper_chooser.h"
#include "papers/choice_bank.h"
#include "papers/form23_choice_loader.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <utility>

namespace {

using Record = std::pair<int, int>;  // paper, question

// Exact-label lookup in the bank of papers 21 to 40, which gives nullptr for any other number.
// recordAt dereferences the result unchecked, so callers pass only 21 to 40.
const ChoicePaper *paperOf(int paper)
{
    return findChoicePaper(choicePapers21to40(), paperLabel(paper).toStdString());
}

const ChoiceRecord &recordAt(int paper, int question)
{
    return recordOf(*paperOf(paper), question);
}

// Reads from the bank of papers 1 to 20; sharedExplanation and sameQuestion use it for papers 11,
// 15 and 20.
const ChoiceRecord &earlierRecordAt(int paper, int question)
{
    return recordOf(*findChoicePaper(choicePapers1to20(), paperLabel(paper).toStdString()), question);
}

// Byte 3 is the one right after the three ASCII bytes of "(A)". The length check keeps it in
// range, so "(A) RAM" gives true and "(A)127" gives false.
bool hasBlankAfterPrefix(const char *option)
{
    return std::strlen(option) > 3 && option[3] == ' ';
}

// The answer gap: full-width brackets with nothing but blanks between them,
// or ASCII brackets with at least one blank and nothing else between them.
const QRegularExpression &gapPattern()
{
    // Group 1 is the full-width gap and may be empty; group 2 is the ASCII gap and needs at least
    // one blank, so text such as "(B)" or "()" inside a stem is never taken for a gap.
    static const QRegularExpression gap(QStringLiteral("（([ \u3000]*)）|\\(([ \u3000]+)\\)"));
    return gap;
}

// Describes the first gap in a stem: its bracket kind, its number of blanks, and whether it closes
// the stem.
struct Gap {
    bool ascii = false;
    int blanks = 0;
    bool atEnd = false;  // nothing but a full stop, perhaps after one blank, follows it
};

Gap gapOf(const QString &stem)
{
    // Only the first gap is read; recordForm first checks that there is exactly one.
    const QRegularExpressionMatch m = gapPattern().match(stem);
    Gap gap;
    // Group 2 needs at least one blank, so its length is above zero only when the ASCII
    // alternative matched; after a full-width match it is 0.
    gap.ascii = m.capturedLength(2) > 0;
    // Blanks are counted in UTF-16 units, so a U+3000 counts as one, like an ASCII space.
    gap.blanks = int(gap.ascii ? m.capturedLength(2) : m.capturedLength(1));
    const QString rest = stem.mid(m.capturedEnd());
    // For example "…（  ）。" leaves "。" and a stem ending in the gap leaves "", both at the end,
    // while "…（  ）个不同的字符。" leaves more text, so the gap is inside.
    gap.atEnd = rest.isEmpty() || rest == QStringLiteral("。") || rest == QStringLiteral(" 。");
    return gap;
}

// Maps a row's kind to one of the address checks from bank_checks.h. Any other kind gives an empty
// function, which addressAnswers rejects with QVERIFY(bool(valid)).
std::function<bool(const QString &)> addressRule(const QByteArray &kind)
{
    if (kind == "ipv4")
        return validIpv4;
    if (kind == "mail")
        return validMailAddress;
    if (kind == "url")
        return validWebAddress;
    return {};
}

// ---- The facts of the ten papers, as a table per paper --------------------

// Questions whose four options put one blank after the prefix.
QList<int> blankAfterPrefix(int paper)
{
    // Cases fall through, so papers 22 to 26 share one list and 29 shares 30's. Any other number
    // returns an empty list, meaning no question of that paper has blanks after its prefixes.
    switch (paper) {
    case 21:
        return {9, 10, 14, 15, 20};
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
        return {9, 10, 14, 15};
    case 27:
        return {9, 10, 14, 15, 16};
    case 28:
        return {1, 2, 3, 10, 11, 12, 13, 14, 15, 16};
    case 29:
    case 30:
        return {1, 2, 3, 6, 10, 11, 12, 13, 14, 15, 16};
    }
    return {};
}

// Records whose explanation starts with one blank; recordForm expects the blank exactly for these,
// and {30, 4} is among them.
const std::set<Record> &explanationsWithLeadingBlank()
{
    static const std::set<Record> records = {
        {28, 14}, {28, 15}, {29, 11}, {29, 14}, {29, 15}, {29, 17}, {29, 18}, {30, 3},  {30, 4},  {30, 8},
        {30, 9},  {30, 10}, {30, 11}, {30, 12}, {30, 14}, {30, 15}, {30, 16}, {30, 17}, {30, 18},
    };
    return records;
}

// The options whose text ends with one blank: record and option index.
const std::set<std::pair<Record, int>> &optionsWithTrailingBlank()
{
    // The option index counts from 0, so 1 is option B and 3 is option D.
    static const std::set<std::pair<Record, int>> options = {
        {{26, 8}, 1}, {{27, 8}, 1}, {{28, 8}, 1}, {{29, 5}, 3}, {{30, 5}, 3},
    };
    return options;
}

// Stems ending in " 。"; recordForm requires that ending exactly for these and never two blanks.
const std::set<Record> &blankBeforeClosingFullStop()
{
    static const std::set<Record> records = {{28, 12}, {29, 12}, {29, 16}, {30, 16}};
    return records;
}

} // namespace

class TestChoicePapers21To30 : public QObject {
    Q_OBJECT
private slots:
    void labelsInOrder();
    void onlyExactLabelsAreFound_data();
    void onlyExactLabelsAreFound();
    void keys_data();
    void keys();
    void keyTotals();
    void quotedRecords_data();
    void quotedRecords();
    void sharedExplanation();
    void sameQuestion_data();
    void sameQuestion();
    void recordForm_data();
    void recordForm();
    void gapTotals();
    void explanationLengths();
    void numericAnswers_data();
    void numericAnswers();
    void extremeAnswers_data();
    void extremeAnswers();
    void addressAnswers_data();
    void addressAnswers();
    void addressesUseDocumentationValues();

    void loaderFillsSlotsOfEveryPaper_data();
    void loaderFillsSlotsOfEveryPaper();
    void loaderStoresNothingForOtherTexts_data();
    void loaderStoresNothingForOtherTexts();
    void aLoadedLoaderRunsAgainOnlyAfterUnloading();
    void withoutThePaperChooserTheLoaderStoresNothing();
};

void TestChoicePapers21To30::labelsInOrder()
{
    const std::span<const ChoicePaper> first = choicePapers21to25();
    const std::span<const ChoicePaper> second = choicePapers26to30();
    QCOMPARE(first.size(), std::size_t(5));
    QCOMPARE(second.size(), std::size_t(5));
    for (int n = 21; n <= 30; ++n) {
        // Numbers 21 to 25 index the first bank from 0 and 26 to 30 the second, e.g. paper 27 is
        // second[1].
        const ChoicePaper &paper = n <= 25 ? first[std::size_t(n - 21)] : second[std::size_t(n - 26)];
        QCOMPARE(fromUtf8(paper.label), paperLabel(n));
        QCOMPARE(paper.records.size(), std::size_t(20));
        QVERIFY(paperOf(n) != nullptr);
        QCOMPARE(fromUtf8(paperOf(n)->label), paperLabel(n));
    }
    // The second loader's papers begin with these ten, in ascending order.
    const std::span<const ChoicePaper> all = choicePapers21to40();
    QVERIFY(all.size() >= 10);
    for (int n = 21; n <= 30; ++n)
        QCOMPARE(fromUtf8(all[std::size_t(n - 21)].label), paperLabel(n));
}

void TestChoicePapers21To30::onlyExactLabelsAreFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("paper");  // 0: none

    // Each of the ten labels must find its own paper; a paper value of 0 marks rows that must find
    // nothing.
    for (int n = 21; n <= 30; ++n)
        QTest::newRow(qPrintable(paperLabel(n))) << paperLabel(n) << n;
    QTest::newRow("第2套") << QStringLiteral("第2套") << 0;
    QTest::newRow("第3套") << QStringLiteral("第3套") << 0;
    QTest::newRow("leading zero") << QStringLiteral("第021套") << 0;
    QTest::newRow("leading blank") << QStringLiteral(" 第21套") << 0;
    QTest::newRow("trailing blank") << QStringLiteral("第30套 ") << 0;
    // Full-width digits must not be read as paper 25, so matching compares text, not numeric
    // value.
    QTest::newRow("full-width digits") << QStringLiteral("第２５套") << 0;
    QTest::newRow("number alone") << QStringLiteral("25") << 0;
    QTest::newRow("第31套") << QStringLiteral("第31套") << 0;
}

void TestChoicePapers21To30::onlyExactLabelsAreFound()
{
    QFETCH(QString, text);
    QFETCH(int, paper);

    // Looked up in the two banks of these ten papers only.
    const std::string label = text.toStdString();
    // The second bank is searched only when the first finds nothing.
    const ChoicePaper *found = findChoicePaper(choicePapers21to25(), label);
    if (!found)
        found = findChoicePaper(choicePapers26to30(), label);
    if (paper == 0) {
        QVERIFY(found == nullptr);
    } else {
        QVERIFY(found != nullptr);
        QCOMPARE(fromUtf8(found->label), paperLabel(paper));
        // Equal begin iterators mean both spans point at one record array; separate arrays with
        // equal text would fail.
        QVERIFY(found->records.begin() == paperOf(paper)->records.begin());  // the loader's copy holds the same records
    }
}

void TestChoicePapers21To30::keys_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("countA");
    QTest::addColumn<int>("countB");
    QTest::addColumn<int>("countC");
    QTest::addColumn<int>("countD");

    // Each row's counts sum to 20, e.g. 7 + 4 + 4 + 5 for paper 21.
    QTest::newRow("第21套") << 21 << QByteArray("CBCAD ADABA ACADD BDACB") << 7 << 4 << 4 << 5;
    QTest::newRow("第22套") << 22 << QByteArray("CCADD AADAB CBAAB CDCBD") << 6 << 4 << 5 << 5;
    QTest::newRow("第23套") << 23 << QByteArray("BADDB BACDB ABBAC AACCB") << 6 << 7 << 4 << 3;
    QTest::newRow("第24套") << 24 << QByteArray("CADBC ABCDB AABDB DCDAC") << 5 << 5 << 5 << 5;
    QTest::newRow("第25套") << 25 << QByteArray("BCDBB ADBBD DCBDA ABBCD") << 3 << 8 << 3 << 6;
    QTest::newRow("第26套") << 26 << QByteArray("DDBCB ADBCD CCACB BBDCD") << 2 << 6 << 6 << 6;
    QTest::newRow("第27套") << 27 << QByteArray("BBBBA AAACD BACDB BADDC") << 6 << 7 << 3 << 4;
    QTest::newRow("第28套") << 28 << QByteArray("BABCC DADCC CCDDD CABCB") << 3 << 4 << 8 << 5;
    QTest::newRow("第29套") << 29 << QByteArray("CCAAC ABCAD ACACB ACBDA") << 8 << 3 << 7 << 2;
    QTest::newRow("第30套") << 30 << QByteArray("ACBBC BCCBC BBDBB CDBDB") << 1 << 10 << 6 << 3;
}

void TestChoicePapers21To30::keys()
{
    QFETCH(int, paper);
    QFETCH(QByteArray, keys);
    QFETCH(int, countA);
    QFETCH(int, countB);
    QFETCH(int, countC);
    QFETCH(int, countD);

    checkPaperKeys(*paperOf(paper), keys, {countA, countB, countC, countD});
}

void TestChoicePapers21To30::keyTotals()
{
    QMap<char, int> counts;
    for (int paper = 21; paper <= 30; ++paper) {
        for (const ChoiceRecord &record : paperOf(paper)->records)
            ++counts[record.key[0]];
    }
    // The totals add to 200, ten papers of 20 records, and each equals the sum of the keys_data
    // counts for that letter, e.g. 47 for A.
    QCOMPARE(counts.value('A'), 47);
    QCOMPARE(counts.value('B'), 58);
    QCOMPARE(counts.value('C'), 51);
    QCOMPARE(counts.value('D'), 44);
}

void TestChoicePapers21To30::quotedRecords_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");
    QTest::addColumn<QByteArray>("stem");
    QTest::addColumn<QByteArray>("optionA");
    QTest::addColumn<QByteArray>("optionB");
    QTest::addColumn<QByteArray>("optionC");
    QTest::addColumn<QByteArray>("optionD");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("explanation");

    // Rows quote records byte for byte. The paper 30, question 4 row shows the blank after "4." in
    // its stem and the blank opening its explanation, the two cases recordForm allows only there.
    QTest::newRow("paper 21, question 14")
        << 21 << 14 << QByteArray("14.在微型计算机的内存储器中不能用指令修改其存储内容的部分是（）。")
        << QByteArray("(A) RAM") << QByteArray("(B) Cache")
        << QByteArray("(C) DRAM") << QByteArray("(D) ROM") << QByteArray("D")
        << QByteArray("在微型计算机的内存储器中，ROM是只读存储器，其内的信息是在制造时用专门设备一次写入的，其内容是永久性，即使关机或掉电也不会消失。");
    QTest::newRow("paper 22, question 13")
        << 22 << 13 << QByteArray("13.下面关于磁道的说法中，正确的一条是（  ）。")
        << QByteArray("(A)盘面上的磁道是一组同心圆") << QByteArray("(B)由于每一磁道的周长不同，所以每一磁道的存储容量也不同")
        << QByteArray("(C)盘面上的磁道是一条阿基米德螺线") << QByteArray("(D)每个磁道有一编号，编号次序是由内向外逐渐增大") << QByteArray("A")
        << QByteArray("为了能在磁盘上的指定区域读写数据，必须将磁盘划分为若干个有编号的区域。为此，将磁盘记录区划分为若干个记录信息的同心圆（称磁道）。磁道从外向内依次编号，最外一条磁道为0磁道。每条磁道又分为若干扇区。扇区是磁盘地址的最小单位，各扇区可记录等量的数据，一般扇区的容量是512字节。");
    QTest::newRow("paper 22, question 15")
        << 22 << 15 << QByteArray("15.在计算机的硬件技术中，构成存储器的最小单位是（  ）")
        << QByteArray("(A) 字节（Byte）") << QByteArray("(B) 一个二进制位（bit）")
        << QByteArray("(C) 字（Word）") << QByteArray("(D) 半字") << QByteArray("B")
        << QByteArray("在计算机技术中，存储器的最小组成单位是位，它用来存储一个二进制位0或1；字节（Byte）是由8个二进制位组成的存储单元，它是度量存储器容量大小的基本单位。目前常用的存储单位有：Byte、KB、MB、GB，它们之间的换算关系为：1Byte=8bit，1KB=1024Byte，1MB=1024KB，1GB=1024MB。");
    QTest::newRow("paper 23, question 13")
        << 23 << 13 << QByteArray("13.CD-ROM属于（  ）。")
        << QByteArray("(A)大容量可读可写外存储器") << QByteArray("(B)大容量只读外存储器")
        << QByteArray("(C)可直接与CPU交换数据的存储器") << QByteArray("(D)只读内存储器") << QByteArray("B")
        << QByteArray("CD-ROM是英文Compact Disk Read Only Memory的简称，中文名称是只读型光盘，与ROM类似，即光盘中的数据是由生产厂家预先写入的，用户只能读取其中数据而无法修改。");
    QTest::newRow("paper 24, question 13")
        << 24 << 13 << QByteArray("13.存储器容量的度量中，1MB准确等于（  ）。")
        << QByteArray("(A)1024 X 1024bits") << QByteArray("(B)1024 X 1024Bytes")
        << QByteArray("(C)1000 X 1000Words") << QByteArray("(D)1000 X 1000Bytes") << QByteArray("B")
        << QByteArray("存储容量的单位之间换算关系：1GB=1024MB,1MB=1024KB,1KB=1024B。");
    QTest::newRow("paper 25, question 13")
        << 25 << 13 << QByteArray("13.目前，度量中央处理器（CPU）时钟频率的单位是（  ）。")
        << QByteArray("(A)NIFS") << QByteArray("(B)GHz")
        << QByteArray("(C)GB") << QByteArray("(D)Mbps") << QByteArray("B")
        << QByteArray("用MHz，GHz来衡量计算机的性能，它指的是CPU的时钟主频。");
    QTest::newRow("paper 26, question 13")
        << 26 << 13 << QByteArray("13.若已知一汉字的国标码是5E38H，则其内码是（  ）。")
        << QByteArray("(A)DEB8H") << QByteArray("(B)DE38H")
        << QByteArray("(C)5EB8H") << QByteArray("(D)7E58H") << QByteArray("A")
        << QByteArray("汉字的内码=汉字的国标码+8080H，5E38H+8080H=DEB8H。");
    QTest::newRow("paper 27, question 13")
        << 27 << 13 << QByteArray("13.下列编码中，属于正确的汉字内码的是（  ）。")
        << QByteArray("(A)5EF6H") << QByteArray("(B)FB67H")
        << QByteArray("(C)A3B3H") << QByteArray("(D)C97DH") << QByteArray("C")
        << QByteArray("汉字国标码与其内码的关系是：汉字的内码=汉字的国标码+8080H。而国标码的编码范围是；2121H-7E7EH。A、B、D同时减去8080H后范围不在国标码的编码范围内，所以是错的。");
    QTest::newRow("paper 28, question 13")
        << 28 << 13 << QByteArray("13.CPU不能直接访问的存储器是（  ）。")
        << QByteArray("(A) ROM") << QByteArray("(B) RAM")
        << QByteArray("(C) Cache") << QByteArray("(D) 外存储器") << QByteArray("D")
        << QByteArray("中央处理器（CPU）是计算机系统的核心，它主要由控制器和运算器两部分组成。微型计算机中的中央处理器又称微处理器。微处理器的字长、主频、ALU结构以及Cache存储器是影响其处理速度的重要因素。内存储器通过总线与微处理器直接相连。其工作速度快，但容量小，主要存放计算机正在处理的程序、数据和结果。而一般用磁介质制成的软、硬盘存储器，称为外存储器。外存通过内存间接地与微处理器打交道，其容量大，存取速度慢，主要存放大量当前不处理的程序和数据，以备计算机随时调用。");
    QTest::newRow("paper 29, question 13")
        << 29 << 13 << QByteArray("13.早期的计算机是用来进行（  ）。")
        << QByteArray("(A) 科学计算") << QByteArray("(B) 系统仿真")
        << QByteArray("(C) 自动控制") << QByteArray("(D) 动画设计") << QByteArray("A")
        << QByteArray("从计算机的发展史来看，早期的计算机主要用于科学计算，随着计算机技术的发展其应用领域才逐渐扩展到系统仿真、自动控制、动画设计等领域。");
    QTest::newRow("paper 30, question 4")
        << 30 << 4 << QByteArray("4. 有一个数值152，它与十六进制数6A相等，那么该数值是（  ）。")
        << QByteArray("(A)二进制数") << QByteArray("(B)八进制数")
        << QByteArray("(C)十进制数") << QByteArray("(D)四进制数") << QByteArray("B")
        << QByteArray(" 此题考查对不同进位制之间数据转换的掌握程度。首先，排除选项A和D，因为二进制数和四进制数中不会有数字“5”。采用“按权展开求和法”，将十六进制数6A化为十进制数为106，由此可知（C）项也是错误的。将十六进制数6A化为八进制数为152，即与十六进制数6A相等的数值152是八进制数。因此本题的正确答案为（B）。");
    QTest::newRow("paper 30, question 13")
        << 30 << 13 << QByteArray("13.在下列各点阵的汉字字库中，哪个字库中的汉字字型显示得比较清晰美观？（  ）。")
        << QByteArray("(A) 16*16点阵") << QByteArray("(B) 24*24点阵")
        << QByteArray("(C) 40*40点阵") << QByteArray("(D) 48*48点阵") << QByteArray("D")
        << QByteArray("所谓点阵形式，就是把字符图形放在一个网状的方格内，再用黑白点表现任何一个汉字。在网格内，凡是有笔划通过的网点为黑点，否则为白点，则黑白点信息就可以用二进制数来表示。每个点用二进制的1位表示。48*48点阵表示把方格分为48行和48列，分的行数和列数越多，显示出来的汉字字型越清晰美观。所以本题的正确答案为D。");
}

void TestChoicePapers21To30::quotedRecords()
{
    QFETCH(int, paper);
    QFETCH(int, question);
    QFETCH(QByteArray, stem);
    QFETCH(QByteArray, optionA);
    QFETCH(QByteArray, optionB);
    QFETCH(QByteArray, optionC);
    QFETCH(QByteArray, optionD);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, explanation);

    const ChoiceRecord &record = recordAt(paper, question);
    QCOMPARE(QByteArray(record.stem), stem);
    QCOMPARE(QByteArray(record.optionA), optionA);
    QCOMPARE(QByteArray(record.optionB), optionB);
    QCOMPARE(QByteArray(record.optionC), optionC);
    QCOMPARE(QByteArray(record.optionD), optionD);
    QCOMPARE(QByteArray(record.key), key);
    // The explanation must be one stored line, so several lines that join to the same text fail.
    QCOMPARE(record.explanation.size(), std::size_t(1));
    QCOMPARE(QByteArray::fromStdString(joinExplanation(record)), explanation);
}

void TestChoicePapers21To30::sharedExplanation()
{
    // Paper 20, question 10 and question 15 of papers 21 and 22 explain with one text.
    const std::string text = joinExplanation(recordAt(22, 15));
    // The prefix ties the shared text to the storage-unit explanation, not to whatever the first
    // record happens to hold.
    QVERIFY(QByteArray::fromStdString(text).startsWith("在计算机技术中，存储器的最小组成单位是位"));
    QCOMPARE(joinExplanation(recordAt(21, 15)), text);
    // Paper 20 comes from the first bank, so one explanation text is repeated across both banks.
    QCOMPARE(joinExplanation(earlierRecordAt(20, 10)), text);
}

void TestChoicePapers21To30::sameQuestion_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("earlierPaper");
    QTest::addColumn<int>("earlierQuestion");

    QTest::newRow("24/14 = 15/16") << 24 << 14 << 15 << 16;
    QTest::newRow("29/2 = 11/1") << 29 << 2 << 11 << 1;
}

void TestChoicePapers21To30::sameQuestion()
{
    QFETCH(int, paper);
    QFETCH(int, question);
    QFETCH(int, earlierPaper);
    QFETCH(int, earlierQuestion);

    const ChoiceRecord &record = recordAt(paper, question);
    const ChoiceRecord &earlier = earlierRecordAt(earlierPaper, earlierQuestion);
    // The stem after its number, with the blanks of the gap left out.
    auto body = [](const char *stem) {
        QString s = fromUtf8(stem);
        s.remove(0, s.indexOf(u'.') + 1);
        // gapPattern also covers ASCII gaps, so an ASCII gap and a full-width one both become "（）"
        // and compare equal.
        return s.replace(gapPattern(), QStringLiteral("（）"));
    };
    QCOMPARE(body(record.stem), body(earlier.stem));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(optionBody(optionAt(record, i)), optionBody(optionAt(earlier, i)));
    QCOMPARE(QByteArray(record.key), QByteArray(earlier.key));
    // The question is shared but the two explanations must differ.
    QVERIFY(joinExplanation(record) != joinExplanation(earlier));
}

void TestChoicePapers21To30::recordForm_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");

    // One row per record, 200 in all, so a failure names its paper and question.
    for (int paper = 21; paper <= 30; ++paper) {
        for (int question = 1; question <= 20; ++question)
            QTest::addRow("paper %d, question %d", paper, question) << paper << question;
    }
}

void TestChoicePapers21To30::recordForm()
{
    QFETCH(int, paper);
    QFETCH(int, question);

    const ChoiceRecord &record = recordAt(paper, question);
    const Record id{paper, question};

    // Stem: its own number, a full stop, then the question; one blank after the stop only in paper 30, question 4.
    const QString stem = fromUtf8(record.stem);
    const QString number = QString::number(question) + u'.';
    QVERIFY2(stem.startsWith(number), record.stem);
    const QString text = stem.mid(number.size());
    const bool blankAfterStop = paper == 30 && question == 4;
    // A blank after the number's full stop is allowed only in paper 30, question 4, and there
    // exactly one.
    QCOMPARE(leadingBlanks(text), blankAfterStop ? 1 : 0);
    QVERIFY(!text.isEmpty() && !text.at(0).isDigit());

    // Exactly one gap; a blank before the closing full stop only where stated.
    QCOMPARE(stem.count(gapPattern()), 1);
    const Gap gap = gapOf(stem);
    QVERIFY(gap.blanks <= 3);
    QVERIFY(stem.endsWith(u'。') || stem.endsWith(u'）') || stem.endsWith(u')'));
    // A stem that does not end in a full stop must end with its gap, e.g. "…的最小单位是（  ）".
    if (!stem.endsWith(u'。'))
        QVERIFY2(gap.atEnd, record.stem);
    // Holds in both directions: a blank before the final full stop appears exactly for the listed
    // records.
    QCOMPARE(stem.endsWith(QStringLiteral(" 。")), blankBeforeClosingFullStop().count(id) == 1);
    QVERIFY(!stem.endsWith(QStringLiteral("  。")));
    // Only paper 28, question 17 and paper 30, question 8 use ASCII brackets for the gap.
    QCOMPARE(gap.ascii, (paper == 28 && question == 17) || (paper == 30 && question == 8));

    // Options: "(A)" to "(D)", all four with one blank after the prefix or none, as the paper's table says.
    const bool blank = blankAfterPrefix(paper).contains(question);
    QStringList bodies;
    for (int i = 0; i < 4; ++i) {
        const QString option = fromUtf8(optionAt(record, i));
        QVERIFY2(option.startsWith(QStringLiteral("(%1)").arg(QChar(u'A' + i))), qPrintable(option));
        // All four options of a question follow the paper's table together, e.g. question 9 of
        // paper 22 has the blank on all four.
        QCOMPARE(hasBlankAfterPrefix(optionAt(record, i)), blank);
        const QString body = optionBody(optionAt(record, i));
        QVERIFY2(!body.isEmpty() && !isBlank(body.at(0)), qPrintable(option));
        // The trailing blank appears exactly on the listed options, and there only as a single
        // blank.
        const bool trailing = optionsWithTrailingBlank().count({id, i}) == 1;
        QCOMPARE(body.endsWith(u' '), trailing);
        if (trailing)
            QVERIFY(!body.endsWith(QStringLiteral("  ")));
        QVERIFY2(!body.endsWith(u'。') && !body.endsWith(QChar(0x3000)), qPrintable(option));
        // Bodies are compared after trimming, so two options differing only by a trailing blank
        // still count as duplicates.
        QVERIFY2(!bodies.contains(body.trimmed()), qPrintable(option));
        bodies << body.trimmed();
    }

    // Key: one capital letter.
    QCOMPARE(std::strlen(record.key), std::size_t(1));
    // The single key byte must be one of A to D.
    QVERIFY(QByteArray("ABCD").contains(record.key[0]));

    // Explanation: one line of 15 to 403 characters; one blank at its start only where stated.
    QCOMPARE(record.explanation.size(), std::size_t(1));
    const QString explanation = QString::fromStdString(joinExplanation(record));
    // Length is counted in UTF-16 units of the decoded text; explanationLengths shows both limits
    // are reached.
    QVERIFY(explanation.size() >= 15 && explanation.size() <= 403);
    QVERIFY(!explanation.contains(u'\r') && !explanation.contains(u'\n'));
    QCOMPARE(leadingBlanks(explanation), explanationsWithLeadingBlank().count(id) == 1 ? 1 : 0);
    QVERIFY(!isBlank(explanation.back()));
    // Where an explanation names the right option by its letter, the letter is the key.
    static const QRegularExpression named(QStringLiteral("(?:正确答案为|正确答案是|答案为|答案是|应选|故选|所以选)（?([A-D])"));
    for (const auto &m : named.globalMatch(explanation))
        QCOMPARE(m.captured(1), fromUtf8(record.key));
}

void TestChoicePapers21To30::gapTotals()
{
    QMap<int, int> fullWidthByBlanks;
    int ascii = 0, atEnd = 0, inside = 0, endsWithFullStop = 0, endsWithBracket = 0;
    for (int paper = 21; paper <= 30; ++paper) {
        for (const ChoiceRecord &record : paperOf(paper)->records) {
            const QString stem = fromUtf8(record.stem);
            const Gap gap = gapOf(stem);
            // Full-width gaps are tallied by blank count; the two ASCII gaps are counted apart.
            if (gap.ascii)
                ++ascii;
            else
                ++fullWidthByBlanks[gap.blanks];
            // The ternary picks which counter the increment goes to.
            ++(gap.atEnd ? atEnd : inside);
            if (stem.endsWith(u'。'))
                ++endsWithFullStop;
            else
                ++endsWithBracket;
        }
    }
    // 127 + 4 + 58 + 9 full-width gaps plus 2 ASCII gaps make the 200 stems.
    QCOMPARE(fullWidthByBlanks.value(0), 127);
    QCOMPARE(fullWidthByBlanks.value(1), 4);
    QCOMPARE(fullWidthByBlanks.value(2), 58);
    QCOMPARE(fullWidthByBlanks.value(3), 9);
    QCOMPARE(ascii, 2);
    // The two ASCII gaps hold 3 and 2 blanks, within recordForm's limit of three.
    QCOMPARE(gapOf(fromUtf8(recordAt(28, 17).stem)).blanks, 3);
    QCOMPARE(gapOf(fromUtf8(recordAt(30, 8).stem)).blanks, 2);
    // The 186 closing gaps equal the 186 stems ending in a full stop, and 14 equals 14, although
    // the test does not pair the two sets record by record.
    QCOMPARE(atEnd, 186);
    QCOMPARE(inside, 14);
    QCOMPARE(endsWithFullStop, 186);
    QCOMPARE(endsWithBracket, 14);
}

void TestChoicePapers21To30::explanationLengths()
{
    // The start value 1000 is above any allowed length, so the first record sets the shortest.
    qsizetype shortest = 1000, longest = 0;
    for (int paper = 21; paper <= 30; ++paper) {
        for (const ChoiceRecord &record : paperOf(paper)->records) {
            const qsizetype size = QString::fromStdString(joinExplanation(record)).size();
            shortest = std::min(shortest, size);
            longest = std::max(longest, size);
        }
    }
    // These are exactly the bounds recordForm allows, so both limits are met by some record.
    QCOMPARE(shortest, qsizetype(15));
    QCOMPARE(longest, qsizetype(403));
}

void TestChoicePapers21To30::numericAnswers_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("optionBase");
    QTest::addColumn<QString>("inStem");  // the given number as the stem writes it
    QTest::addColumn<qulonglong>("expected");

    // expected is written as the computation that yields the answer, e.g. 1024 - 1 = 1023 for the
    // last address of 1KB, and 0x5E38 + 0x8080 = 0xDEB8 for paper 26, question 13, whose key A is
    // "DEB8H".
    QTest::newRow("paper 21, question 2") << 21 << 2 << 10 << QStringLiteral("109") << qulonglong(109 + ('q' - 'm'));
    QTest::newRow("paper 21, question 3") << 21 << 3 << 10 << QStringLiteral("10个24×24") << qulonglong(10 * 24 * 24 / 8);
    QTest::newRow("paper 21, question 17") << 21 << 17 << 16 << QStringLiteral("1KB") << qulonglong(1024 - 1);
    QTest::newRow("paper 23, question 6") << 23 << 6 << 10 << QStringLiteral("GB2312-80") << qulonglong(6763 + 682);
    QTest::newRow("paper 24, question 2") << 24 << 2 << 2 << QStringLiteral("121") << qulonglong(121);
    QTest::newRow("paper 24, question 3") << 24 << 3 << 10 << QStringLiteral("65") << qulonglong('d');
    QTest::newRow("paper 24, question 4") << 24 << 4 << 16 << QStringLiteral("10111101") << qulonglong(0b10111101);
    QTest::newRow("paper 24, question 16") << 24 << 16 << 10 << QStringLiteral("最外面") << qulonglong(0);
    QTest::newRow("paper 25, question 1") << 25 << 1 << 10 << QStringLiteral("1011011") << qulonglong(0b1011011);
    QTest::newRow("paper 25, question 8") << 25 << 8 << 10 << QStringLiteral("字节") << qulonglong(8);
    QTest::newRow("paper 25, question 15") << 25 << 15 << 2 << QStringLiteral("57") << qulonglong(57);
    QTest::newRow("paper 25, question 16") << 25 << 16 << 10 << QStringLiteral("71") << qulonglong('g');
    QTest::newRow("paper 25, question 18") << 25 << 18 << 10 << QStringLiteral("32×32") << qulonglong(32 * 32 / 8);
    QTest::newRow("paper 26, question 1") << 26 << 1 << 10 << QStringLiteral("1KB") << qulonglong(1024 - 1);
    QTest::newRow("paper 26, question 3") << 26 << 3 << 16 << QStringLiteral("61H") << qulonglong('e');
    QTest::newRow("paper 26, question 4") << 26 << 4 << 10 << QStringLiteral("110001") << qulonglong(0b110001);
    QTest::newRow("paper 26, question 13") << 26 << 13 << 16 << QStringLiteral("5E38H") << qulonglong(0x5E38 + 0x8080);
    QTest::newRow("paper 26, question 17") << 26 << 17 << 10 << QStringLiteral("ENIAC") << qulonglong(1946);
    QTest::newRow("paper 27, question 2") << 27 << 2 << 2 << QStringLiteral("89") << qulonglong(89);
    QTest::newRow("paper 27, question 3") << 27 << 3 << 10 << QStringLiteral("1100100") << qulonglong(0b1100100);
    QTest::newRow("paper 27, question 4") << 27 << 4 << 2 << QStringLiteral("101101与1011") << qulonglong(0b101101 + 0b1011);
    QTest::newRow("paper 27, question 9") << 27 << 9 << 10 << QStringLiteral("两个汉字") << qulonglong(2 * 2);
    QTest::newRow("paper 27, question 19") << 27 << 19 << 10 << QStringLiteral("40GB") << qulonglong(40 * 1024 / 256);
    QTest::newRow("paper 28, question 11") << 28 << 11 << 2 << QStringLiteral("100") << qulonglong(100);
    QTest::newRow("paper 28, question 16") << 28 << 16 << 10 << QStringLiteral("48") << qulonglong('9');
    QTest::newRow("paper 29, question 3") << 29 << 3 << 2 << QStringLiteral("73") << qulonglong(73);
    QTest::newRow("paper 30, question 2") << 30 << 2 << 10 << QStringLiteral("111101") << qulonglong(0b111101);
}

void TestChoicePapers21To30::numericAnswers()
{
    QFETCH(int, paper);
    QFETCH(int, question);
    QFETCH(int, optionBase);
    QFETCH(QString, inStem);
    QFETCH(qulonglong, expected);

    const ChoiceRecord &record = recordAt(paper, question);
    // The stem must contain the given text, so each row is tied to the question it means to check.
    QVERIFY2(fromUtf8(record.stem).contains(inStem), record.stem);
    checkNumericAnswer(record, optionBase, expected);
}

void TestChoicePapers21To30::extremeAnswers_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");
    QTest::addColumn<QByteArray>("kind");  // "based": numbers named with their base; "ascii": single characters
    QTest::addColumn<bool>("largest");

    // largest false means the key must be the smallest of the options.
    QTest::newRow("paper 22, question 2") << 22 << 2 << QByteArray("ascii") << true;
    QTest::newRow("paper 22, question 5") << 22 << 5 << QByteArray("based") << true;
    QTest::newRow("paper 29, question 1") << 29 << 1 << QByteArray("based") << false;
    QTest::newRow("paper 29, question 2") << 29 << 2 << QByteArray("ascii") << true;
    QTest::newRow("paper 29, question 8") << 29 << 8 << QByteArray("based") << true;
}

void TestChoicePapers21To30::extremeAnswers()
{
    QFETCH(int, paper);
    QFETCH(int, question);
    QFETCH(QByteArray, kind);
    QFETCH(bool, largest);

    const ChoiceRecord &record = recordAt(paper, question);
    checkExtremeAnswer(record, kind, largest);
}

void TestChoicePapers21To30::addressAnswers_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("keyIsTheOnlyValid");  // false: the key is the only malformed one

    QTest::newRow("paper 23, question 20") << 23 << 20 << QByteArray("ipv4") << false;
    QTest::newRow("paper 26, question 9") << 26 << 9 << QByteArray("ipv4") << false;
    QTest::newRow("paper 26, question 20") << 26 << 20 << QByteArray("mail") << true;
    QTest::newRow("paper 29, question 15") << 29 << 15 << QByteArray("url") << true;
}

void TestChoicePapers21To30::addressAnswers()
{
    QFETCH(int, paper);
    QFETCH(int, question);
    QFETCH(QByteArray, kind);
    QFETCH(bool, keyIsTheOnlyValid);

    // An unknown kind gives an empty function, which fails here before it would be called.
    const auto valid = addressRule(kind);
    QVERIFY(bool(valid));
    const ChoiceRecord &record = recordAt(paper, question);
    for (int i = 0; i < 4; ++i) {
        // keyIndex gives the key's option position from 0, matching optionAt.
        const bool isKey = i == keyIndex(record);
        // Exactly one option differs from the others: with keyIsTheOnlyValid the key alone passes;
        // otherwise the key alone fails and the other three pass.
        QVERIFY2(valid(optionBody(optionAt(record, i))) == (keyIsTheOnlyValid ? isKey : !isKey), optionAt(record, i));
    }
    if (kind == "ipv4") {
        // The invalid address has one part above 255; the others are plain dotted decimals.
        const QStringList parts = optionBody(optionAt(record, keyIndex(record))).split(u'.');
        QCOMPARE(parts.size(), 4);
        QCOMPARE(std::count_if(parts.begin(), parts.end(), [](const QString &p) { return p.toInt() > 255; }), 1);
    }
}

void TestChoicePapers21To30::addressesUseDocumentationValues()
{
    // The lookarounds forbid a digit or point just before and a digit just after, so a part of
    // four digits, as in "1024.1.1.1", does not match.
    static const QRegularExpression dotted(QStringLiteral("(?<![0-9.])[0-9]{1,3}(\\.[0-9]{1,3}){3}(?![0-9])"));
    // Matches host names ending in one of the listed top-level domains, not followed by a further
    // letter or digit.
    static const QRegularExpression domain(
        QStringLiteral("[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)*\\.(com|org|net|cn|edu|gov)(?![A-Za-z0-9])"));
    static const QStringList documentationNets = {QStringLiteral("192.0.2."), QStringLiteral("198.51.100."),
                                                  QStringLiteral("203.0.113.")};
    int addresses = 0;
    for (int paper = 21; paper <= 30; ++paper) {
        for (const ChoiceRecord &record : paperOf(paper)->records) {
            QStringList texts = {fromUtf8(record.stem), fromUtf8(record.optionA), fromUtf8(record.optionB),
                                 fromUtf8(record.optionC), fromUtf8(record.optionD),
                                 QString::fromStdString(joinExplanation(record))};
            for (const QString &t : texts) {
                for (const auto &m : dotted.globalMatch(t)) {
                    const QString address = m.captured(0);
                    ++addresses;
                    // Every dotted address in stems, options and explanations must start with one
                    // of the three prefixes in documentationNets.
                    QVERIFY2(std::any_of(documentationNets.begin(), documentationNets.end(),
                                         [&](const QString &net) { return address.startsWith(net); }),
                             qPrintable(address));
                }
                for (const auto &m : domain.globalMatch(t)) {
                    ++addresses;
                    // Every matched host name must contain "example" as a whole dot-separated
                    // label.
                    QVERIFY2(m.captured(0).split(u'.').contains(QStringLiteral("example")), qPrintable(m.captured(0)));
                }
            }
        }
    }
    Q_UNUSED(addresses);
}

// ---- The second choice loader ----------------------------------------------

namespace {

// Slots 1 to 20 hold the paper's records field by field; no other slot changed from its sentinel.
void compareSlots(TestApp &t, const ChoicePaper &paper)
{
    const PaperItems &items = t.app->items;
    // Slot 0 is not used for records, so numbering starts at 1 and the twentieth record goes to
    // slot 20.
    int no = 1;
    for (const ChoiceRecord &r : paper.records) {
        QCOMPARE(items.ItemStem[no], fromUtf8(r.stem));
        QCOMPARE(items.ItemOptionA[no], fromUtf8(r.optionA));
        QCOMPARE(items.ItemOptionB[no], fromUtf8(r.optionB));
        QCOMPARE(items.ItemOptionC[no], fromUtf8(r.optionC));
        QCOMPARE(items.ItemOptionD[no], fromUtf8(r.optionD));
        QCOMPARE(items.ItemAnswer[no], fromUtf8(r.key));
        QCOMPARE(items.ItemExplanation[no], QString::fromStdString(joinExplanation(r)));
        ++no;
    }
    // Reaching 21 means the paper held exactly 20 records.
    QCOMPARE(no, 21);
    for (PaperItems::Table *table : tablesOf(t.app->items)) {
        // Slot 0 and slots from 21 on must keep their sentinel, "old" followed by the slot number.
        QCOMPARE(table->at(0), QStringLiteral("old0"));
        for (int i = 21; i < PaperItems::Slots; ++i)
            QCOMPARE(table->at(i), QStringLiteral("old%1").arg(i));
    }
}

} // namespace

void TestChoicePapers21To30::loaderFillsSlotsOfEveryPaper_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QByteArray>("firstStem");  // what the learner sees first

    // Rows cover papers 21 to 40, every paper in this loader's bank, not only 21 to 30. Papers 21
    // to 27 open with a gap "（）", 28 and 29 with "（  ）" and 30 with "（ ）", stored as the bank
    // holds them.
    QTest::newRow("第21套") << 21 << QByteArray("1.英文缩写CAI的中文意思是（）。");
    QTest::newRow("第22套") << 22 << QByteArray("1.计算机之所以能够按照人们的意图自动进行工作，主要是因为采用了（）。");
    QTest::newRow("第23套") << 23 << QByteArray("1.把用汇编语言编写的源程序翻译成目标程序的程序是（）。");
    QTest::newRow("第24套") << 24 << QByteArray("1.在计算机内部传输、处理和存储汉字时使用的编码是（）。");
    QTest::newRow("第25套") << 25 << QByteArray("1.二进制数1011011转换成十进制数是（）。");
    QTest::newRow("第26套") << 26 << QByteArray("1.若某存储器的容量为1KB，其地址从0开始按字节编号，则最后一个字节的地址是（）。");
    QTest::newRow("第27套") << 27 << QByteArray("1.在微型计算机中，西文字符普遍采用的编码是（）。");
    QTest::newRow("第28套") << 28 << QByteArray("1.电子计算机的发展按其所采用的逻辑元件，依次经历了（  ）。");
    QTest::newRow("第29套") << 29 << QByteArray("1.下列四个用不同数制表示的数中，数值最小的是（  ）。");
    QTest::newRow("第30套") << 30 << QByteArray("1.采用电子管作为主要逻辑元件的计算机属于（ ）。");
    QTest::newRow("第31套") << 31 << QByteArray("1.标准ASCII码用（  ）位二进制数对一个字符进行编码。");
    QTest::newRow("第32套") << 32 << QByteArray("1.十进制数96转换成二进制数是（  ）。");
    QTest::newRow("第33套") << 33 << QByteArray("1.冯·诺依曼对计算机发展的主要贡献是（  ）。");
    QTest::newRow("第34套") << 34 << QByteArray("1.10位无符号二进制整数能表示的最大十进制数是（  ）。");
    QTest::newRow("第35套") << 35 << QByteArray("1.电子计算机的发展按其所采用的（  ）可划分为四代。");
    QTest::newRow("第36套") << 36 << QByteArray("1.国家气象部门用于数值天气预报的高性能计算机，按其规模和性能分类属于（  ）。");
    QTest::newRow("第37套") << 37 << QByteArray("1.计算机在教育领域的主要应用有（  ）。");
    QTest::newRow("第38套") << 38 << QByteArray("1.计算机的应用领域主要有科学计算、数据处理、过程控制、计算机辅助系统、人工智能和（  ）。");
    QTest::newRow("第39套") << 39 << QByteArray("1.按性能和规模，计算机可以分为巨型机、大型机、小型机、微型机和（  ）。");
    QTest::newRow("第40套") << 40 << QByteArray("1.32位微型计算机中的“32”是指（  ）。");
}

void TestChoicePapers21To30::loaderFillsSlotsOfEveryPaper()
{
    QFETCH(int, paper);
    QFETCH(QByteArray, firstStem);

    TestApp t;
    // Sentinels go in first, so compareSlots can tell written slots from untouched ones.
    fillSentinels(t);
    setPaper(t, paperLabel(paper));
    runPaperLoader<Form23>(t.forms());
    // Loading fills the slots without showing the form.
    QVERIFY(!t.forms().get<Form23>().isVisible());
    QCOMPARE(t.app->items.ItemStem[1], QString::fromUtf8(firstStem));
    const ChoicePaper *bank = paperOf(paper);
    QVERIFY(bank);
    compareSlots(t, *bank);
}

void TestChoicePapers21To30::loaderStoresNothingForOtherTexts_data()
{
    QTest::addColumn<QString>("current");

    QTest::newRow("the first loader's first paper") << QStringLiteral("第1套");
    QTest::newRow("the first loader's last paper") << QStringLiteral("第20套");
    // Any text that is not exactly a label of papers 21 to 40 leaves every slot at its sentinel.
    QTest::newRow("leading blank") << QStringLiteral(" 第21套");
    QTest::newRow("trailing blank") << QStringLiteral("第21套 ");
    QTest::newRow("leading zero") << QStringLiteral("第041套");
    QTest::newRow("past the last paper") << QStringLiteral("第41套");
    QTest::newRow("empty") << QString();
}

void TestChoicePapers21To30::loaderStoresNothingForOtherTexts()
{
    QFETCH(QString, current);

    TestApp t;
    fillSentinels(t);
    setPaper(t, current);
    runPaperLoader<Form23>(t.forms());
    for (PaperItems::Table *table : tablesOf(t.app->items)) {
        for (int i = 0; i < PaperItems::Slots; ++i)
            QCOMPARE(table->at(i), QStringLiteral("old%1").arg(i));
    }
    // The loader neither writes nor asks anything for such a text.
    QVERIFY(t.messages.asked.isEmpty());
}

void TestChoicePapers21To30::aLoadedLoaderRunsAgainOnlyAfterUnloading()
{
    TestApp t;
    fillSentinels(t);
    setPaper(t, QStringLiteral("第21套"));
    runPaperLoader<Form23>(t.forms());
    compareSlots(t, *paperOf(21));

    // Still loaded: another paper does not reach the table, shown or hidden.
    setPaper(t, QStringLiteral("第30套"));
    // While Form23 stays loaded, running the loader again keeps paper 21 even though paper 30 is
    // now chosen.
    runPaperLoader<Form23>(t.forms());
    compareSlots(t, *paperOf(21));
    // Showing the loaded form does not reload it either.
    t.forms().show<Form23>();
    compareSlots(t, *paperOf(21));
    t.forms().hide<Form23>();

    // Unloading clears nothing; the next run loads the current paper afresh.
    t.forms().unload<Form23>();
    compareSlots(t, *paperOf(21));
    runPaperLoader<Form23>(t.forms());
    compareSlots(t, *paperOf(30));
}

void TestChoicePapers21To30::withoutThePaperChooserTheLoaderStoresNothing()
{
    TestApp t;
    fillSentinels(t);
    // The chooser starts unloaded; running the loader reads the current paper and so loads it.
    QVERIFY(!t.forms().isLoaded<Form10>());
    runPaperLoader<Form23>(t.forms());
    // Reading the current paper loads the chooser, which starts at the first paper: not one of this loader's.
    QVERIFY(t.forms().isLoaded<Form10>());
    QVERIFY(!t.forms().get<Form10>().isVisible());
    // The chooser starts at paper 1, which is not in this loader's bank of 21 to 40, so the loader
    // stores nothing.
    QCOMPARE(t.forms().get<Form10>().Combo1->text(), QStringLiteral("第1套"));
    for (PaperItems::Table *table : tablesOf(t.app->items)) {
        for (int i = 0; i < PaperItems::Slots; ++i)
            QCOMPARE(table->at(i), QStringLiteral("old%1").arg(i));
    }
}

// Unlike QTEST_APPLESS_MAIN, QTEST_MAIN creates an application object before running the slots.
QTEST_MAIN(TestChoicePapers21To30)
#include "test_choice_papers_21_30.moc"
