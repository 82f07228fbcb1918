#include "study/form6_choice_drill.h"

#include "common/app_context.h"
#include "platform/message_boxes.h"
#include "runtime/units.h"
#include "shell/form9_review.h"
#include "study/choice_drill_bank.h"
#include "study/drill_handover.h"
#include "study/form2_chapter_study.h"
#include "study/form5_fill_drill.h"
#include "study/form7_operation_drill.h"

#include <QCloseEvent>

Form6::Form6(AppContext &app) : Form(app)
{
    design(QStringLiteral("选择题"), 2040, 2325, 10215, 6480, Border::FixedSingle);

    Frame2 = new vb::Frame(this, QString(), 120, 60, 6975, 1215);
    Label3 = new vb::Label(Frame2, QStringLiteral("Label3"), 120, 180, 6735, 375);
    drill::styleKeyLabel(Label3, 15);
    Line1 = new vb::Line(Frame2, 2640, 600, 4320, 600);
    Label4 = new vb::Label(Frame2, QStringLiteral("Label4"), 120, 720, 6735, 375);
    drill::styleKeyLabel(Label4, 15);

    Label2 = new vb::Label(this, QStringLiteral("习题类型"), 7320, 60, 2775, 300);
    Label2->setFont(vb::font(QStringLiteral("宋体"), 12, true));
    Combo3 = new vb::ComboBox(this, QString(), 7320, 390, 2775, 330);
    Combo3->onClick = [this] { Combo3_Click(); };
    List1 = new vb::ListBox(this, 7320, 780, 2775, 495);
    List1->onClick = [this] { List1_Click(); };

    Frame1 = new vb::Frame(this, QString(), 120, 1320, 9975, 4155);
    Label1 = new vb::Label(Frame1, QStringLiteral("提示:请单击“下一题”按钮开始做第一套题"), 120, 180, 7335, 1695);
    drill::styleStemLabel(Label1, 15);
    const QStringList placeholders = drill::optionPlaceholders();
    for (int i = 0; i < 4; ++i) {
        Optbutton[std::size_t(i)] = new vb::OptionButton(Frame1, placeholders.at(i), 120, 2040 + i * 495, 9735, 435);
        Optbutton[std::size_t(i)]->onClick = [this, i] { Optbutton_Click(i); };
    }
    Text1 = new vb::TextBox(Frame1, QString(), 7575, 180, 2280, 735);
    drill::styleVerdictBox(Text1);
    Command1 = new vb::CommandButton(Frame1, QStringLiteral("分析"), 7935, 1200, 1575, 495);
    Command1->setFont(vb::font(QStringLiteral("黑体"), 10.5, true));
    Command1->setColoured(0x0000FFFF);
    Command1->onClick = [this] { Command1_Click(); };

    Frame3 = new vb::Frame(this, QString(), 3000, 5520, 3975, 855);
    cmd[0] = new vb::CommandButton(Frame3, QStringLiteral("上一题"), 240, 240, 1575, 495);
    cmd[1] = new vb::CommandButton(Frame3, QStringLiteral("下一题"), 2160, 240, 1575, 495);
    for (int i = 0; i < 2; ++i)
        cmd[std::size_t(i)]->onClick = [this, i] { cmd_Click(i); };
    Command5 = new vb::CommandButton(this, QStringLiteral("返回"), 9000, 5880, 975, 375);
    Command5->setFont(vb::font(QStringLiteral("楷体_GB2312"), 9));
    Command5->setColoured(0x000080FF);
    Command5->onClick = [this] { Command5_Click(); };
}

void Form6::load()
{
    Combo3->clear();
    List1->clear();
    for (const QString &type : drill::form6Types(app))
        Combo3->addItem(type);
}

void Form6::List1_Click()
{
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
    for (vb::OptionButton *option : Optbutton)
        option->setValue(false);

    if (index == 0) {
        if (app.CurrentQuestionNo <= 1)
            tell(QStringLiteral("请单击“下一题”按钮开始做本套题！"));
        else
            --app.CurrentQuestionNo;
    } else {
        ++app.CurrentQuestionNo;
    }

    const ChoiceDrillSet *set = currentSet();
    if (!set)
        return;
    const int last = questionCount(*set);
    if (app.CurrentQuestionNo > last) {
        tell(QString::fromUtf8(set->endText));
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

void Form6::Optbutton_Click(int)
{
    const DrillQuestion *q = currentQuestion();
    if (!q)
        return;
    Text1->setText(Optbutton[std::size_t(q->key)]->value() ? QStringLiteral("正确") : QStringLiteral("错误"));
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

void Form6::Combo3_Click()
{
    const QString type = Combo3->text();
    if (type == drill::choiceType()) {
        app.forms.show(*this);
    } else if (type == drill::fillType()) {
        drill::openFillDrill(app, Label3->caption(), Label4->caption());
        app.forms.hide(*this);
        app.forms.unload<Form7>();
    } else if (type == drill::operationType()) {
        drill::openOperationDrill(app, Label3->caption(), Label4->caption());
        drill::hideIfLoaded<Form5>(app.forms);
        app.forms.hide(*this);
        app.forms.unload<Form5>();
    }
}

void Form6::Command5_Click()
{
    app.CurrentQuestionNo = 0;
    app.forms.hide(*this);
    app.forms.unload(*this);
    app.forms.show<Form2>();
}

void Form6::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Command5_Click();
}

const ChoiceDrillSet *Form6::currentSet() const
{
    return findChoiceDrillSet(form6DrillBank(), Label3->caption().toStdString(), Label4->caption().toStdString(),
                              List1->listIndex());
}

const DrillQuestion *Form6::currentQuestion() const
{
    const ChoiceDrillSet *set = currentSet();
    return set ? questionOf(*set, app.CurrentQuestionNo) : nullptr;
}

void Form6::tell(const QString &text)
{
    app.messages.ask(this, {QStringLiteral("提示"), text});
}
