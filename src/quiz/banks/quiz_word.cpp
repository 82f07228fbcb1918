#include "quiz/quiz_bank.h"

// Quiz item Word 2010的使用: 40 questions.

namespace {
const QuizQuestion questions[] = {
    {"1.Word程序启动后就自动打开一个名为（）的文档。", "(A) Noname", "(B) Untitled", "(C) 文件1", "(D) 文档1"},
};
} // namespace

std::span<const QuizQuestion> quizWordQuestions()
{
    return questions;
}
