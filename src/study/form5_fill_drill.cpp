/*
 * Runs the fill-in drill window. Its two key captions, Label6 for the module and Label3 for the
 * section, select a FillInGroup, and the shared app.CurrentQuestionNo picks the question inside
 * it. "上一题" and "下一题" step that number, show the question in Label2 and send start and end notices
 * to Form58. "评析" writes the typed answer and the stored answer into Form9. The type box switches
 * to the choice drill or opens the operation drill with the same captions, and "返回" unloads this
 * window and shows Form2 again.
 */
#include "study/form5_fill_drill.h"

#include "common/app_context.h"
#include "common/typed_text.h"
#include "runtime/units.h"
#include "small_windows/form58_notice.h"
#include "small_windows/form9_review.h"
#include "study/drill_handover.h"
#include "study/fill_in_bank.h"
#include "study/form2_chapter_study.h"
#include "study/form6_choice_drill.h"
#include "study/form7_operation_drill.h"
#include "study/form8_choice_drill.h"

#include <QCloseEvent>

namespace {
// The notice for stepping back before the first question, sent to Form58.
const QString startNotice = QStringLiteral(
    "如果想重做本套题，请单击“下一题”按钮。单击“习题类型”下的三角按钮可选择“选择题”或“操作题”进行训练。单击“返回”按钮，可选择其它章节进行训练。");
// The notice for stepping past the last question; the question number is then held at the last
// one.
const QString endNotice = QStringLiteral(
    "本套填空题已做完！如果想重做，请单击“上一题”按钮。单击“习题类型”下的三角按钮可选择“选择题”或“操作题”习题类型进行训练。单击“返回”按钮，可选择其它章节进行训练。");

// Returns the caption as UTF-8 bytes; currentGroup keeps each array in a local so the string_view
// built over it stays valid during the lookup.
QByteArray utf8(const vb::Label *label)
{
    return label->caption().toUtf8();
}
} // namespace

QString Form5::noGroupNotice()
{
    return QStringLiteral("本章节没有填空题练习。请单击“习题类型”下的三角按钮选择其他习题类型，或单击“返回”选择其他章节。");
}

Form5::Form5(AppContext &app) : Form(app)
{
    design(QStringLiteral("填空题"), 2055, 2340, 10140, 6450, Border::Sizable);

    Frame1 = new vb::Frame(this, QString(), 120, 120, 8535, 1455);
    Label6 = new vb::Label(Frame1, QStringLiteral("Label6"), 360, 360, 3015, 855);
    // Both key captions share one style at size 18, on either side of Line1.
    drill::styleKeyLabel(Label6, 18);
    Line1 = new vb::Line(Frame1, 3600, 720, 4680, 720);
    Label3 = new vb::Label(Frame1, QStringLiteral("Label3"), 4920, 360, 3135, 855);
    drill::styleKeyLabel(Label3, 18);

    Label1 = new vb::Label(this, QStringLiteral("习题类型"), 8880, 240, 1095, 255);
    Label1->setFont(vb::font(QStringLiteral("黑体"), 12, true));
    Combo3 = new vb::ComboBox(this, QString(), 8760, 600, 1215, 300);
    Combo3->onClick = [this] { Combo3_Click(); };
    List1 = new vb::ListBox(this, 8760, 960, 1215, 600);

    Frame2 = new vb::Frame(this, QString(), 120, 1680, 9855, 3855);
    Label4 = new vb::Label(Frame2, QStringLiteral("  请仔细阅读填空题题目，然后将答案写在右边的填写答案处："), 120, 240,
                           8055, 375);
    Label4->setFont(vb::font(QStringLiteral("楷体_GB2312"), 12));
    Label4->setBorder(true);
    vb::setForeColor(Label4, 0x00000000);
    vb::setBackColor(Label4, 0x00E0E0E0);
    Label2 = new vb::Label(Frame2, QString(), 120, 600, 8055, 3015);
    Label2->setFont(vb::font(QStringLiteral("华文中宋"), 15.75));
    Label2->setBorder(true);
    vb::setForeColor(Label2, 0x00000080);
    vb::setBackColor(Label2, 0x00FFFFFF);
    Label5 = new vb::Label(Frame2, QStringLiteral("填写答案："), 8400, 240, 1335, 375);
    Label5->setFont(vb::font(QStringLiteral("宋体"), 14.25, true));
    Label5->setBorder(true);
    Label5->setWordWrap(false);
    // The heading fills its label: no indent inside the border (it would push
    // the characters down onto the answer box), centred between the lines.
    Label5->setIndent(0);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label5->fitCaptionWidth();  // the colon shows whole
    vb::setForeColor(Label5, 0x00FF0000);
    Text1 = new vb::TextBox(Frame2, QString(), 8400, 600, 1335, 585);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 14.25));
    Text1->setMultiLine(false);
    vb::setBackColor(Text1, 0x0080C0FF);
    Command2 = new vb::CommandButton(Frame2, QStringLiteral("评析"), 8520, 1320, 1095, 495);
    Command2->setFont(vb::font(QStringLiteral("宋体"), 10.5));
    Command2->setColoured(0x000080FF);
    Command2->onClick = [this] { Command2_Click(); };

    Frame3 = new vb::Frame(this, QString(), 3840, 5640, 2415, 735);
    Command1[0] = new vb::CommandButton(Frame3, QStringLiteral("上一题"), 240, 240, 855, 375);
    Command1[1] = new vb::CommandButton(Frame3, QStringLiteral("下一题"), 1320, 240, 855, 375);
    for (int i = 0; i < 2; ++i)
        Command1[std::size_t(i)]->onClick = [this, i] { Command1_Click(i); };
    Command3 = new vb::CommandButton(this, QStringLiteral("返回"), 9120, 6000, 735, 375);
    Command3->setFont(vb::font(QStringLiteral("楷体_GB2312"), 10.5));
    Command3->setColoured(0x000080FF);
    Command3->onClick = [this] { Command3_Click(); };
}

// Both lists are emptied on every load, so types from an earlier load are not listed twice.
void Form5::load()
{
    Combo3->clear();
    List1->clear();
    for (const QString &type : drill::form8Types(app))
        Combo3->addItem(type);
}

// Looks up the group by the two captions; null when no group matches, and every caller then skips
// its display step.
const FillInGroup *Form5::currentGroup() const
{
    const QByteArray module = utf8(Label6), section = utf8(Label3);
    return fillInGroupFor(std::string_view(module.constData(), std::size_t(module.size())),
                          std::string_view(section.constData(), std::size_t(section.size())));
}

// Form58's caption is set before the window is shown, so it opens with the new text.
void Form5::notify(const QString &text)
{
    app.forms.get<Form58>().Label1->setCaption(text);
    app.forms.show<Form58>();
}

void Form5::Command1_Click(int index)
{
    Text1->setFocus();
    // Question text is set back to top-left alignment before any caption change.
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    int &number = app.CurrentQuestionNo;
    // Example: at question 1, "上一题" sends the start notice and the number stays 1, so the group
    // step below shows question 1 again.
    if (index == 0) {
        if (number <= 1)
            notify(startNotice);
        else
            --number;
    } else {
        // "下一题" always adds one, so 0 becomes 1 for the first question.
        ++number;
    }

    // Without a group the number still moves, but nothing is shown and no end check is made.
    if (const FillInGroup *group = currentGroup()) {
        const int size = questionCount(*group);
        // Example: with 5 questions, stepping to 6 sends the end notice and resets the number to
        // 5; Label2 keeps question 5.
        if (number > size) {
            notify(endNotice);
            number = size;
        } else if (const char *question = fillInQuestion(*group, number)) {
            Label2->setCaption(QString::fromUtf8(question));
        }
    }
    // The answer box is emptied after every step, even when the question stays the same.
    Text1->setText(QString());
}

void Form5::Command2_Click()
{
    if (const FillInGroup *group = currentGroup()) {
        // The answer for the current number; if there is no group or no answer, Form9 opens with
        // whatever it already holds.
        if (const char *answer = fillInAnswer(*group, app.CurrentQuestionNo)) {
            // The typed answer stands whole and isolated, flattened as in every message that quotes it.
            const QString review = QStringLiteral("你输入的答案是：") + isolateTyped(Text1->text())
                                   + QStringLiteral("\r\n") + QString::fromUtf8(answer);
            app.forms.get<Form9>().Text1->setText(review);
        }
    }
    app.forms.show<Form9>();
}

void Form5::Combo3_Click()
{
    const QString type = Combo3->text();
    // For the choice type this window is only hidden, while Form7 is hidden and unloaded. For the
    // operation type, Form7 gets this window's captions and every other drill window is hidden.
    if (type == drill::choiceType()) {
        drill::backToChoiceDrill(app);
        app.forms.hide(*this);
        app.forms.hide<Form7>();
        app.forms.unload<Form7>();
    } else if (type == drill::fillType()) {
        app.forms.show(*this);
    } else if (type == drill::operationType()) {
        drill::openOperationDrill(app, Label6->caption(), Label3->caption());
        app.forms.hide(*this);
        app.forms.hide<Form6>();
        app.forms.hide<Form8>();
    }
}

void Form5::Command3_Click()
{
    // Form2 stayed loaded behind the drill and is shown again.
    app.forms.hide(*this);
    app.forms.unload(*this);
    app.forms.show<Form2>();
}

void Form5::titleBarClose()
{
    Command3_Click();
}
