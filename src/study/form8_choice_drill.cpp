/*
 * Runs the second multiple-choice drill window on the ChoiceDrillWindow base, using a fixed layout
 * table. The current set is located from the module and section captions in Label3 and Label4 plus
 * the index selected in List1. List1_Click and the two step buttons in cmd_Click share
 * app.CurrentQuestionNo as the position within that set. cmd_Click uses it to show one question's
 * stem and four options. Messages go through Form58, the explanation goes to Form9, and
 * Command5_Click resets the position and swaps this window and Form6 out for Form2.
 */
#include "study/form8_choice_drill.h"

#include "common/app_context.h"
#include "common/curriculum_names.h"
#include "small_windows/form58_notice.h"
#include "small_windows/form9_review.h"
#include "study/choice_drill_bank.h"
#include "study/drill_handover.h"
#include "study/form2_chapter_study.h"
#include "study/form6_choice_drill.h"

namespace {
// Shown through Form58 when the learner steps back from the first question or from position zero.
const QString startNotice = QStringLiteral(
    "如果想重做本套题，请单击“下一题”按钮。如果有其它套选择题，请单击之进行训练。单击“习题类型”下的三角按钮可选择“填空题”或“操作题”进行训练。");

const ChoiceDrillLayout drillLayout = {
    {2040, 2325, 10140, 6465},
    {120, 0, 8535, 1455}, {720, 360, 3015, 735}, {5280, 360, 3015, 735},
    {3960, 720, 5040, 720}, 18,
    {8880, 120, 1095, 255}, {8760, 480, 1215, 300}, {8760, 840, 1215, 600},
    {120, 1560, 9855, 4095}, {120, 240, 8295, 1095}, 18,
    {8640, 240, 975, 615}, {8640, 960, 975, 375}, 0x000080FF,
    {120, 1560, 8295, 495}, 600,
    {3840, 5640, 2295, 735}, {240, 240, 855, 375}, {1200, 240, 855, 375}, {9240, 5880, 735, 375},
};
} // namespace

QString Form8::noSetNotice()
{
    return QStringLiteral("本章节没有选择题练习。请单击“习题类型”下的三角按钮选择其他习题类型，或单击“返回”选择其他章节。");
}

Form8::Form8(AppContext &app) : ChoiceDrillWindow(app, drillLayout)
{
}

QStringList Form8::drillTypes()
{
    return drill::form8Types(app);
}

const ChoiceDrillSet *Form8::currentSet() const
{
    // The UTF-8 byte arrays stay alive until the function returns, so the string_views handed to
    // bankDrillKey point at valid data for the whole lookup.
    const QByteArray module = Label3->caption().toUtf8();
    const QByteArray section = Label4->caption().toUtf8();
    const DrillKeyPair key = bankDrillKey(std::string_view(module.constData(), std::size_t(module.size())),
                                          std::string_view(section.constData(), std::size_t(section.size())));
    // The key's module and section plus the list position pick the set; a null result means the
    // section has no set at that position.
    return findChoiceDrillSet(secondDrillSets(), key.module, key.section, List1->listIndex());
}

void Form8::notify(const QString &text)
{
    // The caption is set before showing, so the notice never appears with the previous text.
    app.forms.get<Form58>().Label1->setCaption(text);
    app.forms.show<Form58>();
}

void Form8::List1_Click()
{
    // Position 0 means no question is shown yet, so the next forward step shows question 1.
    app.CurrentQuestionNo = 0;
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The no-set check comes first, so a missing set overrides the per-index start prompts;
    // indexes above 1 change no caption.
    if (!currentSet())
        Label1->setCaption(noSetNotice());
    else if (List1->listIndex() == 0)
        Label1->setCaption(drill::firstSetPrompt());
    else if (List1->listIndex() == 1)
        Label1->setCaption(QStringLiteral("请单击“下一题”按钮开始做第二套题"));
    drill::showPlaceholders(*this);
}

void Form8::cmd_Click(int index)
{
    // The stem font, alignment, answer box and option marks are reset on every click, even when
    // the click then finds no set.
    QFont stemFont = Label1->font();
    stemFont.setPointSizeF(14);
    Label1->setFont(stemFont);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Text1->setText(QString());
    for (vb::OptionButton *option : Optbutton)
        option->setValue(false);

    const ChoiceDrillSet *set = currentSet();
    if (!set) {
        // A section without a set of its own: the notice stays and the walker stays put.
        Label1->setCaption(noSetNotice());
        return;
    }

    // A reference, so each change is written straight into the shared application state that
    // List1_Click and Command5_Click also reset.
    int &number = app.CurrentQuestionNo;
    // Index 0 steps back and any other index steps forward. Going back from 1 or 0 shows the start
    // notice and leaves the number unchanged, so question 1 is redrawn.
    if (index == 0) {
        if (number <= 1)
            notify(startNotice);
        else
            --number;
    } else {
        ++number;
    }

    const int size = questionCount(*set);
    // Example: with 10 questions, stepping forward from 10 makes 11, shows the end text and sets
    // the number back to 10; the early return leaves the old stem and option texts on screen.
    if (number > size) {
        notify(QString::fromUtf8(set->endText));
        number = size;
        return;
    }
    if (const DrillQuestion *question = questionOf(*set, number)) {
        Label1->setCaption(QString::fromUtf8(question->stem));
        // Options A to D go to Optbutton 0 to 3 in order, so Optbutton needs at least four
        // buttons.
        const char *options[] = {question->optionA, question->optionB, question->optionC, question->optionD};
        for (int i = 0; i < 4; ++i)
            Optbutton[std::size_t(i)]->setText(QString::fromUtf8(options[i]));
    }
}

void Form8::Command1_Click()
{
    // Form9 is shown either way; without a current question its text box keeps what it held
    // before.
    if (const DrillQuestion *question = currentQuestion())
        app.forms.get<Form9>().Text1->setText(QString::fromStdString(joinAnalysis(*question)));
    app.forms.show<Form9>();
}

void Form8::Command5_Click()
{
    // Hiding comes before unloading so this window leaves the screen first; Form2 is shown only
    // after both drill windows are gone.
    app.CurrentQuestionNo = 0;
    app.forms.hide(*this);
    app.forms.unload<Form6>();
    app.forms.unload(*this);
    app.forms.show<Form2>();
}
