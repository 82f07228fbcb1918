/*
 * Checks the ten choice papers numbered 31 to 40, split across choicePapers31to35 and
 * choicePapers36to40, against their expected labels, answer keys, the exact text of selected
 * records, layout rules every record must keep, and the arithmetic or address content of
 * particular questions. Helpers in the anonymous namespace flatten the two ranges into one ordered
 * list, so a paper number maps to a list position, and every test reaches records through
 * recordAt. Each data-driven slot is paired with a _data function that fills QTest rows for it to
 * fetch, while the remaining slots walk all 200 records and compare totals. Helpers not defined
 * here, such as checkPaperKeys or optionAt, come from the two included headers.
 */
#include <QtTest>

#include "bank_checks.h"
#include "papers/choice_bank.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace {

// Inclusive bounds; several loops and the size check in labelsInOrder rely on the two ranges
// together holding exactly LastPaper - FirstPaper + 1 papers.
constexpr int FirstPaper = 31;
constexpr int LastPaper = 40;

// The papers in ascending order, from both ranges.
QList<const ChoicePaper *> allPapers()
{
    // Rebuilt on every call; papers from the first range are appended first, so a paper's list
    // position equals its number minus FirstPaper.
    QList<const ChoicePaper *> papers;
    for (const ChoicePaper &paper : choicePapers31to35())
        papers << &paper;
    for (const ChoicePaper &paper : choicePapers36to40())
        papers << &paper;
    return papers;
}

const ChoicePaper *paperAt(int number)
{
    const QList<const ChoicePaper *> papers = allPapers();
    // For example, paper 36 gives index 5, the first entry from the second range; a number outside
    // 31 to 40 yields nullptr.
    const int index = number - FirstPaper;
    return index >= 0 && index < papers.size() ? papers.at(index) : nullptr;
}

const ChoiceRecord &recordAt(int paper, int question)
{
    // Dereferences paperAt's result without a check, so paper must lie in 31 to 40; question goes
    // to recordOf as given.
    return recordOf(*paperAt(paper), question);
}

QString where(int paper, int question)
{
    // Names a record in failure messages.
    return QStringLiteral("paper %1, question %2").arg(paper).arg(question);
}

// The sentence with which an explanation names the key letter, at its end.
const QRegularExpression &keySentence()
{
    // Anchored with $, so only a key sentence that closes the explanation matches; group 1
    // captures the letter. Static, so it is compiled once.
    static const QRegularExpression pattern(QStringLiteral("正确答案[为是]([ABCD])。$"));
    return pattern;
}

// Every record of the ten papers, with its paper and question number.
struct Located {
    int paper;
    int question;
    // Holds the address of the record recordAt returns, so no copy of the record is made.
    const ChoiceRecord *record;
};

QList<Located> allRecords()
{
    QList<Located> records;
    // Paper-major order, 10 × 20 = 200 entries; the figures in formTotals are counted over exactly
    // these.
    for (int paper = FirstPaper; paper <= LastPaper; ++paper) {
        for (int question = 1; question <= 20; ++question)
            records.append({paper, question, &recordAt(paper, question)});
    }
    return records;
}

QString explanationLine(const ChoiceRecord &record)
{
    // Reads only the first explanation line; recordForm requires exactly one line per record, so
    // this is the whole explanation.
    return fromUtf8(*record.explanation.begin());
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies rows to the slot of
// the same name without that suffix.
class TestChoicePapers31To40 : public QObject
{
    Q_OBJECT

private slots:
    void labelsInOrder();
    void labelsMatchExactly_data();
    void labelsMatchExactly();
    void keys_data();
    void keys();
    void quotedRecords_data();
    void quotedRecords();
    void recordForm_data();
    void recordForm();
    void formTotals();
    void keySentences();
    void numericAnswers_data();
    void numericAnswers();
    void extremeAnswers_data();
    void extremeAnswers();
    void onlyKeyFitsInEightBits();
    void addressRecords();
    void addressesUseDocumentationValues();
};

void TestChoicePapers31To40::labelsInOrder()
{
    const QList<const ChoicePaper *> papers = allPapers();
    // 40 - 31 + 1 = 10 papers; each must carry exactly 20 records and the label paperLabel gives
    // for its number.
    QCOMPARE(papers.size(), LastPaper - FirstPaper + 1);
    for (int n = FirstPaper; n <= LastPaper; ++n) {
        QCOMPARE(fromUtf8(paperAt(n)->label), paperLabel(n));
        QCOMPARE(paperAt(n)->records.size(), std::size_t(20));
    }
}

void TestChoicePapers31To40::labelsMatchExactly_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<int>("paper");  // 0: no paper

    // addRow builds the row name from n, for example "第31套". The rows with paper 0 are near misses
    // that must find nothing: neighbouring numbers, padding, a leading zero, full-width digits,
    // the bare number and an empty label.
    for (int n = FirstPaper; n <= LastPaper; ++n)
        QTest::addRow("第%d套", n) << paperLabel(n).toUtf8() << n;
    QTest::newRow("paper 30") << QByteArray("第30套") << 0;
    QTest::newRow("paper 41") << QByteArray("第41套") << 0;
    QTest::newRow("paper 3") << QByteArray("第3套") << 0;
    QTest::newRow("leading zero") << QByteArray("第031套") << 0;
    QTest::newRow("leading blank") << QByteArray(" 第31套") << 0;
    QTest::newRow("trailing blank") << QByteArray("第36套 ") << 0;
    QTest::newRow("full-width digits") << QByteArray("第３１套") << 0;
    QTest::newRow("number only") << QByteArray("31") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

void TestChoicePapers31To40::labelsMatchExactly()
{
    QFETCH(QByteArray, label);
    QFETCH(int, paper);

    // The view spans exactly label.size() bytes, so the lookup sees no terminator; the empty row
    // gives a zero-length view.
    const std::string_view text(label.constData(), std::size_t(label.size()));
    const ChoicePaper *found = findChoicePaper(choicePapers31to35(), text);
    // Searches the first range, then the second, in the same order allPapers appends them.
    if (!found)
        found = findChoicePaper(choicePapers36to40(), text);
    // The found pointer must be the very object paperAt returns, not merely a paper with an equal
    // label.
    QCOMPARE(found, paper == 0 ? nullptr : paperAt(paper));
    // Each label lives in exactly one of the two ranges.
    if (paper != 0) {
        // Each range is queried on its own, so a label present in both ranges would fail one of
        // the two comparisons below.
        const bool inFirst = findChoicePaper(choicePapers31to35(), text) != nullptr;
        const bool inSecond = findChoicePaper(choicePapers36to40(), text) != nullptr;
        QCOMPARE(inFirst, paper <= 35);
        QCOMPARE(inSecond, paper >= 36);
    }
}

void TestChoicePapers31To40::keys_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("countA");
    QTest::addColumn<int>("countB");
    QTest::addColumn<int>("countC");
    QTest::addColumn<int>("countD");

    // Each string lists the 20 keys in five-letter groups separated by blanks; the four counts add
    // up to 20, e.g. paper 31 gives 9 + 7 + 3 + 1.
    QTest::newRow("第31套") << 31 << QByteArray("BAACA ABACA BAABB ADBBC") << 9 << 7 << 3 << 1;
    QTest::newRow("第32套") << 32 << QByteArray("AAABD DACBD AAAAD CCBDB") << 8 << 4 << 3 << 5;
    QTest::newRow("第33套") << 33 << QByteArray("DCDBD DACCC CAACD BADCA") << 5 << 2 << 7 << 6;
    QTest::newRow("第34套") << 34 << QByteArray("CBCDC CDCDB CDCBB DABBC") << 1 << 6 << 8 << 5;
    QTest::newRow("第35套") << 35 << QByteArray("AAADC ACACC BBBAA CCADB") << 8 << 4 << 6 << 2;
    QTest::newRow("第36套") << 36 << QByteArray("DBCCD ABBAD CDBBC BABDA") << 4 << 7 << 4 << 5;
    QTest::newRow("第37套") << 37 << QByteArray("AABAD ADAAD DCBAA ABAAB") << 11 << 4 << 1 << 4;
    QTest::newRow("第38套") << 38 << QByteArray("BAAAD DDBCA AADCD CBADC") << 7 << 3 << 4 << 6;
    QTest::newRow("第39套") << 39 << QByteArray("ACBBB ADACC AADCA BABAB") << 8 << 6 << 4 << 2;
    QTest::newRow("第40套") << 40 << QByteArray("BBBCC DBCCC AACDD DDBBB") << 2 << 7 << 6 << 5;
}

void TestChoicePapers31To40::keys()
{
    QFETCH(int, paper);
    QFETCH(QByteArray, keys);
    QFETCH(int, countA);
    QFETCH(int, countB);
    QFETCH(int, countC);
    QFETCH(int, countD);

    // The counts are passed in A, B, C, D order.
    checkPaperKeys(*paperAt(paper), keys, {countA, countB, countC, countD});
}

void TestChoicePapers31To40::quotedRecords_data()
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

    // Options told in words rather than quoted are left empty here and checked by their rule.
    const auto addQuoted = [](int paper, int question, const QByteArray &stem, const QByteArrayList &options,
                              const QByteArray &key, const QByteArray &explanation) {
        // The row name is "paper P, question Q"; options must hold four entries, and blanks inside
        // the quoted strings, trailing ones included, are part of the expected text.
        QTest::addRow("paper %d, question %d", paper, question)
            << paper << question << stem << options.at(0) << options.at(1) << options.at(2) << options.at(3) << key
            << explanation;
    };

    addQuoted(32, 6, QByteArray("6.把硬盘上的数据传送到计算机的内存中去，称为（  ）。"),
              {QByteArray("(A) 打印"), QByteArray("(B) 写盘"), QByteArray("(C) 输出"), QByteArray("(D) 读盘")},
              QByteArray("D"),
              QByteArray("把硬盘上的数据传送到计算机的内存中去，称为读盘；把内存中的数据传送到硬盘上，称为写盘。本题的正确答案为D。"));
    addQuoted(31, 13, QByteArray("13.显示器按分辨率可分为高、中、低三种，下列属于最低分辨率的显示器是（  ）。"),
              {QByteArray("(A) 分辨率为300*200的显示器"), QByteArray("(B) 分辨率为600*350的显示器"), QByteArray("(C) 分辨率为640*480的显示器"), QByteArray("(D) 分辨率为1024*768的显示器")},
              QByteArray("A"),
              QByteArray(" 分辨率是显示器的主要性能指标，分辨率指显示器的每屏光点个数，用每条水平光栅扫描线上的光点数乘以光栅扫描线数表示，光点越多，分辨率越高，显示质量越好。因此本题的正确答案是A。"));
    addQuoted(32, 13, QByteArray("13.计算机内所有的指令构成了（  ）。"),
              {QByteArray("(A) 计算机的指令系统"), QByteArray("(B) 计算机的控制系统"), QByteArray("(C) DOS操作"), QByteArray("(D) 计算机的操作规范")},
              QByteArray("A"),
              QByteArray(" 指令是CPU发布的用来指挥计算机完成某种基本操作的命令，它包括操作码和地址码。所有的指令构成了计算机的指令系统。因此本题的正确答案为A。"));
    addQuoted(33, 13, QByteArray("13.下列几种存储器中,存取周期最短的是（  ）。"),
              {QByteArray("(A) 内存储器 "), QByteArray("(B) 光盘存储器"), QByteArray("(C) 硬盘存储器 "), QByteArray("(D) 软盘存储器")},
              QByteArray("A"),
              QByteArray(" 光盘、硬盘、软盘属于外存储器，其存取周期比内存储器长。"));
    // The null options here make quotedRecords skip them; addressRecords checks their addresses
    // instead.
    addQuoted(34, 13, QByteArray("13.下列各项中，不能作为IP地址的是（  ）。"),
              {QByteArray(), QByteArray(), QByteArray(), QByteArray()},
              QByteArray("C"),
              QByteArray(" IP地址可用四组十进制数表示，每一组数字的范围是：0-255。"));
    addQuoted(35, 13, QByteArray("13.一条计算机指令中，规定其执行功能的部分称为（  ）。"),
              {QByteArray("(A) 源地址码"), QByteArray("(B) 操作码 "), QByteArray("(C) 目标地址码"), QByteArray("(D) 数据码")},
              QByteArray("B"),
              QByteArray(" 一条计算机指令中，规定其执行功能的部分称为操作码。"));
    // Following the explanation's rule, 37 is 0x25 and 21 is 0x15, and adding 0x20 to each gives
    // 0x4535, option B; numericAnswers checks the same value.
    addQuoted(36, 13, QByteArray("13.某汉字的区位码是3721，它的国际码是（  ）。"),
              {QByteArray("(A) 5445H"), QByteArray("(B) 4535H "), QByteArray("(C) 6554H "), QByteArray("(D) 3555H")},
              QByteArray("B"),
              QByteArray("国际码=区位码＋2020H。即将区位码的十进制区号和位号分别转换成十六进制数，然后分别加上20H，就成了汉字的国际码。"));
    addQuoted(37, 13, QByteArray("13.早期的BASIC语言采用的哪种方法将源程序转换成机器语言？（  ）。"),
              {QByteArray("(A) 汇编"), QByteArray("(B) 解释 "), QByteArray("(C) 编译 "), QByteArray("(D) 编辑")},
              QByteArray("B"),
              QByteArray("高级语言源程序必须经过“编译”或“解释”才能成为可执行的机器语言程序（即目标程序）。早期的BASIC语言采用的是“解释”的方法，它是用解释一条BASIC语句执行一条语句的“边解释边执行”的方法，这样效率比较低。"));
    addQuoted(38, 13, QByteArray("13.下列4种设备中，属于计算机输入设备的是（  ）。"),
              {QByteArray("(A) UPS"), QByteArray("(B) 服务器 "), QByteArray("(C) 绘图仪  "), QByteArray("(D) 光笔")},
              QByteArray("D"),
              QByteArray("光笔是一种手写输入设备，使汉字输入变得更为方便、容易。"));
    addQuoted(39, 13, QByteArray("13.1983年，我国第一台亿次巨型电子计算机诞生了，它的名称是（  ）。"),
              {QByteArray("(A) 东方红  "), QByteArray("(B) 神威 "), QByteArray("(C) 曙光  "), QByteArray("(D) 银河")},
              QByteArray("D"),
              QByteArray("1983年底，我国第一台名叫“银河”的亿次巨型电子计算机诞生，标示着我国计算机技术的发展进入一个崭新的阶段。 "));
    addQuoted(40, 13, QByteArray("13.以下哪一项不是预防计算机病毒的措施？（）。"),
              {QByteArray("(A) 建立备份"), QByteArray("(B) 专机专用"), QByteArray("(C) 不上网"), QByteArray("(D) 定期检查")},
              QByteArray("C"),
              QByteArray("网络是病毒传播的最大来源，预防计算机病毒的措施很多，但是采用不上网的措施显然是防卫过度。 "));
}

void TestChoicePapers31To40::quotedRecords()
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
    const QByteArrayList options = {optionA, optionB, optionC, optionD};
    for (int i = 0; i < 4; ++i) {
        // A default-constructed QByteArray is null while a quoted empty literal is not, so only
        // options left as QByteArray() skip the comparison.
        if (!options.at(i).isNull())
            QCOMPARE(QByteArray(optionAt(record, i)), options.at(i));
    }
    QCOMPARE(QByteArray(record.key), key);
    // Both the single stored line and the joined explanation must equal the quoted text, so
    // joining one line may add nothing.
    QCOMPARE(record.explanation.size(), std::size_t(1));
    QCOMPARE(QByteArray(*record.explanation.begin()), explanation);
    QCOMPARE(QByteArray::fromStdString(joinExplanation(record)), explanation);
}

void TestChoicePapers31To40::recordForm_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");

    // One row per record, 200 in all, so a failure names the exact paper and question.
    for (int paper = FirstPaper; paper <= LastPaper; ++paper) {
        for (int question = 1; question <= 20; ++question)
            QTest::addRow("paper %d, question %d", paper, question) << paper << question;
    }
}

void TestChoicePapers31To40::recordForm()
{
    QFETCH(int, paper);
    QFETCH(int, question);

    const ChoiceRecord &record = recordAt(paper, question);
    const QString stem = fromUtf8(record.stem);

    // Stem: own number, an ASCII point, then the question with no blank between.
    const QString number = QString::number(question) + u'.';
    // For question 7 the stem must begin with "7." and continue with a non-blank character.
    QVERIFY2(stem.startsWith(number), qPrintable(stem));
    QVERIFY2(stem.size() > number.size() && !isBlank(stem.at(number.size())), qPrintable(stem));

    // One gap: full-width brackets, empty or holding two blanks; no other brackets.
    static const QRegularExpression gap(QStringLiteral("（(|  )）"));
    QCOMPARE(stem.count(gap), 1);
    QCOMPARE(stem.count(u'（'), 1);
    QCOMPARE(stem.count(u'）'), 1);

    // The stem ends with a full stop, at most one blank after it.
    QVERIFY2(stem.endsWith(QStringLiteral("。")) || stem.endsWith(QStringLiteral("。 ")), qPrintable(stem));

    // Options "(A)" to "(D)" in order, the text directly or after exactly one blank, never empty.
    QStringList bodies;
    for (int i = 0; i < 4; ++i) {
        const QString option = fromUtf8(optionAt(record, i));
        // QChar(u'A' + i) yields A to D, so the prefixes run "(A)" to "(D)".
        const QString prefix = QStringLiteral("(%1)").arg(QChar(u'A' + i));
        QVERIFY2(option.startsWith(prefix), qPrintable(option));
        QString rest = option.mid(prefix.size());
        // Only one blank is removed, so an option with two blanks after its prefix leaves a blank
        // at rest's start and fails the next check.
        if (rest.startsWith(u' '))
            rest.remove(0, 1);
        QVERIFY2(!rest.isEmpty() && !isBlank(rest.at(0)), qPrintable(option));
        // Bodies are trimmed before comparing, so two options that differ only in surrounding
        // blanks count as alike.
        bodies << rest.trimmed();
    }
    // After removing duplicates, four entries remain only when all four bodies differ.
    bodies.removeDuplicates();
    QVERIFY2(bodies.size() == 4, qPrintable(where(paper, question) + QStringLiteral(": two options read alike")));

    // Key: one capital letter, nothing else.
    QCOMPARE(std::strlen(record.key), std::size_t(1));
    // Together with the length check, the key is a single character from A to D.
    QVERIFY(QByteArray("ABCD").contains(record.key[0]));

    // Explanation: one line of 10 to 270 characters, at most two blanks before it.
    QCOMPARE(record.explanation.size(), std::size_t(1));
    const QString line = fromUtf8(*record.explanation.begin());
    // Length is counted in QString units of the decoded line, blanks included.
    QVERIFY2(line.size() >= 10 && line.size() <= 270,
             qPrintable(where(paper, question) + QStringLiteral(": %1 characters").arg(line.size())));
    QVERIFY(!line.contains(u'\r') && !line.contains(u'\n'));
    // Up to two leading blanks are tolerated, but the line may not consist of blanks alone.
    QVERIFY2(leadingBlanks(line) <= 2, qPrintable(line));
    QVERIFY(!withoutLeadingBlanks(line).isEmpty());
    QCOMPARE(QString::fromStdString(joinExplanation(record)), line);

    // A sentence that names the key letter names the record's own key.
    const QRegularExpressionMatch named = keySentence().match(line);
    // Only explanations that end with the key sentence are checked here; keySentences counts how
    // many do.
    if (named.hasMatch())
        QCOMPARE(named.captured(1), fromUtf8(record.key));

    // Every text field must be valid UTF-8; the raw bytes serve as the failure message.
    for (const char *text : {record.stem, record.optionA, record.optionB, record.optionC, record.optionD,
                             *record.explanation.begin()})
        QVERIFY2(validUtf8(text), text);
}

void TestChoicePapers31To40::formTotals()
{
    // Tallies over all 200 records; each expected figure is tied to the fixed data, so changing
    // the form of any record moves one of these counts.
    int emptyGaps = 0, blankGaps = 0, blankAfterStop = 0;
    int directOptions = 0, blankOptions = 0;
    int oneBlank = 0, twoBlanks = 0, noBlank = 0;
    int keyA = 0, keyB = 0, keyC = 0, keyD = 0;
    for (const Located &at : allRecords()) {
        const ChoiceRecord &record = *at.record;
        const QString stem = fromUtf8(record.stem);
        // recordForm admits exactly one of these two gaps per stem, so emptyGaps + blankGaps must
        // be 200, here 128 + 72.
        emptyGaps += stem.contains(QStringLiteral("（）")) ? 1 : 0;
        blankGaps += stem.contains(QStringLiteral("（  ）")) ? 1 : 0;
        blankAfterStop += stem.endsWith(QStringLiteral("。 ")) ? 1 : 0;
        for (int i = 0; i < 4; ++i) {
            // Byte 3 is the first after the three-byte "(A)" prefix that recordForm requires; 4
            // options × 200 records gives 284 + 516 = 800.
            if (optionAt(record, i)[3] == ' ')
                ++blankOptions;
            else
                ++directOptions;
        }
        // Values above 2 are not counted; recordForm caps leading blanks at two, so the three
        // cases cover all 200 explanations.
        switch (leadingBlanks(explanationLine(record))) {
        case 0:
            ++noBlank;
            break;
        case 1:
            ++oneBlank;
            break;
        case 2:
            ++twoBlanks;
            break;
        }
        keyA += record.key[0] == 'A' ? 1 : 0;
        keyB += record.key[0] == 'B' ? 1 : 0;
        keyC += record.key[0] == 'C' ? 1 : 0;
        keyD += record.key[0] == 'D' ? 1 : 0;
    }
    QCOMPARE(emptyGaps, 128);
    QCOMPARE(blankGaps, 72);
    QCOMPARE(blankAfterStop, 14);
    QCOMPARE(directOptions, 284);
    QCOMPARE(blankOptions, 516);
    QCOMPARE(oneBlank, 120);
    QCOMPARE(twoBlanks, 5);
    // 200 - 120 - 5 = 75 explanations start with no blank.
    QCOMPARE(noBlank, 200 - 120 - 5);
    // 63 + 50 + 46 + 41 = 200, and each total equals the sum of its column in keys_data; for A,
    // 9+8+5+1+8+4+11+7+8+2 = 63.
    QCOMPARE(keyA, 63);
    QCOMPARE(keyB, 50);
    QCOMPARE(keyC, 46);
    QCOMPARE(keyD, 41);
}

void TestChoicePapers31To40::keySentences()
{
    // Explanations ending in the sentence that names the key: 15 in paper 31, 15 in paper 32, 4 in paper 33.
    const QMap<int, int> expected = {{31, 15}, {32, 15}, {33, 4}};
    QMap<int, int> counted;
    // The connecting character is optional and the search is unanchored, so a letter directly
    // after the answer word, anywhere in the line, is found too.
    static const QRegularExpression anyAnswerLetter(QStringLiteral("答案[为是]?([ABCD])"));
    for (const Located &at : allRecords()) {
        const QString line = explanationLine(*at.record);
        if (keySentence().match(line).hasMatch())
            ++counted[at.paper];
        // Wherever an explanation gives the answer by its letter, the letter is the key.
        for (const QRegularExpressionMatch &m : anyAnswerLetter.globalMatch(line))
            QVERIFY2(m.captured(1) == fromUtf8(at.record->key), qPrintable(where(at.paper, at.question)));
    }
    for (int paper = FirstPaper; paper <= LastPaper; ++paper)
        QCOMPARE(counted.value(paper), expected.value(paper));
}

void TestChoicePapers31To40::numericAnswers_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");
    // optionBase is handed to checkNumericAnswer together with expected, the value the answer
    // should have.
    QTest::addColumn<int>("optionBase");
    QTest::addColumn<QString>("inStem");  // the given number as the stem writes it
    QTest::addColumn<qulonglong>("expected");

    // Reads digits in the given base, e.g. value("BB", 16) is 187 and value("1110011", 2) is 115.
    auto value = [](const char *digits, int base) { return QByteArray(digits).toULongLong(nullptr, base); };

    QTest::newRow("31/1 bits of ASCII") << 31 << 1 << 10 << QStringLiteral("ASCII") << qulonglong(7);
    QTest::newRow("31/5 decimal 111") << 31 << 5 << 2 << QStringLiteral("111") << value("111", 10);
    QTest::newRow("31/8 binary 1110011") << 31 << 8 << 10 << QStringLiteral("1110011") << value("1110011", 2);
    QTest::newRow("31/16 hexadecimal BB") << 31 << 16 << 10 << QStringLiteral("BB") << value("BB", 16);
    QTest::newRow("32/1 decimal 96") << 32 << 1 << 2 << QStringLiteral("96") << value("96", 10);
    // 101101 is 45 and 1011 is 11, so the expected value is 56, checked against options given in
    // base 2.
    QTest::newRow("33/4 binary sum") << 33 << 4 << 2 << QStringLiteral("101101与1011")
                                     << value("101101", 2) + value("1011", 2);
    QTest::newRow("33/5 decimal 99") << 33 << 5 << 2 << QStringLiteral("99") << value("99", 10);
    // Ten bits hold at most 2^10 - 1 = 1023; the 39/5 row gives 63 for six bits the same way.
    QTest::newRow("34/1 ten bits") << 34 << 1 << 10 << QStringLiteral("10位") << qulonglong((1u << 10) - 1);
    // 16 × 16 dots at 8 dots per byte is 256 / 8 = 32; the 38/6 row scales this to 400 × 24 × 24 /
    // 8 = 28800.
    QTest::newRow("34/6 16x16 dots") << 34 << 6 << 10 << QStringLiteral("16×16") << qulonglong(16 * 16 / 8);
    QTest::newRow("34/19 32KB") << 34 << 19 << 10 << QStringLiteral("32KB") << qulonglong(32 * 1024);
    QTest::newRow("35/8 ASCII codes") << 35 << 8 << 10 << QStringLiteral("ASCII") << qulonglong(1u << 7);
    QTest::newRow("36/4 sector bytes") << 36 << 4 << 10 << QStringLiteral("扇区") << qulonglong(512);
    QTest::newRow("36/11 hexadecimal 26CE") << 36 << 11 << 2 << QStringLiteral("26CE") << value("26CE", 16);
    // 37 << 8 | 21 is 0x2515, and adding 0x2020 gives 0x4535; the 39/6 row gives 0x3630 + 0x2020 =
    // 0x5650.
    QTest::newRow("36/13 area-position 3721") << 36 << 13 << 16 << QStringLiteral("3721")
                                              << qulonglong((37 << 8 | 21) + 0x2020);
    QTest::newRow("37/2 hexadecimal 2BA") << 37 << 2 << 10 << QStringLiteral("2BA") << value("2BA", 16);
    QTest::newRow("37/3 bytes of a code") << 37 << 3 << 10 << QStringLiteral("国标码") << qulonglong(2);
    QTest::newRow("37/7 decimal 75") << 37 << 7 << 2 << QStringLiteral("75") << value("75", 10);
    QTest::newRow("37/8 two zeros") << 37 << 8 << 10 << QStringLiteral("两个0") << qulonglong(1u << 2);
    // 0x1112 + 0x8080 = 0x9192; the 38/8 row goes the other way, 0xB0A1 - 0x8080 = 0x3021.
    QTest::newRow("37/11 interchange 1112H") << 37 << 11 << 16 << QStringLiteral("1112H") << qulonglong(0x1112 + 0x8080);
    QTest::newRow("38/2 decimal 291") << 38 << 2 << 16 << QStringLiteral("291") << value("291", 10);
    QTest::newRow("38/4 decimal 100") << 38 << 4 << 2 << QStringLiteral("100") << value("100", 10);
    QTest::newRow("38/6 400 characters") << 38 << 6 << 10 << QStringLiteral("400个24×24")
                                         << qulonglong(400 * 24 * 24 / 8);
    QTest::newRow("38/8 internal B0A1H") << 38 << 8 << 16 << QStringLiteral("B0A1H") << qulonglong(0xB0A1 - 0x8080);
    QTest::newRow("39/3 decimal 221") << 39 << 3 << 2 << QStringLiteral("221") << value("221", 10);
    QTest::newRow("39/5 six bits") << 39 << 5 << 10 << QStringLiteral("6位") << qulonglong((1u << 6) - 1);
    QTest::newRow("39/6 area-position 5448") << 39 << 6 << 16 << QStringLiteral("5448")
                                             << qulonglong((54 << 8 | 48) + 0x2020);
    QTest::newRow("40/6 decimal 45") << 40 << 6 << 2 << QStringLiteral("45") << value("45", 10);
    // The twelve binary digits are 3499, which with optionBase 16 is read from options written in
    // hexadecimal, where it is DAB.
    QTest::newRow("40/7 twelve binary digits") << 40 << 7 << 16 << QStringLiteral("110110101011")
                                               << value("110110101011", 2);
    QTest::newRow("40/9 language classes") << 40 << 9 << 10 << QStringLiteral("程序设计语言") << qulonglong(3);
}

void TestChoicePapers31To40::numericAnswers()
{
    QFETCH(int, paper);
    QFETCH(int, question);
    QFETCH(int, optionBase);
    QFETCH(QString, inStem);
    QFETCH(qulonglong, expected);

    const ChoiceRecord &record = recordAt(paper, question);
    // The stem must contain inStem, which ties each row to the question it is meant to check.
    QVERIFY2(fromUtf8(record.stem).contains(inStem), record.stem);
    checkNumericAnswer(record, optionBase, expected);
}

void TestChoicePapers31To40::extremeAnswers_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");
    QTest::addColumn<QByteArray>("kind");  // "based": numbers named with their base; "ascii": single characters
    QTest::addColumn<bool>("largest");

    QTest::newRow("34/16 largest number") << 34 << 16 << QByteArray("based") << true;
    QTest::newRow("36/12 smallest number") << 36 << 12 << QByteArray("based") << false;
    QTest::newRow("37/9 smallest code") << 37 << 9 << QByteArray("ascii") << false;
    QTest::newRow("38/7 largest code") << 38 << 7 << QByteArray("ascii") << true;
    QTest::newRow("40/8 largest code") << 40 << 8 << QByteArray("ascii") << true;
    QTest::newRow("40/16 largest code") << 40 << 16 << QByteArray("ascii") << true;
}

void TestChoicePapers31To40::extremeAnswers()
{
    QFETCH(int, paper);
    QFETCH(int, question);
    QFETCH(QByteArray, kind);
    QFETCH(bool, largest);

    const ChoiceRecord &record = recordAt(paper, question);
    // A largest row needs 最大 in the stem, any other row 最小, before checkExtremeAnswer compares the
    // options by kind.
    QVERIFY(fromUtf8(record.stem).contains(largest ? QStringLiteral("最大") : QStringLiteral("最小")));
    checkExtremeAnswer(record, kind, largest);
}

void TestChoicePapers31To40::onlyKeyFitsInEightBits()
{
    // Each option must parse as a decimal number, and exactly the key option may be at most 255; a
    // second option within range, or a key above it, fails.
    const ChoiceRecord &record = recordAt(39, 4);
    for (int i = 0; i < 4; ++i) {
        qulonglong v = 0;
        QVERIFY(optionValue(optionAt(record, i), 10, &v));
        // keyIndex gives the key's position, 0 to 3, which is compared with i.
        QCOMPARE(v <= 255, i == keyIndex(record));
    }
}

void TestChoicePapers31To40::addressRecords()
{
    // Paper 31, question 4: the generic codes for networks, commercial bodies, education and other
    // organisations, in this order; the educational one is the key.
    {
        // The bodies must read net, com, edu and org in that order, and the key must be the third,
        // edu.
        const ChoiceRecord &record = recordAt(31, 4);
        const QStringList codes = {QStringLiteral("net"), QStringLiteral("com"), QStringLiteral("edu"),
                                   QStringLiteral("org")};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(optionBody(optionAt(record, i)), codes.at(i));
        QCOMPARE(optionBody(optionAt(record, keyIndex(record))), QStringLiteral("edu"));
    }
    // Paper 31, question 19: three parts; valid; a part above 255; commas. Only the key is valid.
    {
        const ChoiceRecord &record = recordAt(31, 19);
        const QString a = optionBody(record.optionA), b = optionBody(record.optionB);
        const QString c = optionBody(record.optionC), d = optionBody(record.optionD);
        // Option A has three dot-separated parts, C has four with at least one above 255, and D
        // uses four comma-separated parts and no dot.
        QCOMPARE(a.split(u'.').size(), 3);
        QVERIFY(validIpv4(b));
        const QStringList cParts = c.split(u'.');
        QCOMPARE(cParts.size(), 4);
        QVERIFY(std::any_of(cParts.begin(), cParts.end(), [](const QString &p) { return p.toInt() > 255; }));
        QCOMPARE(d.split(u',').size(), 4);
        QVERIFY(!d.contains(u'.'));
        // validIpv4 must hold for the key alone; with B valid and the other three malformed, the
        // key is B, as keys_data lists for question 19.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(validIpv4(optionBody(optionAt(record, i))), i == keyIndex(record));
    }
    // Paper 33, question 19: a three-label name closed by the commercial code and a country code.
    {
        const ChoiceRecord &record = recordAt(33, 19);
        // Matches a label, then ".com.", then two lowercase letters followed by neither a letter
        // nor a dot, so a name carrying a further label after the country code fails.
        static const QRegularExpression name(QStringLiteral("([a-z0-9-]+)\\.com\\.([a-z]{2})(?![a-z.])"));
        const QRegularExpressionMatch m = name.match(fromUtf8(record.stem));
        QVERIFY(m.hasMatch());
        QVERIFY(!fromUtf8(record.stem).contains(QStringLiteral("www.")));
        QCOMPARE(optionBody(optionAt(record, keyIndex(record))), QStringLiteral("商业机构"));
    }
    // Paper 34, question 13: options "(A) " to "(D) "; three valid addresses and one whose second part is 256.
    {
        const ChoiceRecord &record = recordAt(34, 13);
        for (int i = 0; i < 4; ++i) {
            const QByteArray option(optionAt(record, i));
            // Each option needs exactly one blank after its prefix, stricter than recordForm,
            // which also allows none.
            QVERIFY(option.startsWith(QByteArray("(") + char('A' + i) + ") "));
            const QString address = optionBody(optionAt(record, i));
            QCOMPARE(address.split(u'.').size(), 4);
            // Exactly the key fails validIpv4; the next check requires option C, whose second part
            // is 256, to be that one.
            QCOMPARE(validIpv4(address), i != keyIndex(record));
        }
        QCOMPARE(optionBody(record.optionC).split(u'.').at(1), QStringLiteral("256"));
    }
    // Paper 35, question 20: a numeric address, a host name with the web prefix, a web address with
    // its scheme and a mail address; the host name is the key.
    {
        const ChoiceRecord &record = recordAt(35, 20);
        QVERIFY(validIpv4(optionBody(record.optionA)));
        QVERIFY(optionBody(record.optionB).startsWith(QStringLiteral("www.")));
        QVERIFY(validHostName(optionBody(record.optionB)));
        QVERIFY(optionBody(record.optionC).startsWith(QStringLiteral("http://")));
        QVERIFY(validHostName(optionBody(record.optionC).mid(7)));
        QVERIFY(validMailAddress(optionBody(record.optionD)));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(validHostName(optionBody(optionAt(record, i))), i == keyIndex(record));
    }
}

void TestChoicePapers31To40::addressesUseDocumentationValues()
{
    // The lookarounds reject a digit or dot on either side, so a run such as "1.2.3.4.5" yields no
    // address.
    static const QRegularExpression dotted(QStringLiteral("(?<![0-9.])[0-9]{1,3}(\\.[0-9]{1,3}){3}(?![0-9.])"));
    // Gathers whole names, all labels included, that end in one of six top-level codes and are not
    // followed by a letter or digit.
    static const QRegularExpression domain(
        QStringLiteral("[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)*\\.(com|org|net|cn|edu|gov)(?![A-Za-z0-9])"));
    static const QStringList documentationNets = {QStringLiteral("192.0.2."), QStringLiteral("198.51.100."),
                                                  QStringLiteral("203.0.113.")};

    for (const Located &at : allRecords()) {
        const ChoiceRecord &record = *at.record;
        for (const char *text : {record.stem, record.optionA, record.optionB, record.optionC, record.optionD,
                                 *record.explanation.begin()}) {
            const QString t = fromUtf8(text);
            for (const QRegularExpressionMatch &m : dotted.globalMatch(t)) {
                // Every address that could be real lies in a documentation network.
                const QString address = m.captured(0);
                // Malformed addresses, such as those with a part above 255, are skipped; only
                // valid ones must lie in a documentation network.
                if (!validIpv4(address))
                    continue;
                const bool documented = std::any_of(documentationNets.begin(), documentationNets.end(),
                                                    [&](const QString &net) { return address.startsWith(net); });
                QVERIFY2(documented, qPrintable(address));
            }
            for (const QRegularExpressionMatch &m : domain.globalMatch(t))
                QVERIFY2(m.captured(0).split(u'.').contains(QStringLiteral("example")), qPrintable(m.captured(0)));
        }
    }
}

// Runs the test slots without creating an application object, which none of these tests needs.
QTEST_APPLESS_MAIN(TestChoicePapers31To40)

#include "test_choice_papers_31_40.moc"
