#include "quiz/quiz_grading.h"

#include "common/app_context.h"
#include "platform/message_boxes.h"
#include "quiz/quiz_window.h"

// Until the analysis window exists, "评析" only insists on an item.
void gradeQuiz(QuizWindow &window)
{
    if (window.Combo1->text().isEmpty()) {
        window.app.messages.ask(&window, {AppContext::appTitle(), QStringLiteral("你必须先选择测验评析项目！"),
                                          MsgButtons::Ok, MsgIcon::None});
    }
}

void unloadQuizAnalysis(AppContext &)
{
}
