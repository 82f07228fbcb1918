#include "quiz/quiz_bank.h"

// Quiz item Excel2003的使用: 40 questions on the 2003 edition.

namespace {
const QuizQuestion questions[] = {
    {"1.一个EXCEL文件就是一个（）。", "(A) 工作簿", "(B) 工作表", "(C) 图表", "(D) 单元格"},
};
} // namespace

std::span<const QuizQuestion> quizExcelQuestions()
{
    return questions;
}
