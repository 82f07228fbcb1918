/*
 * Checks the multiple-choice records of papers 1 to 7, reached 1-based through paperAt and
 * recordAt. Some slots check labels, exact label lookup, keys, and the full text of chosen
 * records. recordForm applies one shape rule to all 140 records and gives the other slots' counts
 * their footing. Other slots recompute numeric and extreme answers and check address-style answers
 * against the validators that addressRule picks by kind. The last check requires every dotted
 * number and listed-domain name in any text to use the documentation networks or an "example"
 * label.
 */
#include <QtTest>

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>

#include "bank_checks.h"
#include "papers/choice_bank.h"

using Lines = QList<QByteArray>;

namespace {

// paper counts from 1, so paper 7 is element 6 of the seven-element list.
const ChoicePaper &paperAt(int paper)
{
    return choicePapers01to07()[std::size_t(paper - 1)];
}

const ChoiceRecord &recordAt(int paper, int question)
{
    return recordOf(paperAt(paper), question);
}

// Guards the length before reading the fourth byte. "(A) 1941" gives true, while "(A)4" gives
// false without reading past its end.
bool hasBlankAfterPrefix(const char *option)
{
    return std::strlen(option) > 3 && option[3] == ' ';
}

// Requires a valid host with a whole label equal to "edu". "a.edu.cn" passes, but "education.cn"
// does not.
bool educationalHost(const QString &host)
{
    return validHostName(host) && host.split(QLatin1Char('.')).contains(QStringLiteral("edu"));
}

// Maps a kind from the test data to its validator. An unknown kind yields an empty function, which
// addressAnswers rejects before calling it.
std::function<bool(const QString &)> addressRule(const QByteArray &kind)
{
    if (kind == "ipv4")
        return validIpv4;
    if (kind == "mail")
        return validMailAddress;
    if (kind == "host")
        return validHostName;
    if (kind == "url")
        return validWebAddress;
    if (kind == "edu")
        return educationalHost;
    return {};
}

} // namespace

class TestChoicePapers01To07 : public QObject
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
    void optionStyle_data();
    void optionStyle();
    void optionBlankShare();
    void oneLineExplanations();
    void numericAnswers_data();
    void numericAnswers();
    void extremeAnswers_data();
    void extremeAnswers();
    void onlyKeyFitsInEightBits();
    void addressAnswers_data();
    void addressAnswers();
    void addressesUseDocumentationValues();
};

// There are exactly seven papers, each labelled as paperLabel(n) gives it and each holding 20
// records.
void TestChoicePapers01To07::labelsInOrder()
{
    const auto papers = choicePapers01to07();
    QCOMPARE(papers.size(), std::size_t(7));
    for (int n = 1; n <= 7; ++n) {
        QCOMPARE(QByteArray(papers[std::size_t(n - 1)].label), paperLabel(n).toUtf8());
        QCOMPARE(papers[std::size_t(n - 1)].records.size(), std::size_t(20));
    }
}

// Only the seven exact labels match. A leading zero, blanks, a full-width digit, paper 8 or the
// empty label must all find nothing in this list.
void TestChoicePapers01To07::labelsMatchExactly_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<int>("paper");  // 0: no paper

    for (int n = 1; n <= 7; ++n)
        QTest::addRow("第%d套", n) << QStringLiteral("第%1套").arg(n).toUtf8() << n;
    QTest::newRow("leading zero") << QByteArray("第01套") << 0;
    QTest::newRow("trailing blank") << QByteArray("第1套 ") << 0;
    QTest::newRow("leading blank") << QByteArray(" 第1套") << 0;
    QTest::newRow("full-width digit") << QByteArray("第１套") << 0;
    QTest::newRow("later paper") << QByteArray("第8套") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
}

void TestChoicePapers01To07::labelsMatchExactly()
{
    QFETCH(QByteArray, label);
    QFETCH(int, paper);

    // The view takes the byte count explicitly, so the lookup compares exactly these bytes.
    const ChoicePaper *found = findChoicePaper(choicePapers01to07(), std::string_view(label.constData(), label.size()));
    if (paper == 0) {
        QVERIFY(found == nullptr);
    } else {
        QVERIFY(found == &paperAt(paper));
    }
}

// The twenty keys are written in groups of five with blanks between. The four letter counts of
// each row add up to 20; for paper 1 that is 7 + 3 + 5 + 5.
void TestChoicePapers01To07::keys_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("countA");
    QTest::addColumn<int>("countB");
    QTest::addColumn<int>("countC");
    QTest::addColumn<int>("countD");

    QTest::newRow("第1套") << 1 << QByteArray("CCABA DDADD ACBAA ABDCC") << 7 << 3 << 5 << 5;
    QTest::newRow("第2套") << 2 << QByteArray("ADAAB BACAA DCDCD ABCAB") << 8 << 4 << 4 << 4;
    QTest::newRow("第3套") << 3 << QByteArray("BBCBB DADBC CBBCA ADCDA") << 4 << 7 << 5 << 4;
    QTest::newRow("第4套") << 4 << QByteArray("ACDDB DBDAD BCBBB DBBDA") << 3 << 8 << 2 << 7;
    QTest::newRow("第5套") << 5 << QByteArray("BDCAC BCBBA DACDB CCDAA") << 5 << 5 << 6 << 4;
    QTest::newRow("第6套") << 6 << QByteArray("CCCAA BDACC ADABA DCBDB") << 6 << 4 << 6 << 4;
    QTest::newRow("第7套") << 7 << QByteArray("ABDBD DCABB ABBDB BABCD") << 4 << 9 << 2 << 5;
}

void TestChoicePapers01To07::keys()
{
    QFETCH(int, paper);
    QFETCH(QByteArray, keys);
    QFETCH(int, countA);
    QFETCH(int, countB);
    QFETCH(int, countC);
    QFETCH(int, countD);

    checkPaperKeys(paperAt(paper), keys, {countA, countB, countC, countD});
}

// Each row gives a record's full bytes. Leading indents and trailing blanks inside explanation
// lines are part of the expected text.
void TestChoicePapers01To07::quotedRecords_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");
    QTest::addColumn<QByteArray>("stem");
    QTest::addColumn<QByteArray>("optionA");
    QTest::addColumn<QByteArray>("optionB");
    QTest::addColumn<QByteArray>("optionC");
    QTest::addColumn<QByteArray>("optionD");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<Lines>("explanation");

    QTest::newRow("paper 1, question 1")
        << 1 << 1 << QByteArray("1.世界上第一台电子数字计算机ENIAC是（   ）年在美国问世的。") << QByteArray("(A) 1941")
        << QByteArray("(B) 1945") << QByteArray("(C) 1946") << QByteArray("(D) 1947") << QByteArray("C")
        << Lines{"1946年美国宾夕法尼亚大学研制的ENIAC是世界上第一台真正的电子计算机。"};

    QTest::newRow("paper 6, question 2")
        << 6 << 2 << QByteArray("2.与十进制254等值的二进制数是（）。") << QByteArray("(A)11101110")
        << QByteArray("(B)11101111") << QByteArray("(C)11111110") << QByteArray("(D)11111011") << QByteArray("C")
        << Lines{
               "对于这种数制转换类型的选择题，判断选择的方法较多。",
               "    方法一：直接用将十进制整数用“除二取余，对商数反复除二取余，直至商为零为止，将各次所得余数逆序写出”的方法直接计算出254的等值二进制数，通过对比从四项中选择正确的一项。",
               "    方法二：反向求解，从R进制的概念出发，用其按权2展开的表达式计算出相应二进制数的等值十进制数来，然后，对比选择正确的一项。从上述题干中可知，因为254是一偶数，显然它的等值二进制数的个位数应为0。而B），D）G两项均为奇数，肯定不是，故可以直接排除不算。剩下的A）和C）两项中，将A），C）中的二进制数换算成相应的十进制数，具体如下：",
               "A）（11101110）2=128+64+32+0+8+4+2+0=238 ",
               "C）（11111110）2=128+64+32+16+8+4+2+0=254 ",
               "    方法三  由于二进制数书写比较繁，有时先将二进制数转换成八（或十六）进制数，然后再展开，这样更简单明了一些。注意：一个二进制整数转换成十六（或八）进制数的方法是，从二进制数的个位开始，自右向左，每4（或3）位一组，最后，不足的位以0补足，并将每组数写成对应的十六（或八）进制数字。拿本题来说：",
               "    A）11101110B→1110,1110→EEH=14×16+14×1=224+14=238D",
               "   C）11111110B→1111，1110→FEH=15×16+14×1=240+14=254D",
           };

    QTest::newRow("paper 6, question 3")
        << 6 << 3 << QByteArray("3.根据汉字国标码GB2312-80，存储一个汉字的机内码需用（  ）字节。") << QByteArray("(A)4")
        << QByteArray("(B)3") << QByteArray("(C)2") << QByteArray("(D)1") << QByteArray("C")
        << Lines{"国标码GB2312-80是一个2字节编码方案。一个汉字的国标码的每个字节的最高位b7,设置为1就成为它的机内码。"};

    QTest::newRow("paper 7, question 2")
        << 7 << 2
        << QByteArray("2.若在一个非零无符号二进制整数右边添加两个0，形成一个新的二进制数，则新数的值是原数值的（）倍。")
        << QByteArray("(A)8") << QByteArray("(B)4") << QByteArray("(C)2") << QByteArray("(D)1/2") << QByteArray("B")
        << Lines{
               "对比十进制整数来看，一个十进制数其位权为10^i，从个位开始向左分别为：1，10，100，1000......如果一个十进制整数右边加一个0,相当于原来的各位十进制数字向左移动一位,其各位的位权都扩大10倍。新的十进制数是原来数的10倍。例如：5060是506的10倍。即5060=506×10",
               "同样道理，对于一个非零无符号二进制整数其位权是2^i，即从个位开始向左分别为：1，2，4，8，16，32.......如果一个二进制整数右边加一个0，相当于原来的各位二位制数字向左移动一位，其各位的位权都扩大2倍，所以新的二进制数是原二进制数的2倍。可以得出如下规律：一个二进制整数右边添加n个0，相当于原数的2^n倍。",
               "本题中，若在一个非零无符号二进制整数右边添加2个O，则新的二进制数应为原二进制数的2^2=4倍。",
               "从本题中还可以引申出一个更普遍的结论：一个二进制数（可以含有小数的）左移一位相当于此数乘以2，而右移一位相当于此数除以2。注意：这里的移位操作中，左移是在数的右端添加0，右移是在数的左端添0。",
           };

    QTest::newRow("paper 7, question 16")
        << 7 << 16 << QByteArray("16.局域网的英文缩写是（   ）。") << QByteArray("(A)WAN") << QByteArray("(B)LAN")
        << QByteArray("(C)MAN") << QByteArray("(D)Internet") << QByteArray("B")
        << Lines{
               "计算机网络技术中常见的英文名词和缩写分别为： ",
               "局域网：Local Area Network——LAN",
               "广域网：Wide Area Network——WAN + ",
               "城域网： Metropolitan Area Network——MAN",
               "互联网：Internet",
           };

    // Two records that a later paper repeats word for word: their texts stay fixed.
    QTest::newRow("paper 2, question 20 (repeated later)")
        << 2 << 20 << QByteArray("20.将一台计算机接入因特网，必须配备的硬件设备是（  ）。") << QByteArray("(A)打印机")
        << QByteArray("(B)网卡或调制解调器") << QByteArray("(C)扫描仪") << QByteArray("(D)光盘驱动器") << QByteArray("B")
        << Lines{"计算机接入因特网需要网络通信设备：通过局域网接入要使用网卡，通过电话线拨号接入要使用调制解调器；打印机、扫描仪和光盘驱动器与联网无关。"};

    QTest::newRow("paper 7, question 3 (repeated later)")
        << 7 << 3 << QByteArray("3.下列字符中，其ASCII码值最大的是（  ）。") << QByteArray("(A)空格字符")
        << QByteArray("(B)9") << QByteArray("(C)Z") << QByteArray("(D)d") << QByteArray("D")
        << Lines{"ASCII码值的大小顺序是：空格<数字字符<大写字母<小写字母，空格为32，9为57，Z为90，d为100，所以d的码值最大。"};
}

void TestChoicePapers01To07::quotedRecords()
{
    QFETCH(int, paper);
    QFETCH(int, question);
    QFETCH(QByteArray, stem);
    QFETCH(QByteArray, optionA);
    QFETCH(QByteArray, optionB);
    QFETCH(QByteArray, optionC);
    QFETCH(QByteArray, optionD);
    QFETCH(QByteArray, key);
    QFETCH(Lines, explanation);

    const ChoiceRecord &record = recordAt(paper, question);
    QCOMPARE(QByteArray(record.stem), stem);
    QCOMPARE(QByteArray(record.optionA), optionA);
    QCOMPARE(QByteArray(record.optionB), optionB);
    QCOMPARE(QByteArray(record.optionC), optionC);
    QCOMPARE(QByteArray(record.optionD), optionD);
    QCOMPARE(QByteArray(record.key), key);
    QCOMPARE(explanationOf(record), explanation);
    // The joined explanation must equal the lines joined by CR LF, so joinExplanation adds nothing
    // before, after or inside them.
    QCOMPARE(QByteArray::fromStdString(joinExplanation(record)), explanation.join("\r\n"));
}

// One row per record gives 7 × 20 = 140 rows. Each has a one-line explanation except paper 6
// question 2 (8 lines), paper 7 question 2 (4) and paper 7 question 16 (5), the same records
// quoted above.
void TestChoicePapers01To07::recordForm_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("explanationLines");

    for (int paper = 1; paper <= 7; ++paper) {
        for (int question = 1; question <= 20; ++question) {
            int lines = 1;
            if (paper == 6 && question == 2)
                lines = 8;
            else if (paper == 7 && question == 2)
                lines = 4;
            else if (paper == 7 && question == 16)
                lines = 5;
            QTest::addRow("paper %d, question %d", paper, question) << paper << question << lines;
        }
    }
}

void TestChoicePapers01To07::recordForm()
{
    QFETCH(int, paper);
    QFETCH(int, question);
    QFETCH(int, explanationLines);

    const ChoiceRecord &record = recordAt(paper, question);

    // Stem: own number, a point, then the question directly.
    const QByteArray stem(record.stem);
    // For question 12 the stem must begin "12.". The byte after it must start the question itself,
    // neither a blank nor a digit.
    const QByteArray number = QByteArray::number(question) + '.';
    QVERIFY2(stem.startsWith(number), stem.constData());
    QVERIFY(stem.size() > number.size());
    QVERIFY(stem.at(number.size()) != ' ');
    // UTF-8 lead bytes are negative as plain char, so the byte is widened through unsigned char
    // before isdigit.
    QVERIFY(!std::isdigit(static_cast<unsigned char>(stem.at(number.size()))));

    // Exactly one answer gap.
    static const QRegularExpression gap(
        QStringLiteral("（[ \u3000]{0,4}）|\\([ \u3000]{0,4}\\)|_{2,}"));
    QCOMPARE(fromUtf8(record.stem).count(gap), 1);

    // Options: "(A)" to "(D)", then the text directly or after one blank, the same way in all four.
    const bool blank = hasBlankAfterPrefix(record.optionA);
    QStringList bodies;
    for (int i = 0; i < 4; ++i) {
        const char *option = optionAt(record, i);
        const QByteArray prefix = QByteArray("(") + char('A' + i) + ')';
        QVERIFY2(QByteArray(option).startsWith(prefix), option);
        QCOMPARE(hasBlankAfterPrefix(option), blank);
        const QString body = optionBody(option);
        QVERIFY2(!body.isEmpty(), option);
        QVERIFY2(!body.at(0).isSpace(), option);
        QVERIFY2(!bodies.contains(body), option);
        bodies << body;
    }

    // Key: one capital letter.
    QCOMPARE(std::strlen(record.key), std::size_t(1));
    QVERIFY(QByteArray("ABCD").contains(record.key[0]));

    // Explanation: its lines, none empty, joined with CR LF between them only.
    const Lines lines = explanationOf(record);
    QCOMPARE(lines.size(), explanationLines);
    for (const QByteArray &line : lines) {
        QVERIFY(!line.trimmed().isEmpty());
        QVERIFY(!line.contains('\r'));
        QVERIFY(!line.contains('\n'));
    }
    const QByteArray joined = QByteArray::fromStdString(joinExplanation(record));
    // n lines give n − 1 separators. Counting CR and LF separately as well shows that none appears
    // alone; eight lines give seven of each.
    QCOMPARE(joined.count("\r\n"), explanationLines - 1);
    QCOMPARE(joined.count('\r'), explanationLines - 1);
    QCOMPARE(joined.count('\n'), explanationLines - 1);
    QVERIFY(!joined.startsWith("\r\n"));
    QVERIFY(!joined.endsWith("\r\n"));
    QCOMPARE(joined, lines.join("\r\n"));

    // Every text is well-formed UTF-8.
    for (const char *field : {record.stem, record.optionA, record.optionB, record.optionC, record.optionD})
        QVERIFY2(validUtf8(field), field);
    for (const char *line : record.explanation)
        QVERIFY2(validUtf8(line), line);
}

void TestChoicePapers01To07::optionStyle_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QList<int>>("withBlank");

    QTest::newRow("第1套") << 1 << QList<int>{1, 3, 8, 10, 12, 16, 19};
    QTest::newRow("第2套") << 2 << QList<int>{1, 6, 9, 12, 15, 18};
    QTest::newRow("第3套") << 3 << QList<int>{2, 5, 9, 10, 16, 19};
    QTest::newRow("第4套") << 4 << QList<int>{3, 7, 8, 10, 14, 17};
    QTest::newRow("第5套") << 5 << QList<int>{1, 9, 12, 13, 15, 17};
    QTest::newRow("第6套") << 6 << QList<int>{4, 9, 11, 14, 16, 17};
    QTest::newRow("第7套") << 7 << QList<int>{4, 8, 9, 14, 17, 20};
}

// Only option A is read because recordForm already ties the other three options to its style. Each
// paper must show both forms.
void TestChoicePapers01To07::optionStyle()
{
    QFETCH(int, paper);
    QFETCH(QList<int>, withBlank);

    QList<int> actual;
    for (int question = 1; question <= 20; ++question) {
        if (hasBlankAfterPrefix(recordAt(paper, question).optionA))
            actual << question;
    }
    QCOMPARE(actual, withBlank);
    // Both forms occur in every paper.
    QVERIFY(!actual.isEmpty());
    QVERIFY(actual.size() < 20);
}

// Papers 1 to 7 have 7 + 6 × 6 = 43 blank-form questions, and 43 × 4 = 172 options. That leaves
// 247 − 172 = 75 for papers 8 to 10, which must lie between 3 and 3 × 80 − 3.
void TestChoicePapers01To07::optionBlankShare()
{
    // Papers 1 to 10 hold 247 options with a blank after the prefix; papers 8 to 10 take the rest,
    // each paper with both forms.
    int withBlank = 0;
    for (const ChoicePaper &paper : choicePapers01to07()) {
        for (const ChoiceRecord &record : paper.records) {
            for (int i = 0; i < 4; ++i)
                withBlank += hasBlankAfterPrefix(optionAt(record, i)) ? 1 : 0;
        }
    }
    QCOMPARE(withBlank, 172);
    const int rest = 247 - withBlank;
    QVERIFY(rest >= 3 && rest <= 3 * 80 - 3);
}

void TestChoicePapers01To07::oneLineExplanations()
{
    int oneLine = 0;
    for (const ChoicePaper &paper : choicePapers01to07()) {
        for (const ChoiceRecord &record : paper.records)
            oneLine += record.explanation.size() == 1 ? 1 : 0;
    }
    // All 140 records but the three multi-line ones have a single explanation line.
    QCOMPARE(oneLine, 140 - 3);
}

void TestChoicePapers01To07::numericAnswers_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("optionBase");
    QTest::addColumn<QByteArray>("inStem");  // the given number as the stem writes it
    QTest::addColumn<qulonglong>("expected");

    // The value is parsed from digits in the given base, so value("765", 8) is 501.
    auto value = [](const char *digits, int base) { return QByteArray(digits).toULongLong(nullptr, base); };

    // Binary 1011010111 is 512 + 128 + 64 + 16 + 4 + 2 + 1 = 727, and options in base 16 are read
    // against it.
    QTest::newRow("paper 2, question 2") << 2 << 2 << 16 << QByteArray("1011010111") << value("1011010111", 2);
    QTest::newRow("paper 2, question 3") << 2 << 3 << 2 << QByteArray("100") << value("100", 10);
    // 0x5E38 + 0x8080 = 0xDEB8.
    QTest::newRow("paper 2, question 16") << 2 << 16 << 16 << QByteArray("5E38H") << qulonglong(0x5E38 + 0x8080);
    QTest::newRow("paper 3, question 2") << 3 << 2 << 16 << QByteArray("257") << value("257", 10);
    QTest::newRow("paper 3, question 12") << 3 << 12 << 2 << QByteArray("765") << value("765", 8);
    QTest::newRow("paper 3, question 13") << 3 << 13 << 16 << QByteArray("42H") << qulonglong('F');
    QTest::newRow("paper 4, question 2") << 4 << 2 << 10 << QByteArray("10位") << qulonglong((1u << 10) - 1);
    QTest::newRow("paper 5, question 3") << 5 << 3 << 10 << QByteArray("00111101") << value("00111101", 2);
    QTest::newRow("paper 5, question 4") << 5 << 4 << 10 << QByteArray("两个0") << qulonglong(1u << 2);
    QTest::newRow("paper 5, question 5") << 5 << 5 << 10 << QByteArray("10个24×24") << qulonglong(10 * 24 * 24 / 8);
    QTest::newRow("paper 6, question 2") << 6 << 2 << 2 << QByteArray("254") << value("254", 10);
    // 80 × 1024³ / (512 × 1024²) = 160.
    QTest::newRow("paper 6, question 12")
        << 6 << 12 << 10 << QByteArray("512MB") << qulonglong(80ull * 1024 * 1024 * 1024 / (512ull * 1024 * 1024));
    QTest::newRow("paper 7, question 2") << 7 << 2 << 10 << QByteArray("两个0") << qulonglong(1u << 2);
}

// The stem must contain the number as written. checkNumericAnswer then gets the record, the base
// its options are written in and the expected value.
void TestChoicePapers01To07::numericAnswers()
{
    QFETCH(int, paper);
    QFETCH(int, question);
    QFETCH(int, optionBase);
    QFETCH(QByteArray, inStem);
    QFETCH(qulonglong, expected);

    const ChoiceRecord &record = recordAt(paper, question);
    QVERIFY(QByteArray(record.stem).contains(inStem));
    checkNumericAnswer(record, optionBase, expected);
}

// largest false asks for the smallest option instead.
void TestChoicePapers01To07::extremeAnswers_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");
    QTest::addColumn<QByteArray>("kind");  // "based": numbers named with their base; "ascii": single characters
    QTest::addColumn<bool>("largest");

    QTest::newRow("paper 2, question 4") << 2 << 4 << QByteArray("based") << false;
    QTest::newRow("paper 2, question 5") << 2 << 5 << QByteArray("ascii") << false;
    QTest::newRow("paper 3, question 3") << 3 << 3 << QByteArray("based") << false;
    QTest::newRow("paper 7, question 3") << 7 << 3 << QByteArray("ascii") << true;
}

void TestChoicePapers01To07::extremeAnswers()
{
    QFETCH(int, paper);
    QFETCH(int, question);
    QFETCH(QByteArray, kind);
    QFETCH(bool, largest);

    const ChoiceRecord &record = recordAt(paper, question);
    checkExtremeAnswer(record, kind, largest);
}

// Paper 3 question 4: all four options must parse as decimal, and only the key's value may be at
// most 255.
void TestChoicePapers01To07::onlyKeyFitsInEightBits()
{
    const ChoiceRecord &record = recordAt(3, 4);
    for (int i = 0; i < 4; ++i) {
        qulonglong v = 0;
        QVERIFY(optionValue(optionAt(record, i), 10, &v));
        QCOMPARE(v <= 255, i == keyIndex(record));
    }
}

// keyIsTheOnlyValid true means only the key passes its rule. False means the key is the only
// option that fails.
void TestChoicePapers01To07::addressAnswers_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("keyIsTheOnlyValid");  // false: the key is the only malformed one

    QTest::newRow("paper 1, question 20") << 1 << 20 << QByteArray("mail") << false;
    QTest::newRow("paper 2, question 13") << 2 << 13 << QByteArray("ipv4") << false;
    QTest::newRow("paper 4, question 5") << 4 << 5 << QByteArray("host") << true;
    QTest::newRow("paper 4, question 20") << 4 << 20 << QByteArray("mail") << true;
    QTest::newRow("paper 5, question 14") << 5 << 14 << QByteArray("edu") << true;
    QTest::newRow("paper 5, question 20") << 5 << 20 << QByteArray("url") << true;
    QTest::newRow("paper 6, question 18") << 6 << 18 << QByteArray("ipv4") << true;
    QTest::newRow("paper 6, question 19") << 6 << 19 << QByteArray("host") << false;
    QTest::newRow("paper 6, question 20") << 6 << 20 << QByteArray("mail") << true;
}

void TestChoicePapers01To07::addressAnswers()
{
    QFETCH(int, paper);
    QFETCH(int, question);
    QFETCH(QByteArray, kind);
    QFETCH(bool, keyIsTheOnlyValid);

    const auto valid = addressRule(kind);
    QVERIFY(bool(valid));
    const ChoiceRecord &record = recordAt(paper, question);
    for (int i = 0; i < 4; ++i) {
        const bool isKey = i == keyIndex(record);
        // For paper 6 question 19 (false), three options pass the host rule and the key fails.
        QVERIFY2(valid(optionBody(optionAt(record, i))) == (keyIsTheOnlyValid ? isKey : !isKey), optionAt(record, i));
    }
    if (paper == 1 && question == 20) {
        // The malformed address is the one without its user part.
        QVERIFY(optionBody(optionAt(record, keyIndex(record))).startsWith(QLatin1Char('@')));
    }
}

void TestChoicePapers01To07::addressesUseDocumentationValues()
{
    // Matches at least three dot-separated groups of one to three digits with no digit or point
    // right before and no digit after. "1.2.3" matches but "1.5" does not.
    static const QRegularExpression dotted(QStringLiteral("(?<![0-9.])[0-9]{1,3}(\\.[0-9]{1,3}){2,}(?![0-9])"));
    static const QRegularExpression domain(
        QStringLiteral("[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]*)*\\.(com|org|net|cn|edu|gov)(?![A-Za-z0-9])"));
    static const QStringList documentationNets = {
        QStringLiteral("192.0.2."), QStringLiteral("198.51.100."), QStringLiteral("203.0.113.")};

    for (const ChoicePaper &paper : choicePapers01to07()) {
        for (const ChoiceRecord &record : paper.records) {
            QStringList texts = {fromUtf8(record.stem), fromUtf8(record.optionA), fromUtf8(record.optionB),
                                 fromUtf8(record.optionC), fromUtf8(record.optionD)};
            for (const char *line : record.explanation)
                texts << fromUtf8(line);
            for (const QString &t : texts) {
                for (const auto &m : dotted.globalMatch(t)) {
                    const QString address = m.captured(0);
                    const bool documented = std::any_of(documentationNets.begin(), documentationNets.end(),
                                                        [&](const QString &net) { return (address + QLatin1Char('.')).startsWith(net); });
                    QVERIFY2(documented, qPrintable(address));
                }
                // Any name ending in one of the listed top labels must contain a whole label
                // "example".
                for (const auto &m : domain.globalMatch(t))
                    QVERIFY2(m.captured(0).split(QLatin1Char('.')).contains(QStringLiteral("example")),
                             qPrintable(m.captured(0)));
            }
        }
    }
}

// Only static data is read, so no application object is created.
QTEST_APPLESS_MAIN(TestChoicePapers01To07)

#include "test_choice_papers_01_07.moc"
