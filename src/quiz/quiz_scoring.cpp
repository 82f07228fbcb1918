/*
 * Marks each graded question right, wrong or unanswered against a key and counts the right answers
 * per chapter. It turns those counts into whole-number rates and builds the verdict from the
 * chapters that fall below WeakBelow.
 */
#include "quiz/quiz_scoring.h"

#include <QStringList>

unsigned int markColour(RowMark mark)
{
    switch (mark) {
    case RowMark::Right: return RightColour;
    case RowMark::Wrong: return WrongColour;
    case RowMark::Unanswered: return UnansweredColour;
    }
    // Reached only for a value outside the three enumerators.
    return UngradedColour;
}

int chapterRate(int right, int size)
{
    // Integer division floors the rate: 11 right out of 13 gives 1100 / 13 = 84, which is below 85
    // and so counts as weak.
    return size > 0 ? right * 100 / size : 0;
}

QuizGrade gradeAnswers(const QuizAnswerKey &key, const std::array<QString, 40> &answers)
{
    QuizGrade grade;
    std::array<int, 4> right{};
    for (int q = 1; q <= key.count; ++q) {
        const QString letter(QLatin1Char(key.letters[q - 1]));
        const QString &given = answers[q - 1];
        RowMark mark = RowMark::Wrong;
        // Only the exact one-letter string counts as right; an empty cell is unanswered and any
        // other text is wrong. Answers past key.count are never read.
        if (given == letter) {
            mark = RowMark::Right;
            for (int g = 0; g < key.groupCount; ++g)
                if (q >= key.groups[g].first && q <= key.groups[g].last)
                    ++right[g];
        } else if (given.isEmpty()) {
            mark = RowMark::Unanswered;
        }
        grade.marks.push_back(mark);
    }

    QStringList weak;
    for (int g = 0; g < key.groupCount; ++g) {
        const ChapterGroup &group = key.groups[g];
        grade.chapterNames[g] = QString::fromUtf8(group.name);
        grade.rateValues[g] = chapterRate(right[g], group.size());
        grade.rates[g] = QString::number(grade.rateValues[g]);
        if (grade.rateValues[g] < WeakBelow)
            weak << grade.chapterNames[g];
    }
    if (weak.isEmpty())
        grade.verdict = QStringLiteral("   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。");
    else
        grade.verdict = QStringLiteral("   你应该加强") + weak.join(QStringLiteral("、")) + QStringLiteral("的学习和训练");
    return grade;
}
