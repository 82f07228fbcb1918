#include "quiz/quiz_bank.h"

// Quiz item 因特网的初步知识和简单应用: multimedia 1-9, networks 10-15, the internet 16-30.

namespace {
const QuizQuestion questions[] = {
    {"1.在多媒体技术中，语言编码、文本编码、图像编码属于（）", "(A)感觉媒体", "(B)表示媒体", "(C)存储媒体", "(D)传输媒体"},
};
} // namespace

std::span<const QuizQuestion> quizInternetQuestions()
{
    return questions;
}
