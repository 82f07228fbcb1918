#include "study/form8_choice_drill.h"

#include "common/app_context.h"
#include "common/curriculum_names.h"
#include "runtime/units.h"
#include "shell/form58_notice.h"
#include "shell/form9_review.h"
#include "study/choice_drill_bank.h"
#include "study/drill_handover.h"
#include "study/form2_chapter_study.h"
#include "study/form5_fill_drill.h"
#include "study/form6_choice_drill.h"
#include "study/form7_operation_drill.h"

#include <QCloseEvent>

namespace {
const QString startNotice = QStringLiteral(
    "如果想重做本套题，请单击“下一题”按钮。如果有其它套选择题，请单击之进行训练。单击“习题类型”下的三角按钮可选择“填空题”或“操作题”进行训练。");
} // namespace

QString Form8::noSetNotice()
{
    return QStringLiteral("本章节没有选择题练习。请单击“习题类型”下的三角按钮选择其他习题类型，或单击“返回”选择其他章节。");
}

Form8::Form8(AppContext &app) : Form(app)
{
    design(QStringLiteral("选择题"), 2040, 2325, 10140, 6465, Border::FixedSingle);

    Frame2 = new vb::Frame(this, QString(), 120, 0, 8535, 1455);
    Label3 = new vb::Label(Frame2, QStringLiteral("Label3"), 720, 360, 3015, 735);
    drill::styleKeyLabel(Label3, 18);
    Line1 = new vb::Line(Frame2, 3960, 720, 5040, 720);
    Label4 = new vb::Label(Frame2, QStringLiteral("Label4"), 5280, 360, 3015, 735);
    drill::styleKeyLabel(Label4, 18);

    Label2 = new vb::Label(this, QStringLiteral("习题类型"), 8880, 120, 1095, 255);
    Label2->setFont(vb::font(QStringLiteral("宋体"), 12, true));
    Combo3 = new vb::ComboBox(this, QString(), 8760, 480, 1215, 300);
    Combo3->onClick = [this] { Combo3_Click(); };
    List1 = new vb::ListBox(this, 8760, 840, 1215, 600);
    List1->onClick = [this] { List1_Click(); };

    Frame1 = new vb::Frame(this, QString(), 120, 1560, 9855, 4095);
    Label1 = new vb::Label(Frame1, QStringLiteral("提示:请单击“下一题”按钮开始做第一套题"), 120, 240, 8295, 1095);
    drill::styleStemLabel(Label1, 18);
    Text1 = new vb::TextBox(Frame1, QString(), 8640, 240, 975, 615);
    drill::styleVerdictBox(Text1);
    Command1 = new vb::CommandButton(Frame1, QStringLiteral("分析"), 8640, 960, 975, 375);
    Command1->setFont(vb::font(QStringLiteral("黑体"), 10.5, true));
    Command1->setColoured(0x000080FF);
    Command1->onClick = [this] { Command1_Click(); };
    const QStringList placeholders = drill::optionPlaceholders();
    for (int i = 0; i < 4; ++i) {
        Optbutton[std::size_t(i)] = new vb::OptionButton(Frame1, placeholders.at(i), 120, 1560 + 600 * i, 8295, 495);
        Optbutton[std::size_t(i)]->onClick = [this, i] { Optbutton_Click(i); };
    }

    Frame3 = new vb::Frame(this, QString(), 3840, 5640, 2295, 735);
    cmd[0] = new vb::CommandButton(Frame3, QStringLiteral("上一题"), 240, 240, 855, 375);
    cmd[1] = new vb::CommandButton(Frame3, QStringLiteral("下一题"), 1200, 240, 855, 375);
    for (int i = 0; i < 2; ++i)
        cmd[std::size_t(i)]->onClick = [this, i] { cmd_Click(i); };
    Command5 = new vb::CommandButton(this, QStringLiteral("返回"), 9240, 5880, 735, 375);
    Command5->setFont(vb::font(QStringLiteral("楷体_GB2312"), 9));
    Command5->setColoured(0x000080FF);
    Command5->onClick = [this] { Command5_Click(); };
}

void Form8::load()
{
    Combo3->clear();
    List1->clear();
    for (const QString &type : drill::form8Types(app))
        Combo3->addItem(type);
}

const ChoiceDrillSet *Form8::currentSet() const
{
    const QByteArray module = Label3->caption().toUtf8();
    const QByteArray section = Label4->caption().toUtf8();
    const DrillKeyPair key = bankDrillKey(std::string_view(module.constData(), std::size_t(module.size())),
                                          std::string_view(section.constData(), std::size_t(section.size())));
    return findChoiceDrillSet(secondDrillSets(), key.module, key.section, List1->listIndex());
}

const DrillQuestion *Form8::currentQuestion() const
{
    const ChoiceDrillSet *set = currentSet();
    return set ? questionOf(*set, app.CurrentQuestionNo) : nullptr;
}

void Form8::notify(const QString &text)
{
    app.forms.get<Form58>().Label1->setCaption(text);
    app.forms.show<Form58>();
}

void Form8::List1_Click()
{
    app.CurrentQuestionNo = 0;
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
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

    int &number = app.CurrentQuestionNo;
    if (index == 0) {
        if (number <= 1)
            notify(startNotice);
        else
            --number;
    } else {
        ++number;
    }

    const int size = questionCount(*set);
    if (number > size) {
        notify(QString::fromUtf8(set->endText));
        number = size;
        return;
    }
    if (const DrillQuestion *question = questionOf(*set, number)) {
        Label1->setCaption(QString::fromUtf8(question->stem));
        const char *options[] = {question->optionA, question->optionB, question->optionC, question->optionD};
        for (int i = 0; i < 4; ++i)
            Optbutton[std::size_t(i)]->setText(QString::fromUtf8(options[i]));
    }
}

void Form8::Optbutton_Click(int)
{
    const DrillQuestion *question = currentQuestion();
    if (!question)
        return;
    const bool right = Optbutton[std::size_t(question->key)]->value();
    Text1->setText(right ? QStringLiteral("正确") : QStringLiteral("错误"));
}

void Form8::Command1_Click()
{
    if (const DrillQuestion *question = currentQuestion())
        app.forms.get<Form9>().Text1->setText(QString::fromStdString(joinAnalysis(*question)));
    app.forms.show<Form9>();
}

void Form8::Combo3_Click()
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

void Form8::Command5_Click()
{
    app.CurrentQuestionNo = 0;
    app.forms.hide(*this);
    app.forms.unload<Form6>();
    app.forms.unload(*this);
    app.forms.show<Form2>();
}

void Form8::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Command5_Click();
}
