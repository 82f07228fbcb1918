/*
 * Specialises ChoiceDrillWindow with this drill's layout, question bank and type list. The set
 * comes from form6DrillBank, keyed by the captions Label3 and Label4 and the row picked in List1.
 * The shared app.CurrentQuestionNo walks its questions, and the analysis goes to Form9.
 */
#include "study/form6_choice_drill.h"

#include "common/app_context.h"
#include "platform/message_boxes.h"
#include "small_windows/form9_review.h"
#include "study/choice_drill_bank.h"
#include "study/drill_handover.h"
#include "study/form2_chapter_study.h"

namespace {
// Geometry handed whole to ChoiceDrillWindow, in the field order of ChoiceDrillLayout.
const ChoiceDrillLayout drillLayout = {
    {2040, 2325, 10215, 6480},
    {120, 60, 6975, 1215}, {120, 180, 6735, 375}, {120, 720, 6735, 375},
    {2640, 600, 4320, 600}, 15,
    {7320, 60, 2775, 300}, {7320, 390, 2775, 330}, {7320, 780, 2775, 495},
    {120, 1320, 9975, 4155}, {120, 180, 7335, 1695}, 15,
    {7575, 180, 2280, 735}, {7935, 1200, 1575, 495}, 0x0000FFFF,
    {120, 2040, 9735, 435}, 495,
    {3000, 5520, 3975, 855}, {240, 240, 1575, 495}, {2160, 240, 1575, 495}, {9000, 5880, 975, 375},
};
} // namespace

Form6::Form6(AppContext &app) : ChoiceDrillWindow(app, drillLayout)
{
}

QStringList Form6::drillTypes()
{
    return drill::form6Types(app);
}

void Form6::List1_Click()
{
    // Picking a set resets the number, so the next "下一题" shows question 1.
    app.CurrentQuestionNo = 0;
    drill::centrePrompt(*this, QStringLiteral("请单击“下一题”按钮开始做题!"));
    drill::showPlaceholders(*this);
}

void Form6::cmd_Click(int index)
{
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = Label1->font();
    f.setPointSizeF(14);
    Label1->setFont(f);
    Text1->setText(QString());
    // All four options are unticked before each step, so a tick never carries over to another
    // question.
    for (vb::OptionButton *option : Optbutton)
        option->setValue(false);

    if (index == 0) {
        if (app.CurrentQuestionNo <= 1) {
            // If the window went away while the box was up, nothing further is touched.
            if (!tell(QStringLiteral("请单击“下一题”按钮开始做本套题！")))
                return;
        } else {
            --app.CurrentQuestionNo;
        }
    } else {
        ++app.CurrentQuestionNo;
    }

    const ChoiceDrillSet *set = currentSet();
    if (!set)
        return;
    const int last = questionCount(*set);
    // Past the last question, the set's own end text is shown and the number is set back to the
    // last one; the question on screen stays.
    if (app.CurrentQuestionNo > last) {
        if (!tell(QString::fromUtf8(set->endText)))
            return;
        app.CurrentQuestionNo = last;
        return;
    }
    if (const DrillQuestion *q = questionOf(*set, app.CurrentQuestionNo)) {
        Label1->setCaption(QString::fromUtf8(q->stem));
        const char *options[] = {q->optionA, q->optionB, q->optionC, q->optionD};
        for (int i = 0; i < 4; ++i)
            Optbutton[std::size_t(i)]->setText(QString::fromUtf8(options[i]));
    }
}

void Form6::Command1_Click()
{
    Form9 &review = app.forms.get<Form9>();
    if (const DrillQuestion *q = currentQuestion())
        review.Text1->setText(QString::fromStdString(joinAnalysis(*q)));
    else
        review.Text1->setText(QStringLiteral("请先单击“下一题”按钮显示题目，再单击“分析”查看该题的分析。"));
    app.forms.show(review);
}

void Form6::Command5_Click()
{
    // The number is reset before leaving, so the next drill starts at 0.
    app.CurrentQuestionNo = 0;
    app.forms.hide(*this);
    app.forms.unload(*this);
    app.forms.show<Form2>();
}

const ChoiceDrillSet *Form6::currentSet() const
{
    return findChoiceDrillSet(form6DrillBank(), Label3->caption().toStdString(), Label4->caption().toStdString(),
                              List1->listIndex());
}

bool Form6::tell(const QString &text)
{
    return ask({QStringLiteral("提示"), text}).has_value();
}
