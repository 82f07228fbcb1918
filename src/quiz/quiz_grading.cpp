/*
 * Collects a quiz window's strip into an answers array and passes it, with the window's side and
 * item text, to the analysis window.
 */
#include "quiz/quiz_grading.h"

#include "common/app_context.h"
#include "quiz/form29_quiz.h"
#include "quiz/form3_quiz_analysis.h"
#include "quiz/quiz_window.h"

void gradeQuiz(QuizWindow &window)
{
    std::array<QString, 40> answers;
    for (int q = 1; q <= AnswerStrip::Cells; ++q)
        answers[q - 1] = window.strip->answer(q);
    // Any window other than Form29 is graded against the first window's keys.
    const QuizSide side = dynamic_cast<Form29 *>(&window) ? QuizSide::Second : QuizSide::First;
    showQuizAnalysis(window, side, window.Combo1->text(), answers);
}

void unloadQuizAnalysis(AppContext &app)
{
    app.forms.unload<Form3>();
}
