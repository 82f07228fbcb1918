#include "quiz/quiz_bank.h"

// Quiz item PowerPoint2003的使用: 20 questions on the 2003 edition.

namespace {
const QuizQuestion questions[] = {
    {"1.下面那一项不是PowerPoint的主要用途（）。", "(A)产品介绍", "(B)论文答辩", "(C)项目论证", "(D)工艺设计"},
};
} // namespace

std::span<const QuizQuestion> quizPowerPointQuestions()
{
    return questions;
}
