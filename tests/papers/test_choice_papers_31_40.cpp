#include <QtTest>

#include "bank_checks.h"
#include "papers/choice_bank.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cstring>

namespace {

constexpr int FirstPaper = 31;
constexpr int LastPaper = 40;

// The papers in ascending order, from both ranges.
QList<const ChoicePaper *> allPapers()
{
    QList<const ChoicePaper *> papers;
    for (const ChoicePaper &paper : choicePapers31to35())
        papers << &paper;
    for (const ChoicePaper &paper : choicePapers36to40())
        papers << &paper;
    return papers;
}

int presentLast()
{
    return FirstPaper + int(allPapers().size()) - 1;
}

const ChoicePaper *paperAt(int number)
{
    const QList<const ChoicePaper *> papers = allPapers();
    const int index = number - FirstPaper;
    return index >= 0 && index < papers.size() ? papers.at(index) : nullptr;
}

const ChoiceRecord &recordAt(int paper, int question)
{
    return recordOf(*paperAt(paper), question);
}

QString where(int paper, int question)
{
    return QStringLiteral("paper %1, question %2").arg(paper).arg(question);
}

// The sentence with which an explanation names the key letter, at its end.
const QRegularExpression &keySentence()
{
    static const QRegularExpression pattern(QStringLiteral("正确答案[为是]([ABCD])。$"));
    return pattern;
}

bool validUtf8(const char *bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(QByteArray(bytes));
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

} // namespace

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
};

void TestChoicePapers31To40::labelsInOrder()
{
    const QList<const ChoicePaper *> papers = allPapers();
    QCOMPARE(papers.size(), presentLast() - FirstPaper + 1);
    for (int n = FirstPaper; n <= presentLast(); ++n) {
        QCOMPARE(fromUtf8(paperAt(n)->label), paperLabel(n));
        QCOMPARE(paperAt(n)->records.size(), std::size_t(20));
    }
}

void TestChoicePapers31To40::labelsMatchExactly_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<int>("paper");  // 0: no paper

    for (int n = FirstPaper; n <= presentLast(); ++n)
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

    const std::string_view text(label.constData(), std::size_t(label.size()));
    const ChoicePaper *found = findChoicePaper(choicePapers31to35(), text);
    if (!found)
        found = findChoicePaper(choicePapers36to40(), text);
    QCOMPARE(found, paper == 0 ? nullptr : paperAt(paper));
    // Each label lives in exactly one of the two ranges.
    if (paper != 0) {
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

    QTest::newRow("第31套") << 31 << QByteArray("BAACA ABACA BAABB ADBBC") << 9 << 7 << 3 << 1;
    QTest::newRow("第32套") << 32 << QByteArray("AAABD DACBD AAAAD CCBDB") << 8 << 4 << 3 << 5;
    QTest::newRow("第33套") << 33 << QByteArray("DCDBD DACCC CAACD BADCA") << 5 << 2 << 7 << 6;
    QTest::newRow("第34套") << 34 << QByteArray("CBCDC CDCDB CDCBB DABBC") << 1 << 6 << 8 << 5;
    QTest::newRow("第35套") << 35 << QByteArray("AAADC ACACC BBBAA CCADB") << 8 << 4 << 6 << 2;
}

void TestChoicePapers31To40::keys()
{
    QFETCH(int, paper);
    QFETCH(QByteArray, keys);
    QFETCH(int, countA);
    QFETCH(int, countB);
    QFETCH(int, countC);
    QFETCH(int, countD);

    const QByteArray expected = QByteArray(keys).replace(' ', "");
    QCOMPARE(expected.size(), 20);
    QCOMPARE(expected.count('A'), countA);
    QCOMPARE(expected.count('B'), countB);
    QCOMPARE(expected.count('C'), countC);
    QCOMPARE(expected.count('D'), countD);

    QByteArray actual;
    for (const ChoiceRecord &record : paperAt(paper)->records)
        actual += record.key;
    QCOMPARE(actual, expected);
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
        if (paper > presentLast())
            return;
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
    addQuoted(34, 13, QByteArray("13.下列各项中，不能作为IP地址的是（  ）。"),
              {QByteArray(), QByteArray(), QByteArray(), QByteArray()},
              QByteArray("C"),
              QByteArray(" IP地址可用四组十进制数表示，每一组数字的范围是：0-255。"));
    addQuoted(35, 13, QByteArray("13.一条计算机指令中，规定其执行功能的部分称为（  ）。"),
              {QByteArray("(A) 源地址码"), QByteArray("(B) 操作码 "), QByteArray("(C) 目标地址码"), QByteArray("(D) 数据码")},
              QByteArray("B"),
              QByteArray(" 一条计算机指令中，规定其执行功能的部分称为操作码。"));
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
        if (!options.at(i).isNull())
            QCOMPARE(QByteArray(optionAt(record, i)), options.at(i));
    }
    QCOMPARE(QByteArray(record.key), key);
    QCOMPARE(record.explanation.size(), std::size_t(1));
    QCOMPARE(QByteArray(*record.explanation.begin()), explanation);
    QCOMPARE(QByteArray::fromStdString(joinExplanation(record)), explanation);
}

void TestChoicePapers31To40::recordForm_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("question");

    for (int paper = FirstPaper; paper <= presentLast(); ++paper) {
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
        const QString prefix = QStringLiteral("(%1)").arg(QChar(u'A' + i));
        QVERIFY2(option.startsWith(prefix), qPrintable(option));
        QString rest = option.mid(prefix.size());
        if (rest.startsWith(u' '))
            rest.remove(0, 1);
        QVERIFY2(!rest.isEmpty() && !isBlank(rest.at(0)), qPrintable(option));
        bodies << rest.trimmed();
    }
    bodies.removeDuplicates();
    QVERIFY2(bodies.size() == 4, qPrintable(where(paper, question) + QStringLiteral(": two options read alike")));

    // Key: one capital letter, nothing else.
    QCOMPARE(std::strlen(record.key), std::size_t(1));
    QVERIFY(QByteArray("ABCD").contains(record.key[0]));

    // Explanation: one line of 10 to 270 characters, at most two blanks before it.
    QCOMPARE(record.explanation.size(), std::size_t(1));
    const QString line = fromUtf8(*record.explanation.begin());
    QVERIFY2(line.size() >= 10 && line.size() <= 270,
             qPrintable(where(paper, question) + QStringLiteral(": %1 characters").arg(line.size())));
    QVERIFY(!line.contains(u'\r') && !line.contains(u'\n'));
    QVERIFY2(leadingBlanks(line) <= 2, qPrintable(line));
    QVERIFY(!withoutLeadingBlanks(line).isEmpty());
    QCOMPARE(QString::fromStdString(joinExplanation(record)), line);

    // A sentence that names the key letter names the record's own key.
    const QRegularExpressionMatch named = keySentence().match(line);
    if (named.hasMatch())
        QCOMPARE(named.captured(1), fromUtf8(record.key));

    for (const char *text : {record.stem, record.optionA, record.optionB, record.optionC, record.optionD,
                             *record.explanation.begin()})
        QVERIFY2(validUtf8(text), text);
}

QTEST_APPLESS_MAIN(TestChoicePapers31To40)

#include "test_choice_papers_31_40.moc"
