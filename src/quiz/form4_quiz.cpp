/*
 * Builds the first quiz window from QuizWindow, using its own layout, item list and
 * question-number field, and serves the three items of firstWindowQuizItems. A pick from the list
 * either restarts this window on one of its own items or hands the name to Form29 and swaps the
 * two windows.
 */
#include "quiz/form4_quiz.h"

#include "common/app_context.h"
#include "quiz/form29_quiz.h"

namespace {
QuizWindow::Layout windowLayout()
{
    QuizWindow::Layout l{};
    l.x = 2040;
    l.y = 2325;
    l.width = 11595;
    l.height = 6795;
    l.border = Border::FixedSingle;
    l.frame1X = 240;
    l.frame1Width = 11175;
    // The question and option backgrounds take the default palette's button colour rather than a
    // fixed value.
    l.questionBack = QPalette().color(QPalette::Button);
    l.optionBack = QPalette().color(QPalette::Button);
    l.frame4X = 4320;
    l.frame4Width = 2175;
    l.nextX = 1200;
    l.command1X = 10800;
    l.command1Y = 5760;
    l.command1Width = 615;
    l.command1Height = 375;
    l.command1Colour = 0x0000FFFF;
    return l;
}
} // namespace

const std::initializer_list<const char *> Form4::ListEntries = {
    "计算机基础知识", "计算机系统", "Word 2010的使用", "Excel 2010的使用", "PowerPoint 2010的使用",
    "因特网基础与简单应用"
};

Form4::Form4(AppContext &app) : QuizWindow(app, windowLayout())
{
}

void Form4::load()
{
    fillItemList(ListEntries);
    setItemText(QStringLiteral("计算机基础知识"));
    // A fresh window starts from the first question.
    QuestionNo = 0;
}

std::span<const QuizItem> Form4::items() const
{
    return firstWindowQuizItems();
}

void Form4::Combo1_Click()
{
    QuestionNo = 0;
    const QString name = Combo1->text();
    // ownsItem compares names exactly, so only names equal to this window's item names stay here;
    // every other list name is passed to Form29.
    if (ownsItem(name)) {
        prepare();
        app.forms.hide<Form29>();
        return;
    }
    Form29 &other = app.forms.get<Form29>();
    other.setItemText(name);
    other.prepare();
    other.setQuestionNo(0);  // a handed item starts from its first question too
    app.forms.show(other);
    app.forms.hide(*this);
}

void Form4::Command2_Click()
{
    backToMenu();
}
