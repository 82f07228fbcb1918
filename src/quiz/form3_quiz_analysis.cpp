/*
 * Builds the analysis window for a finished quiz: the learner's forty answers, the key, a colour
 * per question number, four chapter rates and a verdict, plus a review pane that a click on a
 * question number fills. showQuizAnalysis is the entry point. It checks the item name, hides the
 * quiz window, shows Form3 and clears what an earlier quiz left. It then grades through
 * gradeAnswers when an answer key exists and unloads the quiz window last. Command5 returns to the
 * quiz window whose list holds the title in Label2.
 */
#include "quiz/form3_quiz_analysis.h"

#include "common/app_context.h"
#include "common/typed_text.h"
#include "common/curriculum_names.h"
#include "platform/message_boxes.h"
#include "quiz/form29_quiz.h"
#include "quiz/form4_quiz.h"
#include "quiz/question_review.h"
#include "quiz/quiz_scoring.h"
#include "runtime/units.h"

#include <QScrollBar>
#include <QTextBlock>

namespace {

// Names of the cells of each question, question 1 first.
constexpr const char *numberNames[40] = {
    "Label3",  "Label5",  "Label7",  "Label11", "Label13", "Label15",  "Label17",  "Label19",  "Label21",  "Label23",
    "Label25", "Label27", "Label29", "Label31", "Label33", "Label35",  "Label37",  "Label39",  "Label41",  "Label43",
    "Label45", "Label47", "Label49", "Label51", "Label53", "Label55",  "Label57",  "Label59",  "Label61",  "Label63",
    "Label65", "Label67", "Label69", "Label143", "Label147", "Label162", "Label166", "Label170", "Label174", "Label178"};
// Index q-1 belongs to question q in all three name tables, matching the forty columns the
// constructor builds; this one names the learner's answer row.
constexpr const char *learnerNames[40] = {
    "Label9",  "Label4",  "Label6",  "Label12", "Label14", "Label16",  "Label18",  "Label20",  "Label22",  "Label24",
    "Label26", "Label28", "Label30", "Label32", "Label34", "Label36",  "Label38",  "Label40",  "Label42",  "Label44",
    "Label46", "Label48", "Label50", "Label52", "Label54", "Label56",  "Label58",  "Label60",  "Label62",  "Label64",
    "Label66", "Label68", "Label70", "Label144", "Label148", "Label163", "Label167", "Label171", "Label175", "Label179"};
constexpr const char *correctNames[40] = {
    "Label99", "Label100", "Label101", "Label102", "Label103", "Label98",  "Label97",  "Label96",  "Label95",  "Label94",
    "Label93", "Label92",  "Label91",  "Label90",  "Label89",  "Label88",  "Label87",  "Label86",  "Label85",  "Label84",
    "Label83", "Label82",  "Label81",  "Label80",  "Label79",  "Label78",  "Label77",  "Label76",  "Label75",  "Label74",
    "Label73", "Label72",  "Label71",  "Label142", "Label146", "Label161", "Label165", "Label169", "Label173", "Label177"};

constexpr unsigned int AnswerCellColour = 0x00C0E0FF;  // red 255, green 224, blue 192
constexpr unsigned int RuleColour = 0x0000FF00;        // green

vb::Label *label(QWidget *parent, const char *name, const QString &caption, int x, int y, int w, int h)
{
    auto *l = new vb::Label(parent, caption, x, y, w, h);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A label at the given place, centred, with or without a border.
vb::Label *centredCell(QWidget *parent, const char *name, const QString &caption, int x, int y, int w, int h,
                       bool border)
{
    vb::Label *l = label(parent, name, caption, x, y, w, h);
    l->setAlignment(Qt::AlignCenter);
    l->setBorder(border);
    return l;
}

// A horizontal rule two pixels high.
QWidget *rule(QWidget *parent, const char *name, int x1, int x2, int y)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    // The width is taken between the converted ends, so the right end lands exactly where vb::px
    // puts x2.
    w->setGeometry(vb::px(x1), vb::px(y), vb::px(x2) - vb::px(x1), 2);
    vb::setBackColor(w, RuleColour);
    return w;
}

} // namespace

// --- ReviewDisplay

ReviewDisplay::ReviewDisplay(QWidget *parent, int x, int y, int width, int height) : vb::PlainBox(parent)
{
    // Wraps at the widget width with no horizontal scroll bar, so long question text runs down the
    // pane.
    vb::place(this, x, y, width, height);
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setObjectName(QStringLiteral("Review"));
}

// Codes: 1 is right, 2 is centred, any other value is left; the code is kept so that setCaption
// can apply it again.
void ReviewDisplay::setAlignment(int alignment)
{
    m_alignment = alignment;
    applyAlignment();
}

void ReviewDisplay::setFontSize(double points)
{
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void ReviewDisplay::setFontName(const QString &name)
{
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

void ReviewDisplay::setCaption(const QString &caption)
{
    // New text brings default block formats, so the stored alignment is applied again and the view
    // is moved back to the first line.
    m_caption = caption;
    setPlainText(caption);
    applyAlignment();
    moveCursor(QTextCursor::Start);
}

// Selects the whole document and merges the alignment into every block.
void ReviewDisplay::applyAlignment()
{
    const Qt::Alignment a = m_alignment == 1 ? Qt::AlignRight : m_alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(a);
    c.mergeBlockFormat(f);
}

// --- Form3

Form3::Form3(AppContext &app) : Form(app)
{
    // The review area below the result makes the window taller than the sheet alone.
    design(QStringLiteral(" 评析"), 2040, 2325, 11520, 6960, Border::FixedSingle);

    Frame1 = new vb::Frame(this, QString(), 240, 0, 11175, 735);
    Label1 = label(Frame1, "Label1", QStringLiteral("本次测验评析章节："), 2520, 240, 2775, 375);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label1->setFont(vb::font(QStringLiteral("黑体"), 14.25));
    vb::setBackColor(Label1, 0x00FFFFFF);
    Label2 = label(Frame1, "Label2", QString(), 5280, 240, 2895, 375);
    Label2->setBorder(true);
    Label2->setFont(vb::font(QStringLiteral("楷体_GB2312"), 14.25, true));
    // One line that keeps the cell's size, centred between the borders (set
    // at the top, the framed label's indent would push it onto the bottom
    // border); the title is fitted to the cell when written.
    Label2->setWordWrap(false);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    {
        // Paints the title cell with the palette's base colour instead of the window colour.
        QPalette p = Label2->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Base));
        Label2->setPalette(p);
        Label2->setAutoFillBackground(true);
    }

    Frame3 = new vb::Frame(this, QString(), 240, 720, 11175, 4215);
    Label8 = label(Frame3, "Label8", QStringLiteral("题号"), 240, 360, 1095, 255);
    Label10 = label(Frame3, "Label10", QStringLiteral("你选择的答案"), 240, 600, 1095, 255);
    Label104 = label(Frame3, "Label104", QStringLiteral("本题正确答案"), 240, 840, 1095, 255);
    for (vb::Label *l : {Label8, Label10, Label104})
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // Question q's three cells share the column at left 1440 + 240(q-1): question 1 at 1440,
    // question 40 at 10800, with the number row at top 360, the answer row at 600 and the key row
    // at 840.
    for (int q = 1; q <= 40; ++q) {
        const int left = 1440 + 240 * (q - 1);
        vb::Label *number = centredCell(Frame3, numberNames[q - 1], QString::number(q), left, 360, 255, 255, false);
        vb::setBackColor(number, UngradedColour);
        number->setLink(true);
        number->setToolTip(QStringLiteral("单击查看第%1题的题目和正确答案").arg(q));
        // Each number cell captures its own q, so a click asks for that question's review.
        number->onClick = [this, q] { NumberCell_Click(q); };
        numberCell[q - 1] = number;
        learnerCell[q - 1] = centredCell(Frame3, learnerNames[q - 1], QString(), left, 600, 255, 255, true);
        correctCell[q - 1] = centredCell(Frame3, correctNames[q - 1], QString(), left, 840, 255, 255, true);
        vb::setBackColor(learnerCell[q - 1], AnswerCellColour);
        vb::setBackColor(correctCell[q - 1], AnswerCellColour);
    }

    Label105 = label(Frame3, "Label105",
                     QStringLiteral("说明：题号底纹为红色----表示做对的题；黄色----表示做错的题；粉色----表示未做的题"),
                     360, 1200, 7455, 255);
    vb::setBackColor(Label105, 0x00FFFF00);
    vb::setForeColor(Label105, 0x000000C0);
    Line1 = rule(Frame3, "Line1", 120, 11040, 1560);
    Line2 = rule(Frame3, "Line2", 120, 11040, 3000);

    Label150 = centredCell(Frame3, "Label150", QStringLiteral("测验结果"), 480, 2040, 855, 735, true);
    Label150->setFont(vb::font(QStringLiteral("楷体_GB2312"), 14.25));
    Label151 = centredCell(Frame3, "Label151", QStringLiteral("章节"), 2280, 1680, 2295, 255, false);
    Label152 = centredCell(Frame3, "Label152", QStringLiteral("正确率（%）"), 4680, 1680, 1095, 255, false);
    Label181 = centredCell(Frame3, "Label181", QStringLiteral("章节"), 6360, 1680, 2295, 255, false);
    Label182 = centredCell(Frame3, "Label182", QStringLiteral("正确率（%）"), 8760, 1680, 1095, 255, false);

    struct Slot {
        const char *name, *rate;
        int nameLeft, rateLeft, top;
    };
    // Two chapter rows in the left pair of columns, then two in the right pair; slot k shows
    // grade.chapterNames[k] and grade.rates[k].
    const Slot chapterSlots[4] = {{"Label153", "Label157", 2280, 4680, 1920},
                           {"Label154", "Label158", 2280, 4680, 2400},
                           {"Label155", "Label159", 6360, 8760, 1920},
                           {"Label156", "Label160", 6360, 8760, 2400}};
    for (int k = 0; k < 4; ++k) {
        const Slot &s = chapterSlots[k];
        chapterName[k] = centredCell(Frame3, s.name, QString(), s.nameLeft, s.top, 2295, 375, true);
        chapterRate[k] = centredCell(Frame3, s.rate, QString(), s.rateLeft, s.top, 1095, 375, true);
        chapterRate[k]->setFont(vb::font(QStringLiteral("楷体_GB2312"), 12, true));
        vb::setForeColor(chapterRate[k], 0x000000FF);
    }

    Label139 = centredCell(Frame3, "Label139", QStringLiteral("结论"), 480, 3480, 855, 375, true);
    Label139->setFont(vb::font(QStringLiteral("楷体_GB2312"), 14.25));
    Text1 = new vb::TextBox(Frame3, QString(), 2040, 3240, 7935, 855);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(vb::font(QStringLiteral("楷体_GB2312"), 14.25, true));
    Text1->setLocked(true);

    Review = new ReviewDisplay(this, 240, 5040, 10440, 1800);
    Review->setFont(vb::font(QStringLiteral("宋体"), 10));
    Review->setPlaceholderText(QStringLiteral("单击上面的题号，这里显示该题的题目和正确答案。"));

    Command5 = new vb::CommandButton(this, QStringLiteral("返回"), 10800, 5160, 615, 375);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setFont(vb::font(QStringLiteral("楷体_GB2312"), 10.5));
    Command5->setColoured(0x000080FF);
    Command5->onClick = [this] { Command5_Click(); };
}

// Reads the number cell's background back and packs it as 0x00BBGGRR, the layout setNumberColour
// takes; pure red gives 0x000000FF.
unsigned int Form3::numberColour(int q) const
{
    const QColor c = numberCell[q - 1]->palette().color(QPalette::Window);
    return unsigned(c.red()) | unsigned(c.green()) << 8 | unsigned(c.blue()) << 16;
}

void Form3::setNumberColour(int q, unsigned int bbggrr)
{
    vb::setBackColor(numberCell[q - 1], bbggrr);
}

// The three listed titles go back to Form4 and any other title to Form29, after this window hides.
void Form3::Command5_Click()
{
    app.forms.hide(*this);
    const QString title = Label2->caption();
    bool first = false;
    for (const char *item : {"计算机基础知识", "计算机系统", "Word 2010的使用"})
        first = first || title == QString::fromUtf8(item);
    if (first)
        app.forms.show<Form4>();
    else
        app.forms.show<Form29>();
}

// Font and alignment are reset before each review; when questionReview has nothing for this title
// and question, the pane names the item instead.
void Form3::NumberCell_Click(int q)
{
    Review->setAlignment(0);
    Review->setFontSize(10);
    Review->setFontName(QStringLiteral("宋体"));
    const std::optional<QString> text = questionReview(Label2->caption(), q);
    if (!text) {
        Review->setCaption(QStringLiteral("“%1”没有题目评析。").arg(Label2->caption()));
        return;
    }
    Review->setCaption(*text);
}

namespace {
// One of the six reviewed items (under either edition's name) or an entry of
// either quiz window's list.
bool namesAQuizItem(const QString &itemText)
{
    // Review names are compared after olderCurriculumName maps the title, so both editions' names
    // match; list entries must match as typed.
    if (reviewItemNames().contains(olderCurriculumName(itemText)))
        return true;
    for (const auto entries : {Form4::ListEntries, Form29::ListEntries}) {
        for (const char *entry : entries) {
            if (itemText == QString::fromUtf8(entry))
                return true;
        }
    }
    return false;
}
} // namespace

// Fills and shows Form3 from the answers given, or warns in a message box and leaves the quiz
// window shown when the item name is empty or unknown.
void showQuizAnalysis(Form &quizWindow, QuizSide side, const QString &itemText, const std::array<QString, 40> &answers)
{
    AppContext &app = quizWindow.app;
    if (itemText.isEmpty()) {
        static_cast<void>(quizWindow.ask({AppContext::appTitle(), QStringLiteral("你必须先选择测验评析项目！")}));
        return;
    }
    // The key is looked up by window side and older curriculum name; without a key, a name that no
    // quiz knows is refused.
    const QuizAnswerKey *key = findQuizAnswerKey(side, olderCurriculumName(itemText));
    if (!key && !namesAQuizItem(itemText)) {
        static_cast<void>(quizWindow.ask(
            {AppContext::appTitle(),
             QStringLiteral("“%1”不是本窗口可以评析的测验项目，请从列表中选择测验项目！").arg(quoteTyped(itemText))}));
        return;
    }

    app.forms.hide(quizWindow);
    Form3 &analysis = app.forms.show<Form3>();
    analysis.Label2->setCaption(itemText);
    analysis.Label2->fitCaptionWidth();  // the longest titles show whole
    analysis.Review->setCaption(QString());  // no review of an earlier quiz under this one
    // Answers are copied for all 40 questions even when the key is shorter, and every key cell is
    // cleared first.
    for (int q = 1; q <= 40; ++q) {
        analysis.learnerCell[q - 1]->setCaption(answers[q - 1]);
        analysis.correctCell[q - 1]->setCaption(QString());
    }
    if (!key) {
        // An item of the quizzes that this window does not grade: its answers
        // and, by a click on a number, its reviews; nothing graded.
        for (int k = 0; k < 4; ++k) {
            analysis.chapterName[k]->setCaption(QString());
            analysis.chapterRate[k]->setCaption(QString());
        }
        for (int q = 1; q <= 40; ++q)
            analysis.setNumberColour(q, UngradedColour);
        analysis.Text1->setText(QString());
        app.forms.unload(quizWindow);
        return;
    }

    const QuizGrade grade = gradeAnswers(*key, answers);
    for (int k = 0; k < 4; ++k) {
        analysis.chapterName[k]->setCaption(grade.chapterNames[k]);
        analysis.chapterRate[k]->setCaption(grade.rates[k]);
    }
    for (int q = 1; q <= 40; ++q) {
        // Only the first key->count questions get a key letter and a mark colour; with a
        // 20-question key, questions 21 to 40 keep the ungraded colour and an empty key cell.
        if (q <= key->count) {
            analysis.correctCell[q - 1]->setCaption(QString(QLatin1Char(key->letters[q - 1])));
            analysis.setNumberColour(q, markColour(grade.marks[q - 1]));
        } else {
            // Nothing of an earlier grading may look graded.
            analysis.setNumberColour(q, UngradedColour);
        }
    }
    analysis.Text1->setText(grade.verdict);
    // The quiz window is unloaded only after the analysis has been filled.
    app.forms.unload(quizWindow);
}
