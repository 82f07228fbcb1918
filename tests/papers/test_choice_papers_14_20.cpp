/*
 * Checks the bank of multiple-choice papers 14 to 20 returned by choicePapers14to20: the order of
 * the seven labels, exact-label lookup, each paper's twenty keys, the text form of every record,
 * one record quoted in full, questions repeated across papers, and how stems end. paperIndexOf
 * turns a label into an index and paperAt turns an index into a pointer, so an unknown label gives
 * -1 and then nullptr, which each test checks with QVERIFY before using the paper. gapPattern and
 * comparableStem are shared by recordForm and sameQuestion, so both read the answer gap the same
 * way.
 */
#include <QtTest>

#include "bank_checks.h"
#include "papers/choice_bank.h"

#include <QRegularExpression>

namespace {

// The full-width blank U+3000; recordForm uses it to find the single record whose gap holds one.
const QString kIdeographicSpace = QStringLiteral("\u3000");
// Option letters in order, so index i gives the heads "(A)" to "(D)" in recordForm.
const QChar kLetters[4] = {u'A', u'B', u'C', u'D'};

// Returns nullptr for any index outside 0 to size-1, so the -1 from a failed paperIndexOf, or the
// -1 rows of onlyExactLabelsAreFound, compare equal to a failed lookup.
const ChoicePaper *paperAt(int index)
{
    const std::span<const ChoicePaper> papers = choicePapers14to20();
    if (index < 0 || index >= int(papers.size()))
        return nullptr;
    return &papers[std::size_t(index)];
}

// The answer gap: full-width brackets holding nothing but up to four blanks.
const QRegularExpression &gapPattern()
{
    // Built once because it is static. Between the full-width brackets it allows zero to four
    // characters, each an ASCII space or U+3000, so "（）" and "（  ）" match but a bracket holding
    // any other character does not.
    static const QRegularExpression pattern(QStringLiteral("（[ \u3000]{0,4}）"));
    return pattern;
}

// The stem without its number, with the gap emptied and no closing full stop:
// the parts in which two papers may write the same question differently.
QString comparableStem(const char *stem)
{
    QString body = fromUtf8(stem);
    // indexOf gives -1 when there is no point, so remove(0, 0) then keeps the whole text.
    // Otherwise everything up to and including the first point goes, e.g. "12.ABC" becomes "ABC".
    body.remove(0, body.indexOf(u'.') + 1);
    // Every gap becomes an empty pair, so "（  ）" in one paper equals "（）" in another.
    body.replace(gapPattern(), QStringLiteral("（）"));
    // Dropping one closing full stop makes a stem ending "（）。" equal one ending "（）".
    if (body.endsWith(u'。'))
        body.chop(1);
    return body;
}

// Linear scan over the decoded labels, returning the first exact match or -1.
int paperIndexOf(const QString &label)
{
    const std::span<const ChoicePaper> papers = choicePapers14to20();
    for (std::size_t i = 0; i < papers.size(); ++i) {
        if (fromUtf8(papers[i].label) == label)
            return int(i);
    }
    return -1;
}

} // namespace

class ChoicePapers14to20Test : public QObject
{
    Q_OBJECT

private slots:
    void labelsInOrder();
    void onlyExactLabelsAreFound_data();
    void onlyExactLabelsAreFound();
    void keys_data();
    void keys();
    void recordForm_data();
    void recordForm();
    void quotedRecord_data();
    void quotedRecord();
    void sameQuestion_data();
    void sameQuestion();
    void stemEndingsFitTheTenPaperTotals();
};

// Paper i must carry the label paperLabel(14 + i), e.g. index 3 holds the label of paper 17, and
// each paper must have 20 records.
void ChoicePapers14to20Test::labelsInOrder()
{
    const std::span<const ChoicePaper> papers = choicePapers14to20();
    QCOMPARE(int(papers.size()), 7);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(fromUtf8(papers[std::size_t(i)].label), paperLabel(14 + i));
        QCOMPARE(int(papers[std::size_t(i)].records.size()), 20);
    }
}

void ChoicePapers14to20Test::onlyExactLabelsAreFound_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<int>("expectedIndex");

    // expectedIndex is a position in the span, with -1 meaning no paper. The failing rows show
    // that lookup compares the whole text exactly: no number parsing, no trimming, and no leading
    // zero accepted.
    QTest::newRow("first") << QByteArray("第14套") << 0;
    QTest::newRow("middle") << QByteArray("第17套") << 3;
    QTest::newRow("last") << QByteArray("第20套") << 6;
    QTest::newRow("paper 1") << QByteArray("第1套") << -1;
    QTest::newRow("paper 2") << QByteArray("第2套") << -1;
    QTest::newRow("paper 13") << QByteArray("第13套") << -1;
    QTest::newRow("paper 21") << QByteArray("第21套") << -1;
    QTest::newRow("leading zero") << QByteArray("第014套") << -1;
    QTest::newRow("leading blank") << QByteArray(" 第14套") << -1;
    QTest::newRow("trailing blank") << QByteArray("第14套 ") << -1;
    QTest::newRow("number only") << QByteArray("14") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

void ChoicePapers14to20Test::onlyExactLabelsAreFound()
{
    QFETCH(QByteArray, label);
    QFETCH(int, expectedIndex);

    // The view is built from data and size, so it does not depend on a terminator.
    const ChoicePaper *found = findChoicePaper(choicePapers14to20(), std::string_view(label.constData(), std::size_t(label.size())));
    // Comparing pointers requires the very element of the span, not merely a paper with an equal
    // label.
    QCOMPARE(found, paperAt(expectedIndex));
}

void ChoicePapers14to20Test::keys_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("countA");
    QTest::addColumn<int>("countB");
    QTest::addColumn<int>("countC");
    QTest::addColumn<int>("countD");

    // keys lists the answers of questions 1 to 20 in order. Each row's four counts sum to 20, e.g.
    // 6 + 6 + 5 + 3.
    QTest::newRow("paper 14") << QStringLiteral("第14套") << QStringLiteral("BAACBDCCDADCBAABBBCA") << 6 << 6 << 5 << 3;
    QTest::newRow("paper 15") << QStringLiteral("第15套") << QStringLiteral("CBACACCCBDBBBCCDCBCA") << 3 << 6 << 9 << 2;
    QTest::newRow("paper 16") << QStringLiteral("第16套") << QStringLiteral("CCDDDBCADCBBDAAACACC") << 5 << 3 << 7 << 5;
    QTest::newRow("paper 17") << QStringLiteral("第17套") << QStringLiteral("BDDCCCBCDBBDAABACDDA") << 4 << 5 << 5 << 6;
    QTest::newRow("paper 18") << QStringLiteral("第18套") << QStringLiteral("BBCDCCACBDDBCDBBCCBD") << 1 << 7 << 7 << 5;
    QTest::newRow("paper 19") << QStringLiteral("第19套") << QStringLiteral("BCABBBBAABCCCBCADCCB") << 4 << 8 << 7 << 1;
    QTest::newRow("paper 20") << QStringLiteral("第20套") << QStringLiteral("DAABBDAACBCBAACAAABC") << 9 << 5 << 4 << 2;
}

void ChoicePapers14to20Test::keys()
{
    QFETCH(QString, label);
    QFETCH(QString, keys);
    QFETCH(int, countA);
    QFETCH(int, countB);
    QFETCH(int, countC);
    QFETCH(int, countD);

    const ChoicePaper *paper = paperAt(paperIndexOf(label));
    QVERIFY(paper);
    // Guards the table row itself, so a mistyped key string fails here and not as a confusing
    // mismatch below.
    QCOMPARE(keys.size(), 20);

    QString stored;
    for (int n = 1; n <= 20; ++n) {
        const QString key = fromUtf8(recordOf(*paper, n).key);
        // Each key must be exactly one character, so stored lines up with keys position by
        // position before the strings are compared.
        QVERIFY2(key.size() == 1, qPrintable(QStringLiteral("question %1 key \"%2\"").arg(n).arg(key)));
        stored += key;
    }
    QCOMPARE(stored, keys);
    // The counts repeat what the key string already fixes, so a row whose string and counts
    // disagree fails.
    QCOMPARE(int(stored.count(u'A')), countA);
    QCOMPARE(int(stored.count(u'B')), countB);
    QCOMPARE(int(stored.count(u'C')), countC);
    QCOMPARE(int(stored.count(u'D')), countD);
}

void ChoicePapers14to20Test::recordForm_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("blankAfterPrefix");  // records whose options read "(A) …"
    QTest::addColumn<QList<int>>("gapAfterNumber");    // records whose stem reads "N.（…"
    QTest::addColumn<int>("ideographicGap");           // the record whose gap holds U+3000, 0 for none

    // For example, paper 17 question 15 is the one record of that paper whose gap follows "15."
    // directly, and it is also the record whose gap holds U+3000.
    QTest::newRow("paper 14") << QStringLiteral("第14套") << QList<int>{3, 8, 9, 10, 14} << QList<int>{12, 20} << 0;
    QTest::newRow("paper 15") << QStringLiteral("第15套") << QList<int>{3, 8, 9, 10, 14} << QList<int>{} << 0;
    QTest::newRow("paper 16") << QStringLiteral("第16套") << QList<int>{8, 9, 10, 14} << QList<int>{} << 0;
    QTest::newRow("paper 17") << QStringLiteral("第17套") << QList<int>{9, 10, 14} << QList<int>{15} << 15;
    QTest::newRow("paper 18") << QStringLiteral("第18套") << QList<int>{9, 10, 14} << QList<int>{} << 0;
    QTest::newRow("paper 19") << QStringLiteral("第19套") << QList<int>{9, 10, 14, 15, 20} << QList<int>{} << 0;
    QTest::newRow("paper 20") << QStringLiteral("第20套") << QList<int>{9, 10, 14, 15, 20} << QList<int>{} << 0;
}

void ChoicePapers14to20Test::recordForm()
{
    QFETCH(QString, label);
    QFETCH(QList<int>, blankAfterPrefix);
    QFETCH(QList<int>, gapAfterNumber);
    QFETCH(int, ideographicGap);

    const ChoicePaper *paper = paperAt(paperIndexOf(label));
    QVERIFY(paper);

    for (int n = 1; n <= 20; ++n) {
        const ChoiceRecord &record = recordOf(*paper, n);
        const QString where = QStringLiteral("%1 question %2").arg(label).arg(n);
        const QByteArray whereBytes = where.toUtf8();
        // where8 points into whereBytes, so it is valid only while whereBytes lives, which is this
        // loop pass.
        const char *where8 = whereBytes.constData();

        // Stem: own number, a point, then the question straight away.
        QVERIFY2(record.stem, where8);
        const QString stem = fromUtf8(record.stem);
        const QString prefix = QString::number(n) + u'.';
        QVERIFY2(stem.startsWith(prefix), qPrintable(where + QStringLiteral(": ") + stem));
        // A stem holding nothing but its number fails here, before stem.at(prefix.size()) would
        // read past the end.
        QVERIFY2(stem.size() > prefix.size(), where8);
        const QChar afterPoint = stem.at(prefix.size());
        // The question must start right after the point, with no blank and no further digit.
        QVERIFY2(!afterPoint.isSpace() && !afterPoint.isDigit(), qPrintable(where + QStringLiteral(": ") + stem));
        QVERIFY2(!stem.back().isSpace(), where8);

        // Exactly one answer gap, at the start only where the paper puts it there.
        QList<QRegularExpressionMatch> gaps;
        // All gaps are collected, not just the first, so a second gap anywhere in the stem fails
        // the count check.
        for (QRegularExpressionMatchIterator it = gapPattern().globalMatch(stem); it.hasNext();)
            gaps.append(it.next());
        QVERIFY2(gaps.size() == 1, qPrintable(where + QStringLiteral(": ") + stem));
        // Holds in both directions: the gap sits right after "n." exactly when the row lists n,
        // and nowhere else.
        QCOMPARE(gaps.first().capturedStart() == prefix.size(), gapAfterNumber.contains(n));
        // ideographicGap is 0 for papers that have no such record, and n never equals 0, so every
        // gap there must be free of U+3000.
        QCOMPARE(gaps.first().captured().contains(kIdeographicSpace), n == ideographicGap);
        // Balanced full-width brackets catch a stray bracket outside the gap, which the gap
        // pattern would not report.
        QCOMPARE(stem.count(u'（'), stem.count(u'）'));

        // Options: "(A)".."(D)", one blank after the prefix in the listed records, none elsewhere.
        const bool withBlank = blankAfterPrefix.contains(n);
        QStringList bodies;
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(optionAt(record, i), where8);
            const QString option = fromUtf8(optionAt(record, i));
            const QString head = QStringLiteral("(%1)").arg(kLetters[i]);
            const QString optionWhere = where + QStringLiteral(" option ") + option;
            QVERIFY2(option.startsWith(head), qPrintable(optionWhere));
            const QString rest = option.mid(head.size());
            if (withBlank) {
                // Exactly one ASCII space and then text, e.g. "(A) RAM". The size check keeps
                // rest.at(1) in range.
                QVERIFY2(rest.size() > 1 && rest.at(0) == u' ' && !rest.at(1).isSpace(), qPrintable(optionWhere));
            } else {
                // Without the blank the text starts right after the prefix, e.g. "(A)127".
                QVERIFY2(!rest.isEmpty() && !rest.at(0).isSpace(), qPrintable(optionWhere));
            }
            QVERIFY2(!option.back().isSpace(), qPrintable(optionWhere));
            bodies.append(optionBody(optionAt(record, i)));
        }
        // Four entries remain after removing duplicates only if all four option bodies differ.
        bodies.removeDuplicates();
        QVERIFY2(bodies.size() == 4, qPrintable(where + QStringLiteral(": two options read alike")));

        // Key: one capital letter and nothing else.
        QVERIFY2(record.key, where8);
        const QString key = fromUtf8(record.key);
        QVERIFY2(key == QStringLiteral("A") || key == QStringLiteral("B") || key == QStringLiteral("C")
                     || key == QStringLiteral("D"),
                 qPrintable(where + QStringLiteral(" key \"") + key + u'"'));

        // Explanation: one line of 15 to 320 characters, stored as it is.
        QVERIFY2(record.explanation.size() == 1, where8);
        // begin() can be dereferenced because the size was checked to be one just above.
        const char *line8 = *record.explanation.begin();
        QVERIFY2(line8, where8);
        const QString line = fromUtf8(line8);
        // Length is counted in UTF-16 units of the decoded text, not in bytes.
        QVERIFY2(line.size() >= 15 && line.size() <= 320,
                 qPrintable(where + QStringLiteral(": explanation of %1 characters").arg(line.size())));
        QVERIFY2(!line.contains(u'\r') && !line.contains(u'\n'), where8);
        // With one line stored, the joined explanation must be that line byte for byte.
        QCOMPARE(joinExplanation(record), std::string(line8));
    }
}

void ChoicePapers14to20Test::quotedRecord_data()
{
    QTest::addColumn<QByteArray>("actual");
    QTest::addColumn<QByteArray>("expected");

    // Paper 18, question 12 is kept word for word, its "7为" included.
    const ChoicePaper *paper = paperAt(paperIndexOf(QStringLiteral("第18套")));
    QVERIFY(paper);
    const ChoiceRecord &record = recordOf(*paper, 12);
    // The rows compare raw bytes, so any change of spacing, brackets or characters in the stored
    // record shows.
    QTest::newRow("18/12 stem")
        << QByteArray(record.stem)
        << QByteArray("12.标准ASCII码用7位二进制位表示一个字符的编码，那么ASCII码字符集共有（  ）个不同的字符。");
    QTest::newRow("18/12 option A") << QByteArray(record.optionA) << QByteArray("(A)127");
    QTest::newRow("18/12 option B") << QByteArray(record.optionB) << QByteArray("(B)128");
    QTest::newRow("18/12 option C") << QByteArray(record.optionC) << QByteArray("(C)256");
    QTest::newRow("18/12 option D") << QByteArray(record.optionD) << QByteArray("(D)255");
    QTest::newRow("18/12 key") << QByteArray(record.key) << QByteArray("B");
    QTest::newRow("18/12 explanation")
        << QByteArray::fromStdString(joinExplanation(record))
        << QByteArray("ASCII码是美国国家信息标准码，用7为二进制数来表示一个字符的编码，所以总共可以表示128个不同的字符。");
}

void ChoicePapers14to20Test::quotedRecord()
{
    QFETCH(QByteArray, actual);
    QFETCH(QByteArray, expected);
    QCOMPARE(actual, expected);
}

void ChoicePapers14to20Test::sameQuestion_data()
{
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<int>("firstNumber");
    QTest::addColumn<QString>("secondLabel");
    QTest::addColumn<int>("secondNumber");

    // Each row names two records, by paper label and question number, that hold the same question.
    QTest::newRow("font library 14/17 = 19/14") << QStringLiteral("第14套") << 17 << QStringLiteral("第19套") << 14;
    QTest::newRow("1001001 in decimal 16/9 = 18/10") << QStringLiteral("第16套") << 9 << QStringLiteral("第18套") << 10;
    QTest::newRow("input devices 18/3 = 19/15") << QStringLiteral("第18套") << 3 << QStringLiteral("第19套") << 15;
}

void ChoicePapers14to20Test::sameQuestion()
{
    QFETCH(QString, firstLabel);
    QFETCH(int, firstNumber);
    QFETCH(QString, secondLabel);
    QFETCH(int, secondNumber);

    const ChoicePaper *firstPaper = paperAt(paperIndexOf(firstLabel));
    const ChoicePaper *secondPaper = paperAt(paperIndexOf(secondLabel));
    QVERIFY(firstPaper);
    QVERIFY(secondPaper);
    const ChoiceRecord &first = recordOf(*firstPaper, firstNumber);
    const ChoiceRecord &second = recordOf(*secondPaper, secondNumber);

    // comparableStem hides the question number, the blanks in the gap and a closing full stop;
    // everything else must match.
    QCOMPARE(comparableStem(second.stem), comparableStem(first.stem));
    // Options are compared in order, so the same four bodies in a different order fail.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(optionBody(optionAt(second, i)), optionBody(optionAt(first, i)));
    // Equal keys follow from equal options in the same order; a differing key fails the row.
    QCOMPARE(QByteArray(second.key), QByteArray(first.key));
    // Each paper keeps an explanation of its own.
    QVERIFY(!joinExplanation(first).empty());
    QVERIFY(!joinExplanation(second).empty());
}

void ChoicePapers14to20Test::stemEndingsFitTheTenPaperTotals()
{
    // Papers 11 to 20 end 158 stems with "。", 36 with the closing bracket and
    // 6 with a word. Papers 11 to 13 hold the other 60 stems, so these 140
    // stems end at least 98 times with "。", at most 36 times with "）" and at
    // most 6 times with a word.
    int fullStops = 0;
    int brackets = 0;
    int words = 0;
    for (const ChoicePaper &paper : choicePapers14to20()) {
        for (const ChoiceRecord &record : paper.records) {
            const QString stem = fromUtf8(record.stem);
            const QChar last = stem.back();
            if (last == u'。')
                ++fullStops;
            else if (last == u'）')
                ++brackets;
            else if (last.isLetterOrNumber())
                ++words;
            else
                QFAIL(qPrintable(QStringLiteral("unexpected stem ending: ") + stem));
        }
    }
    // Seven papers of 20 records make 140 stems, so every stem falls into exactly one of the three
    // counts.
    QCOMPARE(fullStops + brackets + words, 140);
    // 158 full stops over ten papers, minus at most 60 from papers 11 to 13, leaves at least 98
    // here.
    QVERIFY2(fullStops >= 98, qPrintable(QString::number(fullStops)));
    QVERIFY2(brackets <= 36, qPrintable(QString::number(brackets)));
    QVERIFY2(words <= 6, qPrintable(QString::number(words)));
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(ChoicePapers14to20Test)
#include "test_choice_papers_14_20.moc"
