/*
 * Builds the answer-progress window in twips: a drawn picture under a bare container frame, three
 * bracketed counts, five section heading bars, 25 numbered circle cells and a bottom strip with
 * the unanswered count and two buttons. markAnswered puts the mark on a cell, and writeCounts
 * counts the marked cells back, stores the results in the app context and writes them into three
 * labels. showEvent recounts before the window appears, and markAnswered recounts only while the
 * window is visible, so the counts on screen follow the cells. Command1 ends a running examination
 * and swaps to the grading window; Command2 only hides.
 */
#include "exam/form15_answer_progress.h"

#include "common/app_context.h"
#include "exam/answered_mark.h"
#include "exam/exam_state.h"
#include "exam/form1_grading.h"
#include "exam/form20_toolbar.h"
#include "runtime/units.h"

namespace {
// Colours are 0x00BBGGRR values, the order bareFrame's parameter is named after: LightBlue
// 0x00FF8080 is blue 255, green and red 128.
constexpr unsigned int LightGrey = 0x00E0E0E0;
constexpr unsigned int White = 0x00FFFFFF;
constexpr unsigned int DarkRed = 0x000000C0;
constexpr unsigned int LightBlue = 0x00FF8080;

// A frame that is only a container: no caption, no border of its own; with a
// back colour it is filled, without one the picture below shows through.
vb::Frame *bareFrame(QWidget *parent, const QString &name, int x, int y, int width, int height, int bbggrr = -1)
{
    auto *frame = new vb::Frame(parent, QString(), x, y, width, height);
    frame->setObjectName(name);
    // A negative bbggrr, such as the default -1, leaves the fill empty, so the style sheet only
    // takes away the border and the picture behind shows through.
    const QString fill =
        bbggrr < 0 ? QString() : QStringLiteral(" background-color: %1;").arg(vb::color(unsigned(bbggrr)).name());
    // The selector names the frame's object name, so the rule matches only this frame and not the
    // frames nested in it, which carry other names.
    frame->setStyleSheet(
        QStringLiteral("QGroupBox#%1 { border: none; margin: 0px; padding: 0px;%2 }").arg(name, fill));
    if (bbggrr >= 0)
        vb::setBackColor(frame, unsigned(bbggrr));
    return frame;
}

// Every bracket label sits at top 360 with height 255 on the light grey back; only the count
// between a pair of brackets is centred.
vb::Label *bracketLabel(QWidget *parent, const QString &caption, int x, int width, bool centred)
{
    auto *label = new vb::Label(parent, caption, x, 360, width, 255);
    label->setWordWrap(false);
    vb::setBackColor(label, LightGrey);
    if (centred)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}
} // namespace

Form15::Form15(AppContext &app) : Form(app)
{
    design(QStringLiteral("作答进度"), 2040, 1335, 12060, 9990, Border::FixedSingle);

    Frame1 = bareFrame(this, QStringLiteral("Frame1"), 0, -240, 12015, 8775);
    Image1 = new vb::Picture(Frame1, QStringLiteral(":/exam/progress.svg"), 0, 240, 12045, 8790);

    // Three groups: total, answered and unanswered. Label18 keeps its 25, the same as Cells, while
    // writeCounts overwrites Label21 and Label24.
    Label17 = bracketLabel(Frame1, QStringLiteral("["), 1080, 135, false);
    Label18 = bracketLabel(Frame1, QStringLiteral("25"), 1200, 255, true);
    Label19 = bracketLabel(Frame1, QStringLiteral("]"), 1440, 135, false);
    Label20 = bracketLabel(Frame1, QStringLiteral("["), 2880, 135, false);
    Label21 = bracketLabel(Frame1, QStringLiteral("25"), 3000, 255, true);
    Label22 = bracketLabel(Frame1, QStringLiteral("]"), 3240, 135, false);
    Label23 = bracketLabel(Frame1, QStringLiteral("["), 4800, 135, false);
    Label24 = bracketLabel(Frame1, QStringLiteral("25"), 4920, 375, true);
    Label25 = bracketLabel(Frame1, QStringLiteral("]"), 5280, 135, false);

    // The five operation sections: grey heading bar, icon and name.
    const int headTops[] = {2040, 3360, 4680, 6000, 7320};
    const char *names[] = {"基本操作", "字处理", "电子表格", "演示文稿", "上网"};
    const char *icons[] = {"basic", "word", "sheet", "slides", "web"};
    const QSize iconSizes[] = {{420, 360}, {525, 480}, {525, 420}, {510, 360}, {480, 405}};
    std::array<vb::Label *, 5> bars{}, headings{};
    std::array<vb::Picture *, 5> pictures{};
    // Each bar spans the full width with height 735; its icon sits 120 below the bar's top and its
    // name 240 below. The cell frame of each section starts 600 below its bar, e.g. 2040 + 600 =
    // 2640.
    for (int i = 0; i < 5; ++i) {
        bars[i] = new vb::Label(Frame1, QString(), 0, headTops[i], 12015, 735);
        vb::setBackColor(bars[i], LightGrey);
        pictures[i] = new vb::Picture(Frame1, QStringLiteral(":/exam/progress_%1.svg").arg(QLatin1String(icons[i])), 240,
                                      headTops[i] + 120, iconSizes[i].width(), iconSizes[i].height());
        headings[i] = new vb::Label(Frame1, QString::fromUtf8(names[i]), 840, headTops[i] + 240, 735, 255);
        headings[i]->setWordWrap(false);
        vb::setBackColor(headings[i], LightGrey);
    }
    // The arrays are locals, so only these named members keep the pointers once the constructor
    // returns.
    Label7 = bars[0], Label9 = bars[1], Label11 = bars[2], Label13 = bars[3], Label15 = bars[4];
    Image2 = pictures[0], Image3 = pictures[1], Image4 = pictures[2], Image5 = pictures[3], Image6 = pictures[4];
    Label8 = headings[0], Label10 = headings[1], Label12 = headings[2], Label14 = headings[3], Label16 = headings[4];

    // The cells: a circle with the number label over it.
    const QFont cellFont = vb::font(QStringLiteral("宋体"), 10.5);
    // The circle and the number label of item k go to index k of Shape2 and Label3, the indices
    // that markAnswered and isAnswered use.
    auto cell = [&](QWidget *frame, int k, int circleX, int labelX) {
        Shape2[k] = new vb::Circle(frame, circleX, 240, 405, 405);
        Label3[k] = new vb::Label(frame, QString::number(k), labelX, 360, 195, 195);
        Label3[k]->setWordWrap(false);
        Label3[k]->setFont(cellFont);
    };
    Frame2 = bareFrame(Frame1, QStringLiteral("Frame2"), 0, 1320, 12015, 735);
    // Cells 1 to 20 step 480 across Frame2: cell 20's circle starts at 120 + 480 × 19 = 9240 and
    // its label 120 further right.
    for (int k = 1; k <= 20; ++k)
        cell(Frame2, k, 120 + 480 * (k - 1), 240 + 480 * (k - 1));
    const int cellTops[] = {2640, 3960, 5280, 6600, 7920};
    const char *cellFrames[] = {"Frame3", "Frame4", "Frame5", "Frame8", "Frame10"};
    std::array<vb::Frame *, 5> frames{};
    for (int i = 0; i < 5; ++i) {
        frames[i] = bareFrame(Frame1, QString::fromLatin1(cellFrames[i]), 0, cellTops[i], 12015, 735);
        // Items 21 to 25 each get a single cell at the left of their own section frame.
        cell(frames[i], 21 + i, 240, 360);
    }
    Frame3 = frames[0], Frame4 = frames[1], Frame5 = frames[2], Frame8 = frames[3], Frame10 = frames[4];
    auto separator = [](QWidget *frame, const QString &name) {
        return bareFrame(frame, name, 0, 720, 11895, 15, 0x00A0A0A0);
    };
    Frame6 = separator(Frame5, QStringLiteral("Frame6"));
    Frame9 = separator(Frame8, QStringLiteral("Frame9"));
    Frame11 = separator(Frame10, QStringLiteral("Frame11"));

    // The bottom strip.
    Frame7 = bareFrame(this, QStringLiteral("Frame7"), 0, 8400, 12015, 1575, White);
    const QFont strongFont = vb::font(QStringLiteral("宋体"), 10.5, true);
    auto strong = [&](const QString &caption, int x, int width) {
        auto *label = new vb::Label(Frame7, caption, x, 360, width, 255);
        label->setWordWrap(false);
        label->setFont(strongFont);
        vb::setBackColor(label, White);
        vb::setForeColor(label, DarkRed);
        return label;
    };
    // The strip reads "有 n 试题未作答，确认交卷？"; writeCounts sets n in Label5.
    Label4 = strong(QStringLiteral("有"), 4440, 255);
    Label5 = strong(QStringLiteral("23"), 4800, 375);
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label6 = strong(QStringLiteral("试题未作答，确认交卷？"), 5280, 2655);
    Command1 = new vb::CommandButton(Frame7, QStringLiteral("确定"), 4560, 840, 1215, 375);
    Command1->setColoured(LightBlue);
    Command1->onClick = [this] { Command1_Click(); };
    Command2 = new vb::CommandButton(Frame7, QStringLiteral("取消"), 5880, 840, 1095, 375);
    Command2->setColoured(LightBlue);
    Command2->onClick = [this] { Command2_Click(); };
}

// Numbers outside 1 to Cells are ignored, so index 0 and anything past the arrays are never
// touched.
void Form15::markAnswered(int k)
{
    if (k < 1 || k > Cells)
        return;
    // The mark is kept on the label and circle themselves; isAnswered reads it back from the
    // label, so there is no separate answered array to keep in step.
    putAnsweredMark(Label3[k], Shape2[k]);
    // An answer given while the window is in view counts at once.
    if (isVisible())
        writeCounts();
}

bool Form15::isAnswered(int k) const
{
    // The range test comes first, so the array is never read out of bounds.
    return k >= 1 && k <= Cells && hasAnsweredMark(Label3[k]);
}

// Submits: the grading window opens, this window and the toolbar go.
void Form15::Command1_Click()
{
    // The grading window is shown before this window and the toolbar are unloaded.
    Forms &forms = app.forms;
    // The submission ends the examination (a training run has nothing to submit).
    if (examinationRunning(app))
        endExamination(app);
    forms.show<Form1>();
    forms.hide(*this);
    forms.unload(*this);
    forms.unload<Form20>();
}

// Back to the examination.
void Form15::Command2_Click()
{
    // Hiding keeps the window loaded, so its cell marks stay for the next time it is shown.
    app.forms.hide(*this);
}

// For 23 the result is " 23"; a negative number keeps its minus in the sign's place, e.g. "-1".
QString countText(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

void Form15::writeCounts()
{
    // Counting starts from zero each time, so repeated calls do not add up.
    app.AnsweredCount = 0;
    for (int k = 1; k <= Cells; ++k) {
        if (isAnswered(k))
            ++app.AnsweredCount;
    }
    // The unanswered count is the rest of Cells: 2 answered gives 23.
    app.UnansweredCount = Cells - app.AnsweredCount;
    Label21->setCaption(countText(app.AnsweredCount));
    Label24->setCaption(countText(app.UnansweredCount));
    Label5->setCaption(countText(app.UnansweredCount));
}

void Form15::showEvent(QShowEvent *event)
{
    // The counts are written before the base handler runs, so the window appears with current
    // numbers.
    writeCounts();
    Form::showEvent(event);
}

