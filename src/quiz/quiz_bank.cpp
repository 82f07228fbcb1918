/*
 * Holds the six quiz items in two static tables, one per quiz window, and looks items up by name
 * and questions by 1-based number. Name lookups map the text through olderCurriculumName before
 * comparing it exactly.
 */
#include "quiz/quiz_bank.h"

#include "common/curriculum_names.h"

const QuizQuestion *QuizItem::question(int number) const
{
    if (number < 1 || number > count())
        return nullptr;
    return &questions[std::size_t(number - 1)];
}

std::span<const QuizItem> firstWindowQuizItems()
{
    // These are function-local statics, so the returned spans stay valid for the life of the
    // program.
    static const QuizItem items[] = {
        {"计算机基础知识", quizBasicsQuestions()},
        {"计算机系统", quizSystemQuestions()},
        {"Word 2010的使用", quizWordQuestions()},
    };
    return items;
}

std::span<const QuizItem> secondWindowQuizItems()
{
    static const QuizItem items[] = {
        {"Excel2003的使用", quizExcelQuestions()},
        {"PowerPoint2003的使用", quizPowerPointQuestions()},
        {"因特网的初步知识和简单应用", quizInternetQuestions()},
    };
    return items;
}

const QuizItem *findQuizItem(std::span<const QuizItem> items, const QString &text)
{
    const QString name = olderCurriculumName(text);
    for (const QuizItem &item : items) {
        if (name == QString::fromUtf8(item.name))
            return &item;
    }
    return nullptr;
}

const QuizQuestion *findQuizQuestion(const QString &itemName, int number)
{
    // The first window's items are tried before the second window's.
    const QuizItem *item = findQuizItem(firstWindowQuizItems(), itemName);
    if (!item)
        item = findQuizItem(secondWindowQuizItems(), itemName);
    return item ? item->question(number) : nullptr;
}
