// Facts of the multiple-choice bank that span papers written in different
// source files: the questions repeated between papers and the totals over
// papers 1 to 10 and 11 to 20.
#include "bank_checks.h"

#include <QtTest>

namespace {
// Finds the paper by label among papers 1 to 20 and returns its 1-based question, so question 5 is
// records[4]. An unknown label stops at the assertion.
const ChoiceRecord &record(const QString &label, int question)
{
    const ChoicePaper *paper = findChoicePaper(choicePapers1to20(), label.toStdString());
    Q_ASSERT(paper);
    return *(paper->records.begin() + question - 1);
}

// The stem after its number and point, without the blanks of its gap and its closing full stop.
QString comparable(const char *stem)
{
    QString s = fromUtf8(stem);
    // The text is kept after the first ASCII point. With no point, indexOf gives -1 and mid(0)
    // keeps the whole stem.
    s = s.mid(s.indexOf(QLatin1Char('.')) + 1);
    s.remove(QChar(0x3000)).remove(QLatin1Char(' ')).remove(QChar(0x3002));
    return s;
}

QString comparableOption(const char *option)
{
    // Trims the option body and drops every ideographic full stop, so "(A) x。" and "(A)x" compare
    // equal.
    return optionBody(option).trimmed().remove(QChar(0x3002));
}
} // namespace

class TestChoiceBankTotals : public QObject {
    Q_OBJECT
private slots:
    // Each row names two papers and question numbers whose records are expected to hold the same
    // question.
    void repeatedQuestionsReadAlike_data()
    {
        QTest::addColumn<QString>("paperA");
        QTest::addColumn<int>("questionA");
        QTest::addColumn<QString>("paperB");
        QTest::addColumn<int>("questionB");
        QTest::newRow("12/5 = 7/3") << "第12套" << 5 << "第7套" << 3;
        QTest::newRow("12/20 = 2/20") << "第12套" << 20 << "第2套" << 20;
        QTest::newRow("14/17 = 19/14") << "第14套" << 17 << "第19套" << 14;
        QTest::newRow("16/9 = 18/10") << "第16套" << 9 << "第18套" << 10;
        QTest::newRow("18/3 = 19/15") << "第18套" << 3 << "第19套" << 15;
    }
    void repeatedQuestionsReadAlike()
    {
        QFETCH(QString, paperA);
        QFETCH(int, questionA);
        QFETCH(QString, paperB);
        QFETCH(int, questionB);
        const ChoiceRecord &a = record(paperA, questionA);
        const ChoiceRecord &b = record(paperB, questionB);
        // Stems and options are compared after normalising, and keys byte for byte.
        QCOMPARE(comparable(a.stem), comparable(b.stem));
        QCOMPARE(comparableOption(a.optionA), comparableOption(b.optionA));
        QCOMPARE(comparableOption(a.optionB), comparableOption(b.optionB));
        QCOMPARE(comparableOption(a.optionC), comparableOption(b.optionC));
        QCOMPARE(comparableOption(a.optionD), comparableOption(b.optionD));
        QCOMPARE(QString::fromUtf8(a.key), QString::fromUtf8(b.key));
    }

    // option[3] is the byte after the three-byte prefix such as "(A)". Over the 800 options of
    // papers 1 to 10, 247 have a blank there.
    void optionsWithABlankInPapersOneToTen()
    {
        int withBlank = 0;
        for (int n = 1; n <= 10; ++n) {
            for (const ChoiceRecord &r : findChoicePaper(choicePapers1to20(), paperLabel(n).toStdString())->records)
                for (const char *option : {r.optionA, r.optionB, r.optionC, r.optionD})
                    withBlank += option[3] == ' ' ? 1 : 0;
        }
        QCOMPARE(withBlank, 247);
    }

    // Every stem of papers 11 to 20 ends in an ideographic full stop, a full-width closing
    // bracket, or anything else. The three counts add up to 10 × 20 = 200.
    void stemEndingsInPapersElevenToTwenty()
    {
        int fullStop = 0, bracket = 0, word = 0;
        for (int n = 11; n <= 20; ++n) {
            for (const ChoiceRecord &r : findChoicePaper(choicePapers1to20(), paperLabel(n).toStdString())->records) {
                const QString stem = fromUtf8(r.stem);
                if (stem.endsWith(QChar(0x3002)))
                    ++fullStop;
                else if (stem.endsWith(QChar(0xFF09)))
                    ++bracket;
                else
                    ++word;
            }
        }
        QCOMPARE(fullStop, 158);
        QCOMPARE(bracket, 36);
        QCOMPARE(word, 6);
    }
};

// Only static data is read, so no application object is created.
QTEST_APPLESS_MAIN(TestChoiceBankTotals)
#include "test_choice_bank_totals.moc"
