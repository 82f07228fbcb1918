/*
 * Builds the widgets that both quiz windows share and drives a quiz. The walker buttons step the
 * window's question number and load that question's stem and options, an option click writes its
 * letter into the current question's strip cell, and 评析 grades the strip. The question number
 * lives in the derived window, reached through questionNo and setQuestionNo, and every lookup goes
 * through currentItem, so the box text decides which item is served. 返回 unloads the analysis
 * window and both quiz windows before showing the main menu.
 */
#include "quiz/quiz_window.h"

#include "common/app_context.h"
#include "common/main_menu.h"
#include "platform/message_boxes.h"
#include "quiz/form29_quiz.h"
#include "quiz/form4_quiz.h"
#include "quiz/quiz_grading.h"
#include "runtime/units.h"

#include <QLineEdit>

namespace {
// Names of the strip's cells, question 1 to 40: number cell, answer cell.
constexpr int cellNames[AnswerStrip::Cells][2] = {
    {7, 9},   {3, 4},   {5, 6},   {11, 12}, {13, 14}, {15, 16}, {17, 18}, {19, 20}, {21, 22}, {23, 24},
    {25, 26}, {27, 28}, {29, 30}, {31, 32}, {33, 34}, {35, 36}, {37, 38}, {39, 40}, {41, 42}, {43, 44},
    {45, 46}, {47, 48}, {49, 50}, {51, 52}, {53, 54}, {55, 56}, {57, 58}, {59, 60}, {61, 62}, {63, 64},
    {65, 66}, {67, 68}, {69, 70}, {72, 71}, {73, 74}, {75, 76}, {77, 78}, {79, 80}, {82, 81}, {84, 83},
};

// Sets both the Window and Base roles and turns on auto-fill, so the colour is painted for labels
// and option buttons alike.
void setBack(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Every strip cell is 255 by 255, centred and unwrapped, and takes the object name "Label"
// followed by its number from cellNames.
vb::Label *cell(QWidget *frame, const QString &caption, int x, int y, unsigned int back, bool border, int name)
{
    auto *label = new vb::Label(frame, caption, x, y, 255, 255);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignCenter);
    vb::setBackColor(label, back);
    label->setBorder(border);
    label->setObjectName(QStringLiteral("Label%1").arg(name));
    return label;
}
} // namespace

AnswerStrip::AnswerStrip(QWidget *frame)
{
    Label8 = new vb::Label(frame, QStringLiteral("题号"), 240, 360, 375, 255);
    Label8->setWordWrap(false);
    Label10 = new vb::Label(frame, QStringLiteral("答案"), 240, 600, 375, 255);
    Label10->setWordWrap(false);
    Label10->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (int q = 1; q <= Cells; ++q) {
        // Cells step 240 to the right from 720: question 1 sits at 720 and question 40 at 720 +
        // 240 × 39 = 10080.
        const int x = 720 + 240 * (q - 1);
        m_numbers[std::size_t(q - 1)] = cell(frame, QString::number(q), x, 360, 0x00C0C0C0, false, cellNames[q - 1][0]);
        m_answers[std::size_t(q - 1)] = cell(frame, QString(), x, 600, 0x00C0E0FF, true, cellNames[q - 1][1]);
    }
}

void AnswerStrip::clear()
{
    for (int q = 1; q <= Cells; ++q)
        setAnswer(q, QString());
}

QString QuizWindow::startPrompt()
{
    return QStringLiteral("提示：请单击“下一题”按钮开始测验");
}

QString QuizWindow::designNotice()
{
    return QStringLiteral("   注意：开始测验前，必须先选择测验项目，单击上面列表框右侧的下拉箭头即可选择测验项目。");
}

QString QuizWindow::optionPrompt(int index)
{
    static const char *const prompts[] = {"（A）第一个答案", "（B）第二个答案", "（C）第三个答案", "（D）第四个答案"};
    // index must be 0 to 3, because the prompt table has four entries.
    return QString::fromUtf8(prompts[index]);
}

QString QuizWindow::firstMessage()
{
    return QStringLiteral("请单击“下一题”按钮");
}

QString QuizWindow::endMessage()
{
    return QStringLiteral("本部分测试完毕！请单击“评析”按钮对自己的测试进行评析。");
}

QuizWindow::QuizWindow(AppContext &app, const Layout &l) : Form(app)
{
    design(QStringLiteral("测验"), l.x, l.y, l.width, l.height, l.border);

    Frame1 = new vb::Frame(this, QString(), l.frame1X, 0, l.frame1Width, 735);
    Label2 = new vb::Label(Frame1, QStringLiteral("请选择测验项目："), 2520, 240, 2535, 375);
    Label2->setFont(vb::font(QStringLiteral("宋体"), 15, true));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(false);
    vb::setBackColor(Label2, 0x00C0E0FF);
    Combo1 = new vb::ComboBox(Frame1, QString(), 5160, 240, 2655, 300);
    Combo1->setCompleter(nullptr);  // typing completes nothing
    Combo1->onClick = [this] { Combo1_Click(); };

    Frame2 = new vb::Frame(this, QString(), 120, 840, 11295, 4695);
    Label1 = new vb::Label(Frame2, designNotice(), 120, 240, 10935, 1215);
    Label1->setFont(vb::font(QStringLiteral("楷体_GB2312"), 14.25));
    Label1->setBorder(true);
    setBack(Label1, l.questionBack);
    vb::setForeColor(Label1, 0x00000000);
    static const char *const designCaptions[] = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
    for (int i = 0; i < 4; ++i) {
        Optbutton[std::size_t(i)] =
            new vb::OptionButton(Frame2, QString::fromUtf8(designCaptions[i]), 120, 1560 + 600 * i, 10935, 495);
        setBack(Optbutton[std::size_t(i)], l.optionBack);
        // Each button passes its own index, although Optbutton_Click reads the checked states and
        // not the index.
        Optbutton[std::size_t(i)]->onClick = [this, i] { Optbutton_Click(i); };
    }
    Frame4 = new vb::Frame(Frame2, QString(), l.frame4X, 3840, l.frame4Width, 735);
    cmd[0] = new vb::CommandButton(Frame4, QStringLiteral("上一题"), 120, 240, 855, 375);
    cmd[1] = new vb::CommandButton(Frame4, QStringLiteral("下一题"), l.nextX, 240, 855, 375);
    cmd[0]->onClick = [this] { cmd_Click(0); };
    cmd[1]->onClick = [this] { cmd_Click(1); };

    Frame3 = new vb::Frame(this, QString(), 120, 5520, 10455, 1095);
    strip = std::make_unique<AnswerStrip>(Frame3);

    Command1 = new vb::CommandButton(this, QStringLiteral("评析"), l.command1X, l.command1Y, l.command1Width,
                                     l.command1Height);
    Command1->setFont(vb::font(QStringLiteral("黑体"), 10.5));
    Command1->setColoured(l.command1Colour);
    Command1->onClick = [this] { Command1_Click(); };
    Command2 = new vb::CommandButton(this, QStringLiteral("返回"), 10800, 6240, 615, 375);
    Command2->setFont(vb::font(QStringLiteral("楷体_GB2312"), 10.5));
    Command2->setColoured(0x000080FF);
    Command2->onClick = [this] { Command2_Click(); };
}

void QuizWindow::fillItemList(std::initializer_list<const char *> names)
{
    for (const char *name : names)
        Combo1->addItem(QString::fromUtf8(name));
}

bool QuizWindow::ownsItem(const QString &name) const
{
    for (const QuizItem &item : items()) {
        if (name == QString::fromUtf8(item.name))
            return true;
    }
    return false;
}

const QuizItem *QuizWindow::currentItem() const
{
    return findQuizItem(items(), Combo1->text());
}

void QuizWindow::setItemText(const QString &text)
{
    Combo1->setText(text);
    // Setting the cursor to 0 makes a long name show from its first character.
    Combo1->lineEdit()->setCursorPosition(0);
}

// The question number is left alone here; callers reset it themselves, as load and
// Form4::Combo1_Click do.
void QuizWindow::prepare()
{
    Label1->setCaption(startPrompt());
    for (int i = 0; i < 4; ++i)
        Optbutton[std::size_t(i)]->setText(optionPrompt(i));
    strip->clear();
}

bool QuizWindow::tell(const QString &text)
{
    // Callers return at once on false, because the window they would update is gone.
    return ask({AppContext::appTitle(), text, MsgButtons::Ok, MsgIcon::None}).has_value();
}

void QuizWindow::Optbutton_Click(int)
{
    // With no question shown yet (number 0), or a number past the strip, nothing is written.
    const int n = questionNo();
    if (n < 1 || n > AnswerStrip::Cells)
        return;
    static const char *const letters[] = {"A", "B", "C", "D"};
    // The first checked button wins; with none checked, the cell keeps its letter.
    for (int i = 0; i < 4; ++i) {
        if (Optbutton[std::size_t(i)]->value()) {
            strip->setAnswer(n, QString::fromLatin1(letters[i]));
            return;
        }
    }
}

void QuizWindow::cmd_Click(int index)
{
    // Every step clears the option buttons, so a letter already in the strip is not shown as
    // checked when the learner returns to that question.
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (vb::OptionButton *option : Optbutton)
        option->setValue(false);

    int n = questionNo();
    if (index == 0) {
        // At question 1 or before it, 上一题 only shows the message and keeps the number, reloading
        // question 1 if that was on screen.
        if (n <= 1) {
            if (!tell(firstMessage()))
                return;
        } else {
            --n;
        }
    } else if (currentItem()) {
        // Without an item there is nothing to step through.
        ++n;
    }
    setQuestionNo(n);

    const QuizItem *item = currentItem();
    if (!item)
        return;
    // With 30 questions at number 30, 下一题 makes 31; question(31) is null, so the end message
    // appears and the number goes back to 30, with question 30 still shown.
    if (const QuizQuestion *q = item->question(n)) {
        Label1->setCaption(QString::fromUtf8(q->stem));
        Optbutton[0]->setText(QString::fromUtf8(q->optionA));
        Optbutton[1]->setText(QString::fromUtf8(q->optionB));
        Optbutton[2]->setText(QString::fromUtf8(q->optionC));
        Optbutton[3]->setText(QString::fromUtf8(q->optionD));
    } else if (n > item->count()) {
        if (!tell(endMessage()))
            return;
        setQuestionNo(item->count());
    }
}

void QuizWindow::Command1_Click()
{
    // The strip is graded as it stands; a question never answered counts as unanswered.
    gradeQuiz(*this);
}

void QuizWindow::backToMenu()
{
    // The analysis window goes first, then each loaded quiz window is hidden and unloaded,
    // whichever of the two this window is.
    unloadQuizAnalysis(app);
    if (app.forms.isLoaded<Form4>()) {
        Form4 &first = app.forms.get<Form4>();
        app.forms.hide(first);
        app.forms.unload(first);
    }
    if (app.forms.isLoaded<Form29>()) {
        Form29 &second = app.forms.get<Form29>();
        app.forms.hide(second);
        app.forms.unload(second);
    }
    showMainMenu(app);
}
