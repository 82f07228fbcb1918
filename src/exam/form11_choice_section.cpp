/*
 * Builds the choice window over a drawn screen and lets the learner move through questions 1 to
 * 20, whose number lives in app.CurrentQuestionNo; 0 means no question of this section is current.
 * Each move clears the display and then shows the new question from app.items, bolding its card
 * number. A tick is stored in app.ChosenLetter and written to the card, the progress window and
 * the grading window; in training it is also judged at once. Once ExaminationOver is set, options
 * take no answer, and leaving the section no longer reopens the operation sections.
 */
#include "exam/form11_choice_section.h"

#include "common/app_context.h"
#include "exam/answered_mark.h"
#include "exam/exam_state.h"
#include "exam/form16_operation_sections.h"
#include "exam/form1_grading.h"
#include "exam/form21_mode_chooser.h"
#include "exam/mock_examinee.h"
#include "platform/message_boxes.h"
#include "runtime/block_edit_menu.h"
#include "runtime/units.h"
#include "small_windows/form9_review.h"

namespace {
// The letter of an answer button is its position, never its caption.
const char *const AnswerLetters[] = {"A", "B", "C", "D"};
constexpr unsigned int White = 0x00FFFFFF;
constexpr unsigned int Red = 0x000000FF;
constexpr unsigned int Green = 0x0000FF00;
} // namespace

Form11::Form11(AppContext &app) : Form(app)
{
    design(QStringLiteral("一级计算机基础及MS Office应用_模拟考试系统_姓名：") + QString::fromUtf8(MockExamineeName)
               + QStringLiteral("，准考证号：") + QString::fromUtf8(MockTicketNumber),
           255, 840, 15240, 9570);
    setBackColor(White);
    // Made here and applied to the stem box below.
    popmenu = vb::makeBlockEditPopup(this);

    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(vb::rect(0, 0, 15495, 9615));
    const QFont song105 = vb::font(QStringLiteral("宋体"), 10.5);

    // From the back to the front.
    Image1 = new vb::Picture(Frame1, QStringLiteral(":/exam/choice_section.svg"), 0, 0, 15360, 9600);
    Label1 = new vb::Label(Frame1, QString(), 2520, 960, 12855, 7335);
    vb::setBackColor(Label1, White);
    Shape1 = new vb::Circle(Frame1, 2640, 1080, 400, 400);
    Shape1->setFillStyle(vb::FillSolid);
    Shape1->setFillColor(Green);
    vb::setForeColor(Shape1, Green);
    auto whiteLabel = [&](const QString &caption, int x, int y, int w, int h, const QFont &font) {
        auto *l = new vb::Label(Frame1, caption, x, y, w, h);
        l->setFont(font);
        l->setWordWrap(false);
        vb::setBackColor(l, White);
        return l;
    };
    Label8 = whiteLabel(QString::fromUtf8(MockExamineeName), 7200, 120, 1335, 255, song105);
    Label7 = whiteLabel(QString::fromUtf8(MockTicketNumber), 7200, 480, 1335, 255, song105);
    Label6 = whiteLabel(QStringLiteral("一级计算机基础及MS Office应用"), 1800, 120, 3615, 255,
                        vb::font(QStringLiteral("宋体"), 12));
    Label2 = new vb::Label(Frame1, QStringLiteral("1"), 2760, 1200, 195, 195);
    Label2->setFont(song105);
    Label2->setWordWrap(false);
    Label2->setAlignment(Qt::AlignCenter);
    vb::setForeColor(Label2, Red);
    vb::setBackColor(Label2, Green);
    // Index 0 is previous and 1 is next; Image2_Click relies on that.
    Image2[0] = new vb::ClickArea(Frame1, QStringLiteral("上一题"), 13200, 9120, 975, 255);
    Image2[1] = new vb::ClickArea(Frame1, QStringLiteral("下一题"), 14280, 9120, 1095, 255);
    for (int i = 0; i < 2; ++i)
        Image2[i]->onClick = [this, i] { Image2_Click(i); };
    Label4 = new vb::Label(Frame1, QStringLiteral("1/20"), 13920, 8520, 1455, 255);
    Label4->setWordWrap(false);
    Image3 = new vb::ClickArea(Frame1, QStringLiteral("结束选择题"), 14400, 120, 735, 735);
    Image3->onClick = [this] { Image3_Click(); };
    Label5 = new vb::Label(Frame1, QString(), 5760, 7800, 4695, 375);
    Label5->setFont(vb::font(QStringLiteral("华文新魏"), 15.75));
    Label5->setWordWrap(false);
    vb::setForeColor(Label5, Red);
    vb::setBackColor(Label5, White);

    // The windowed controls lie above the picture and the labels.
    Text1 = new vb::TextBox(Frame1, QString(), 3120, 1080, 12015, 2775);
    Text1->setLocked(true);
    Text1->setFont(song105);
    vb::applyBlockEditMenu(Text1, popmenu);
    // Options stand 600 apart, from 4080 for A to 5880 for D; C and D are 120 wider.
    const int optionTops[] = {4080, 4680, 5280, 5880};
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new vb::OptionButton(Frame1, QString::fromUtf8(AnswerLetters[i]) + QStringLiteral(")"), 2760,
                                          optionTops[i], i < 2 ? 8295 : 8415, 495);
        Option1[i]->setFont(song105);
        Option1[i]->setStyleSheet(QStringLiteral("QRadioButton { background-color: white; }"));
        Option1[i]->onClick = [this, i] { Option1_Click(i); };
    }
    Frame2 = new vb::Frame(Frame1, QString(), 2520, 8280, 10455, 1335);
    for (int k = 1; k <= 20; ++k)
        Shape2[k] = new vb::Circle(Frame2, 120 + 480 * (k - 1), 240, 405, 405);
    Shape2[1]->setFillColor(Green);
    for (int k = 1; k <= 20; ++k) {
        Label3[k] = new vb::Label(Frame2, QString::number(k), 240 + 480 * (k - 1), 360, 195, 195);
        Label3[k]->setFont(song105);
        Label3[k]->setWordWrap(false);
        Label3[k]->setAlignment(Qt::AlignCenter);
        Label3[k]->setLink(true);
        Label3[k]->onClick = [this, k] { Label3_Click(k); };
    }
    Command1 = new vb::CommandButton(Frame1, QStringLiteral("试题评析"), 13680, 7800, 1215, 375);
    Command1->setColoured(0x0000FFFF);
    Command1->onClick = [this] { Command1_Click(); };
}

void Form11::load()
{
    // Every load starts with no option ticked, so no earlier tick is read as an answer.
    for (vb::OptionButton *option : Option1)
        option->setValue(false);
    // In an examination the review button stays hidden.
    if (examinationRunning(app))
        Command1->setVisible(false);
    // A window loaded after the end comes up already closed to answers.
    if (examinationOver(app))
        takeNoMoreAnswers();
}

void Form11::takeNoMoreAnswers()
{
    for (vb::OptionButton *option : Option1)
        option->setEnabled(false);
}

QString Form11::tickedLetter() const
{
    // Options are checked from A to D; the first ticked one wins.
    for (int i = 0; i < 4; ++i) {
        if (Option1[i]->value())
            return QString::fromUtf8(AnswerLetters[i]);
    }
    return {};
}

void Form11::clearQuestion()
{
    Label5->setCaption(QString());
    Command1->setVisible(false);
    for (vb::OptionButton *option : Option1)
        option->setValue(false);
    // Unbolds every number, so showQuestion's bolding leaves exactly one bold number.
    for (int i = 1; i <= 20; ++i) {
        QFont f = Label3[i]->font();
        f.setBold(false);
        Label3[i]->setFont(f);
    }
}

void Form11::showQuestion(int k)
{
    const PaperItems &items = app.items;
    Label2->setCaption(QString::number(k));
    // Only number k is bolded; the unbolding of the others is left to clearQuestion.
    QFont bold = Label3[k]->font();
    bold.setBold(true);
    Label3[k]->setFont(bold);
    Label4->setCaption(QString::number(k) + QStringLiteral("/20"));
    Text1->setText(items.ItemStem[k]);
    Option1[0]->setText(items.ItemOptionA[k]);
    Option1[1]->setText(items.ItemOptionB[k]);
    Option1[2]->setText(items.ItemOptionC[k]);
    Option1[3]->setText(items.ItemOptionD[k]);
    // No reference answer is written during an examination.
    if (!examinationRunning(app))
        app.forms.get<Form9>().Text1->setText(reviewText(app, k));
}

void Form11::Label3_Click(int k)
{
    // Clearing first removes the bold of the number left behind.
    clearQuestion();
    app.CurrentQuestionNo = k;
    showQuestion(k);
}

void Form11::Image2_Click(int index)
{
    clearQuestion();
    int &current = app.CurrentQuestionNo;
    // 上一题 at question 1 or at 0 only shows a box and leaves the number unchanged; at 0 nothing is
    // then shown.
    if (index == 0) {
        if (current <= 1) {
            // No answer means this window was unloaded while its box was up, so nothing of it is
            // touched afterwards.
            if (!ask({QStringLiteral("提示"), QStringLiteral("请单击“下一题”按钮！"), MsgButtons::Ok, MsgIcon::None}))
                return;
        } else {
            --current;
        }
    } else {
        ++current;
    }
    // From 0, 下一题 shows question 1; from 20 it makes 21, which shows a box and sets the number
    // back to 20.
    if (current >= 1 && current <= 20) {
        showQuestion(current);
    } else if (current > 20) {
        // The wording depends on whether the review window is showing.
        const bool reviewShown = app.forms.get<Form9>().isShown();
        if (!ask({QStringLiteral("提示"),
                  reviewShown ? QStringLiteral("请单击“上一题”按钮！") : QStringLiteral("选择题到此全部完毕！"),
                  MsgButtons::Ok, MsgIcon::None}))
            return;
        app.CurrentQuestionNo = 20;
    }
}

void Form11::Image3_Click()
{
    // 0 makes later option ticks and 试题评析 ignore a question of a closed section.
    app.CurrentQuestionNo = 0;
    app.forms.hide(*this);
    app.forms.unload(*this);
    // After the end of the examination the operation sections stay closed.
    if (!examinationOver(app))
        app.forms.show<Form16>();
}

void Form11::Command1_Click()
{
    const int c = app.CurrentQuestionNo;
    // Reviews only in training and only for a question of this section.
    if (c < 1 || c > 20 || examinationRunning(app))
        return;
    Form9 &review = app.forms.get<Form9>();
    // Key and explanation on two lines, without the labels reviewText puts in front.
    review.Text1->setText(app.items.ItemAnswer[c] + QStringLiteral("\r\n") + app.items.ItemExplanation[c]);
    app.forms.show(review);
}

void Form11::Option1_Click(int)
{
    // An ended examination takes no answer, however the tick came (a
    // disabled option can still be set from code).
    if (examinationOver(app))
        return;
    Forms &forms = app.forms;
    // Ticking hides any review shown for an earlier answer.
    forms.hide<Form9>();
    const QString letter = tickedLetter();
    // With no tick found, ChosenLetter keeps its earlier letter.
    if (!letter.isEmpty())
        app.ChosenLetter = letter;

    // Only a question of this section is recorded and judged.
    const int k = app.CurrentQuestionNo;
    if (k < 1 || k > 20)
        return;
    const QString &key = app.items.ItemAnswer[k];
    // Recorded in three places: this card, the progress window (skipped once the examination is
    // over) and the grading window's chosen, key and score boxes.
    putAnsweredMark(Label3[k], Shape2[k]);
    markProgressCell(app, k);
    forms.get<Form1>().Text5[k]->setText(app.ChosenLetter);
    forms.get<Form1>().Text4[k]->setText(key);
    // Exact text match: key "B" with choice "B" scores "1", any other choice "0".
    forms.get<Form1>().Text3[k]->setText(key == app.ChosenLetter ? QStringLiteral("1") : QStringLiteral("0"));

    // The first mode option is the training road; only there is the answer judged at once.
    if (!forms.get<Form21>().Option1[0]->value())
        return;
    const QString judged = tickedLetter();
    if (judged.isEmpty())
        return;
    if (judged == app.items.ItemAnswer[app.CurrentQuestionNo]) {
        Label5->setCaption(QStringLiteral("恭喜您，选择正确！"));
        Command1->setVisible(true);
    } else {
        Label5->setCaption(QStringLiteral("您的选择不正确，请重新选择！"));
    }
}
