#include "exam/form16_operation_sections.h"

#include "common/app_context.h"
#include "common/paper_label.h"
#include "exam/form11_choice_section.h"
#include "exam/mock_examinee.h"
#include "papers/form23_choice_loader.h"
#include "papers/form24_choice_loader.h"
#include "runtime/block_edit_menu.h"
#include "runtime/units.h"
#include "shell/form10_paper_chooser.h"

#include <QTabWidget>

Form16::Form16(AppContext &app) : Form(app)
{
    design(QStringLiteral("全国计算机等级考试_计算机基础及MS Office应用--姓名：模拟者，准考证号：")
               + QString::fromUtf8(MockTicketNumber),
           2055, 1350, 11985, 8115);
    popmenu = vb::makeBlockEditPopup(this);
    tabs = new QTabWidget(this);
    tabs->setGeometry(vb::rect(120, 720, 11745, 7275));
    const char *headings[] = {nullptr, "基本操作", "字处理", "电子表格", "演示文稿", "上网"};
    for (int i = 1; i <= 5; ++i) {
        Text[i] = new vb::TextBox(nullptr, QString(), 0, 0, 11700, 6900);
        Text[i]->setLocked(true);
        vb::applyBlockEditMenu(Text[i], popmenu);
        tabs->addTab(Text[i], QString::fromUtf8(headings[i]));
    }
    new vb::Picture(this, QStringLiteral(":/exam/start_answering.svg"), 120, 120, 1815, 495);
    Image3 = new vb::ClickArea(this, QStringLiteral("开始答题"), 120, 120, 1815, 495);
    Image3->onClick = [this] { Image3_Click(); };
}

void Form16::load()
{
    for (int i = 1; i <= 5; ++i)
        Text[i]->setText(app.items.ItemStem[20 + i]);
}

void Form16::Image3_Click()
{
    Forms &forms = app.forms;
    const int paper = paperNumber(forms.get<Form10>().Combo1->text());
    if (paper >= 1 && paper <= 20)
        runPaperLoader<Form24>(forms);
    else if (paper >= 21 && paper <= 40)
        runPaperLoader<Form23>(forms);
    Form11 &choice = forms.show<Form11>();
    choice.showQuestion(1);
}
