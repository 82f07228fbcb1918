/*
 * Builds the review text of one quiz question from the review bank, borrowing option texts from
 * the quiz bank when a record has no lines of its own. A title is first mapped with
 * olderCurriculumName, then compared exactly with the names of the first review items and then the
 * second.
 */
#include "quiz/question_review.h"

#include "common/curriculum_names.h"
#include "quiz/quiz_bank.h"
#include "quiz/review_bank.h"

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Blanks at the end of an option belong to the quiz's own layout; the review
// sets its options out anew.
QString trimmedEnd(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

const ReviewItem *findReviewItem(const QString &title)
{
    const QString name = olderCurriculumName(title);
    for (auto items : {firstReviewItems(), secondReviewItems()})
        for (const ReviewItem &item : items)
            if (name == text(item.name))
                return &item;
    return nullptr;
}

} // namespace

QStringList reviewItemNames()
{
    QStringList names;
    for (auto items : {firstReviewItems(), secondReviewItems()})
        for (const ReviewItem &item : items)
            names << text(item.name);
    return names;
}

QStringList reviewOptionLines(const ReviewRecord &record)
{
    QStringList lines;
    // A record with its own lines is shown as stored, and neither touch nor optionLines changes
    // it.
    if (record.lines.size() > 0) {
        for (const char *line : record.lines)
            lines << text(line);
        return lines;
    }
    // Otherwise the options come from the quiz question the record points at; an unknown item or
    // number gives no option lines at all.
    const QuizQuestion *question = findQuizQuestion(text(record.quizItem), record.quizNumber);
    if (!question)
        return lines;
    QStringList options;
    for (const char *option : {question->optionA, question->optionB, question->optionC, question->optionD})
        options << trimmedEnd(text(option));
    for (int i = 0; i < 4; ++i) {
        if (record.touch == OptionTouch::DropFinalPoint && options[i].endsWith(QLatin1Char('.')))
            options[i].chop(1);
        if (record.touch == OptionTouch::PointAfterAB && i < 2 && !options[i].endsWith(QLatin1Char('.')))
            options[i] += QLatin1Char('.');
    }
    if (record.optionLines == 4)
        return options;
    const QString gap = QStringLiteral("       ");
    // In the two-line form, A and B share one line and C and D the other, with seven blanks
    // between them, e.g. "(A)甲 " and "(B)乙" give "(A)甲       (B)乙".
    return {options[0] + gap + options[1], options[2] + gap + options[3]};
}

std::optional<QString> questionReview(const QString &title, int number)
{
    const ReviewItem *item = findReviewItem(title);
    // A number outside 1 to the item's record count also gives nothing.
    if (!item || number < 1 || number > int(item->records.size()))
        return std::nullopt;
    const ReviewRecord &record = item->records[std::size_t(number - 1)];
    // With an answer of 0 the review is the stem alone, with no option lines and no answer line.
    if (record.answer == 0)
        return text(record.stem);
    QStringList lines{text(record.stem)};
    lines << reviewOptionLines(record);
    lines << QStringLiteral("正确答案：") + QLatin1Char(record.answer);
    return lines.join(QLatin1Char('\n'));
}
