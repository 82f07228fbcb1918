/*
 * Configures the shared quiz window for its second set of items and sends a list choice either to
 * itself or to the first quiz window. Its question number lives in the application context, so
 * every list choice and the way back to the menu reset it to zero.
 */
#include "quiz/form29_quiz.h"

#include "common/app_context.h"
#include "quiz/form4_quiz.h"

namespace {
QuizWindow::Layout windowLayout()
{
    QuizWindow::Layout l{};
    l.x = 2055;
    l.y = 2340;
    l.width = 11580;
    l.height = 6780;
    l.border = Border::Sizable;
    l.frame1X = 120;
    l.frame1Width = 11295;
    l.questionBack = QPalette().color(QPalette::Light);
    l.optionBack = QColor(212, 208, 200);  // inactive window border
    l.frame4X = 4560;
    l.frame4Width = 2055;
    l.nextX = 1080;
    l.command1X = 10680;
    l.command1Y = 5640;
    l.command1Width = 735;
    l.command1Height = 495;
    l.command1Colour = 0x00FF80FF;
    return l;
}
} // namespace

const std::initializer_list<const char *> Form29::ListEntries = {
    "计算机基础知识", "WindowsXP操作系统", "Word2003的使用", "Excel2003的使用", "PowerPoint2003的使用",
    "因特网的初步知识和简单应用"
};

Form29::Form29(AppContext &app) : QuizWindow(app, windowLayout())
{
}

void Form29::load()
{
    fillItemList(ListEntries);
    strip->clear();
}

int Form29::questionNo() const
{
    return app.CurrentQuestionNo;
}

void Form29::setQuestionNo(int n)
{
    app.CurrentQuestionNo = n;
}

std::span<const QuizItem> Form29::items() const
{
    return secondWindowQuizItems();
}

void Form29::Combo1_Click()
{
    app.CurrentQuestionNo = 0;
    const QString name = Combo1->text();
    // An item this window owns is prepared here and the first window is hidden; any other name
    // goes to Form4, which is prepared from its first question and shown while this window hides.
    if (ownsItem(name)) {
        prepare();
        app.forms.hide<Form4>();
        return;
    }
    Form4 &other = app.forms.get<Form4>();
    other.setItemText(name);
    other.prepare();
    other.QuestionNo = 0;  // a handed item starts from its first question
    app.forms.show(other);
    app.forms.hide(*this);
}

void Form29::Command2_Click()
{
    app.CurrentQuestionNo = 0;
    backToMenu();
}
