/*
 * Builds the common body of the two multiple-choice drill windows from a layout, and handles what
 * they share: the type box filled on load, the answer check and the drill-type switch. The
 * subclass supplies the set through currentSet, plus the set list, button and return handlers.
 * currentQuestion pairs that set with the shared app.CurrentQuestionNo, so the answer check
 * follows whatever question number the subclass's walker has stored.
 */
#include "study/choice_drill_window.h"

#include "common/app_context.h"
#include "runtime/units.h"
#include "study/choice_drill_bank.h"
#include "study/drill_handover.h"
#include "study/form5_fill_drill.h"
#include "study/form7_operation_drill.h"

#include <QCloseEvent>

ChoiceDrillWindow::ChoiceDrillWindow(AppContext &app, const ChoiceDrillLayout &l) : Form(app)
{
    design(QStringLiteral("选择题"), l.window.x(), l.window.y(), l.window.width(), l.window.height(),
           Border::FixedSingle);
    // The option buttons are created with zero size and then placed through this helper, which
    // unpacks a QRect into the four numbers vb::place takes.
    const auto place = [](auto *control, const QRect &r) { vb::place(control, r.x(), r.y(), r.width(), r.height()); };

    Frame2 = new vb::Frame(this, QString(), l.frame2.x(), l.frame2.y(), l.frame2.width(), l.frame2.height());
    Label3 = new vb::Label(Frame2, QStringLiteral("Label3"), l.label3.x(), l.label3.y(), l.label3.width(),
                           l.label3.height());
    drill::styleKeyLabel(Label3, l.keyPoints);
    Line1 = new vb::Line(Frame2, l.line1.x1(), l.line1.y1(), l.line1.x2(), l.line1.y2());
    Label4 = new vb::Label(Frame2, QStringLiteral("Label4"), l.label4.x(), l.label4.y(), l.label4.width(),
                           l.label4.height());
    drill::styleKeyLabel(Label4, l.keyPoints);

    Label2 = new vb::Label(this, QStringLiteral("习题类型"), l.label2.x(), l.label2.y(), l.label2.width(),
                           l.label2.height());
    Label2->setFont(vb::font(QStringLiteral("宋体"), 12, true));
    Combo3 = new vb::ComboBox(this, QString(), l.combo3.x(), l.combo3.y(), l.combo3.width(), l.combo3.height());
    Combo3->onClick = [this] { Combo3_Click(); };
    List1 = new vb::ListBox(this, l.list1.x(), l.list1.y(), l.list1.width(), l.list1.height());
    List1->onClick = [this] { List1_Click(); };

    Frame1 = new vb::Frame(this, QString(), l.frame1.x(), l.frame1.y(), l.frame1.width(), l.frame1.height());
    Label1 = new vb::Label(Frame1, QStringLiteral("提示:请单击“下一题”按钮开始做第一套题"), l.label1.x(), l.label1.y(),
                           l.label1.width(), l.label1.height());
    drill::styleStemLabel(Label1, l.stemPoints);
    Text1 = new vb::TextBox(Frame1, QString(), l.text1.x(), l.text1.y(), l.text1.width(), l.text1.height());
    drill::styleVerdictBox(Text1);
    Command1 = new vb::CommandButton(Frame1, QStringLiteral("分析"), l.command1.x(), l.command1.y(),
                                     l.command1.width(), l.command1.height());
    Command1->setFont(vb::font(QStringLiteral("黑体"), 10.5, true));
    Command1->setColoured(l.command1Colour);
    Command1->onClick = [this] { Command1_Click(); };
    const QStringList placeholders = drill::optionPlaceholders();
    // Option i sits i × optionStep below the first one: with an optionStep of 400, the third
    // option (i = 2) is the first rectangle moved down 800. Each handler captures its own index.
    for (int i = 0; i < 4; ++i) {
        vb::OptionButton *option = new vb::OptionButton(Frame1, placeholders.at(i), 0, 0, 0, 0);
        place(option, l.firstOption.translated(0, l.optionStep * i));
        option->onClick = [this, i] { Optbutton_Click(i); };
        Optbutton[std::size_t(i)] = option;
    }

    Frame3 = new vb::Frame(this, QString(), l.frame3.x(), l.frame3.y(), l.frame3.width(), l.frame3.height());
    cmd[0] = new vb::CommandButton(Frame3, QStringLiteral("上一题"), l.previous.x(), l.previous.y(),
                                   l.previous.width(), l.previous.height());
    cmd[1] = new vb::CommandButton(Frame3, QStringLiteral("下一题"), l.next.x(), l.next.y(), l.next.width(),
                                   l.next.height());
    for (int i = 0; i < 2; ++i)
        cmd[std::size_t(i)]->onClick = [this, i] { cmd_Click(i); };
    Command5 = new vb::CommandButton(this, QStringLiteral("返回"), l.command5.x(), l.command5.y(),
                                     l.command5.width(), l.command5.height());
    Command5->setFont(vb::font(QStringLiteral("楷体_GB2312"), 9));
    Command5->setColoured(0x000080FF);
    Command5->onClick = [this] { Command5_Click(); };
}

void ChoiceDrillWindow::load()
{
    // Both lists are cleared first, so a repeated load does not add the types twice. The set list
    // stays empty here until a hand-over fills it.
    Combo3->clear();
    List1->clear();
    for (const QString &type : drillTypes())
        Combo3->addItem(type);
}

const DrillQuestion *ChoiceDrillWindow::currentQuestion() const
{
    const ChoiceDrillSet *set = currentSet();
    // Null when there is no set or when the number is outside 1 to N, for example 0, the value the
    // switch moves reset it to.
    return set ? questionOf(*set, app.CurrentQuestionNo) : nullptr;
}

void ChoiceDrillWindow::Optbutton_Click(int)
{
    const DrillQuestion *question = currentQuestion();
    if (!question)
        return;
    // Only the key's button is read. Whichever option was clicked, the verdict is 正确 exactly when
    // the button at index key is ticked; key 2, for example, means the third option.
    const bool right = Optbutton[std::size_t(question->key)]->value();
    Text1->setText(right ? QStringLiteral("正确") : QStringLiteral("错误"));
}

void ChoiceDrillWindow::Combo3_Click()
{
    const QString type = Combo3->text();
    // Choosing 选择题 only shows this window again.
    if (type == drill::choiceType()) {
        app.forms.show(*this);
    } else if (type == drill::fillType()) {
        // The fill-in window gets this window's module and section captions before this window
        // hides; Form7 is unloaded afterwards.
        drill::openFillDrill(app, Label3->caption(), Label4->caption());
        app.forms.hide(*this);
        app.forms.unload<Form7>();
    } else if (type == drill::operationType()) {
        drill::openOperationDrill(app, Label3->caption(), Label4->caption());
        // Form5 is hidden only if it is loaded, so it is not loaded just to be unloaded two steps
        // later.
        drill::hideIfLoaded<Form5>(app.forms);
        app.forms.hide(*this);
        app.forms.unload<Form5>();
    }
}

void ChoiceDrillWindow::titleBarClose()
{
    // A title-bar close runs the subclass's 返回 handler, so both ways of leaving take the same
    // steps.
    Command5_Click();
}
