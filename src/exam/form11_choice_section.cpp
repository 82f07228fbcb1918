#include "exam/form11_choice_section.h"

#include "common/app_context.h"
#include "exam/mock_examinee.h"
#include "runtime/block_edit_menu.h"
#include "shell/form21_mode_chooser.h"

namespace {
// The letter of an answer button is its position, never its caption.
const char *const AnswerLetters[] = {"A", "B", "C", "D"};
} // namespace

Form11::Form11(AppContext &app) : Form(app)
{
    design(QStringLiteral("一级计算机基础及MS Office应用_模拟考试系统_姓名：模拟者，准考证号：")
               + QString::fromUtf8(MockTicketNumber),
           255, 840, 15240, 9570);
    setBackColor(0x00FFFFFF);
    Text1 = new vb::TextBox(this, QString(), 240, 240, 10335, 3135);
    Text1->setLocked(true);
    popmenu = vb::makeBlockEditPopup(this);
    vb::applyBlockEditMenu(Text1, popmenu);
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new vb::OptionButton(this, QString::fromUtf8(AnswerLetters[i]), 240 + i * 1200, 3600, 1095, 375);
        Option1[i]->onClick = [this, i] { Option1_Click(i); };
    }
    Label1 = new vb::Label(this, QString(), 240, 4200, 6135, 375);
    Command1 = new vb::CommandButton(this, QStringLiteral("试题评析"), 8760, 5760, 1695, 495);
}

void Form11::load()
{
    for (vb::OptionButton *option : Option1)
        option->setValue(false);
}

void Form11::showQuestion(int n)
{
    app.CurrentQuestionNo = n;
    const PaperItems &items = app.items;
    Text1->setText(items.ItemStem[n] + QStringLiteral("\r\n") + items.ItemOptionA[n] + QStringLiteral("\r\n")
                   + items.ItemOptionB[n] + QStringLiteral("\r\n") + items.ItemOptionC[n] + QStringLiteral("\r\n")
                   + items.ItemOptionD[n]);
    for (vb::OptionButton *option : Option1)
        option->setValue(false);
    Label1->setCaption(QString());
}

void Form11::Option1_Click(int)
{
    QString chosen;
    for (int i = 0; i < 4; ++i) {
        if (Option1[i]->value())
            chosen = QString::fromUtf8(AnswerLetters[i]);
    }
    if (!app.forms.get<Form21>().Option1[0]->value())
        return;
    const int n = app.CurrentQuestionNo;
    if (n >= 1 && n <= 20 && chosen == app.items.ItemAnswer[n]) {
        Label1->setCaption(QStringLiteral("恭喜您，选择正确！"));
        Command1->setVisible(true);
    } else {
        Label1->setCaption(QStringLiteral("您的选择不正确，请重新选择！"));
    }
}
