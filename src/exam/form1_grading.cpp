#include "exam/form1_grading.h"

#include "common/app_context.h"
#include "common/paper_label.h"
#include "exam/exam_state.h"
#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form15_answer_progress.h"
#include "exam/form16_operation_sections.h"
#include "exam/form20_toolbar.h"
#include "exam/form21_mode_chooser.h"
#include "papers/paper_loader.h"
#include "runtime/block_edit_menu.h"
#include "runtime/units.h"

#include <QTextOption>

#include <algorithm>

namespace {
constexpr unsigned int White = 0x00FFFFFF;
constexpr unsigned int LightBlue = 0x00FF8080;  // red 128, green 128, blue 255

// Places of the cells of rows 1 to 23: number top, then top, width and height
// of the score, key and answer cells.
struct RowPlace {
    int numberTop;
    int scoreTop, scoreWidth, scoreHeight;
    int keyTop, keyHeight;
    int answerTop;
};
constexpr RowPlace Places[Form1::CellRows + 1] = {
    {},
    {840, 840, 495, 210, 840, 255, 840},
    {1080, 1200, 495, 210, 1200, 180, 1200},
    {1440, 1560, 495, 210, 1560, 180, 1560},
    {1800, 1920, 495, 210, 1920, 180, 1920},
    {2160, 2205, 495, 210, 2280, 180, 2280},
    {2520, 2565, 495, 210, 2640, 180, 2520},
    {2880, 2880, 615, 225, 2880, 180, 2880},
    {3240, 3240, 615, 225, 3240, 180, 3240},
    {3600, 3600, 615, 180, 3600, 180, 3600},
    {3960, 3960, 615, 180, 3960, 180, 3960},
    {4320, 4320, 615, 180, 4320, 180, 4320},
    {4560, 4680, 615, 180, 4680, 180, 4680},
    {4920, 5040, 615, 180, 5040, 180, 5040},
    {5280, 5400, 615, 180, 5400, 180, 5280},
    {5640, 5640, 615, 180, 5640, 180, 5640},
    {6000, 6000, 615, 180, 6000, 180, 6000},
    {6360, 6360, 615, 180, 6360, 180, 6360},
    {6720, 6720, 615, 180, 6720, 180, 6720},
    {7080, 7080, 615, 180, 7080, 180, 7080},
    {7320, 7440, 615, 180, 7440, 180, 7440},
    {7680, 7800, 615, 180, 7680, 180, 7800},
    {8040, 8160, 615, 180, 8040, 180, 8160},
    {8400, 8520, 615, 180, 8400, 180, 8400},
};

constexpr unsigned int Grid = 0x00D3B69F;  // the lines of the drawn table

// Rows 1 to 23: the extent of a row's cells in pixels, its number's digits
// counted from the upper middle of their label. The drawing puts each line
// halfway through the gap between two rows (assets/exam/sources).
std::pair<double, double> rowExtent(int k)
{
    const RowPlace &p = Places[k];
    const double top = std::min({p.numberTop / 15.0 + 3, p.scoreTop / 15.0, p.keyTop / 15.0, p.answerTop / 15.0});
    const double bottom = std::max({p.numberTop / 15.0 + 14, (p.scoreTop + p.scoreHeight) / 15.0,
                                    (p.keyTop + p.keyHeight) / 15.0, (p.answerTop + 180) / 15.0});
    return {top, bottom};
}

int lineBelowRow(int k)
{
    if (k == 0)
        return 55;  // the header's bottom line
    if (k >= Form1::CellRows)
        return 584;
    return int((rowExtent(k).second + rowExtent(k + 1).first) / 2);
}

// A borderless result cell: shows what the rows write, centred, takes no typing.
vb::TextBox *resultCell(QWidget *parent, int x, int y, int w, int h)
{
    auto *cell = new vb::TextBox(parent, QString(), x, y, w, h);
    QTextOption centred = cell->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    cell->document()->setDefaultTextOption(centred);
    cell->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cell->setFrameStyle(QFrame::NoFrame);
    cell->setLineWrapMode(QPlainTextEdit::NoWrap);
    cell->document()->setDocumentMargin(0);
    cell->setLocked(true);
    cell->setFocusPolicy(Qt::NoFocus);
    return cell;
}
} // namespace

Form1::Form1(AppContext &app) : Form(app)
{
    design(QStringLiteral("试题评判与分析"), 645, 525, 13695, 10230, Border::FixedSingle);
    setFont(vb::font(QStringLiteral("宋体"), 9, true));
    popmenu = vb::makeBlockEditPopup(this);

    Frame2 = new QWidget(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(vb::rect(0, 0, 13695, 10215));
    Frame2->setFont(font());

    Image1 = new vb::Picture(Frame2, QStringLiteral(":/exam/grading.svg"), 0, 0, 13650, 9450);
    Label1 = new vb::Label(Frame2, QString(), 120, 8760, 13455, 855);
    vb::setBackColor(Label1, White);
    Shape[1] = new vb::Shape(Frame2, 0, 8760, 5775, 855);
    Shape[2] = new vb::Shape(Frame2, 0, 8760, 5775, 375);
    for (int i = 0; i < 5; ++i)
        Shape[3 + i] = new vb::Shape(Frame2, 960 * (i + 1), 8760, 975, 375);
    for (int i = 0; i < 6; ++i)
        Shape[8 + i] = new vb::Shape(Frame2, 960 * i, 9120, 975, 495);
    // Rows 24 and 25 in the drawn table's own lines.
    for (std::size_t i = 1; i < Shape.size(); ++i)
        vb::setForeColor(Shape[i], Grid);

    const int patchTops[] = {1800, 2160, 2520, 4560, 4920, 5280, 7320, 7680, 8040, 8400};
    for (int i = 0; i < 16; ++i) {
        const bool scoreColumn = i < 10;
        Label2[i] = new vb::Label(Frame2, QString(), scoreColumn ? 2160 : 4080, patchTops[scoreColumn ? i : i - 10], 495, 255);
        vb::setBackColor(Label2[i], White);
        vb::setForeColor(Label2[i], 0x00000000);
        Label2[i]->setAutoFillBackground(false);  // white on white: it would only hide the drawn lines
    }

    for (int k = 1; k <= Rows; ++k) {
        const auto [top, bottom] = rowBand(k);
        NumberCell[k] = new vb::ClickArea(Frame2, QString::number(k), 0, top * 15, 64 * 15, (bottom - top) * 15);
        NumberCell[k]->setToolTip(QString());
        NumberCell[k]->onClick = [this, k] { Label3_Click(k); };
    }

    const QFont number = vb::font(QStringLiteral("宋体"), 10.5);
    const int numberTops24 = 8880, numberTops25 = 9240;
    for (int k = 1; k <= Rows; ++k) {
        const int top = k <= CellRows ? Places[k].numberTop : k == 24 ? numberTops24 : numberTops25;
        Label3[k] = new vb::Label(Frame2, QString::number(k), 120, top, 855, 255);
        Label3[k]->setFont(number);
        Label3[k]->setWordWrap(false);
        Label3[k]->setAlignment(Qt::AlignCenter);
        Label3[k]->onClick = [this, k] { Label3_Click(k); };
        // The mouse (and its hand cursor) goes to the drawn cell below: some
        // numbers reach a little into the neighbouring row's cell.
        Label3[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    vb::setBackColor(Label3[1], LightBlue);

    for (int k = 1; k <= CellRows; ++k) {
        const RowPlace &p = Places[k];
        Text3[k] = resultCell(Frame2, 2160, p.scoreTop, p.scoreWidth, p.scoreHeight);
        Text4[k] = resultCell(Frame2, 4080, p.keyTop, 495, p.keyHeight);
        Text5[k] = resultCell(Frame2, 5040, p.answerTop, 495, 180);
        Text3[k]->setAccessibleName(QStringLiteral("第%1题得分").arg(k));
        Text4[k]->setAccessibleName(QStringLiteral("第%1题标准答案").arg(k));
        Text5[k]->setAccessibleName(QStringLiteral("第%1题考生答案").arg(k));
    }

    auto fixed = [&](const char *caption, int left, int top, int width, bool centred) {
        auto *l = new vb::Label(Frame2, QString::fromUtf8(caption), left, top, width, 255);
        l->setWordWrap(false);
        vb::setBackColor(l, White);
        l->setAutoFillBackground(false);  // white on white: it would only hide the drawn lines
        if (centred)
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return l;
    };
    Label4 = fixed("10", 1320, 7680, 255, false);
    Label6 = fixed("25", 1320, 8040, 255, false);
    Label8 = fixed("20", 1320, 8400, 255, false);
    Label10 = fixed("15", 1320, 8880, 255, false);
    Label12 = fixed("10", 1320, 9240, 255, false);
    Label5 = fixed("基本操作", 3000, 7680, 855, true);
    Label7 = fixed("字处理", 3000, 8040, 855, true);
    Label9 = fixed("电子表格", 3000, 8400, 855, true);
    Label11 = fixed("演示文稿", 3000, 8880, 855, true);
    Label13 = fixed("上网", 3120, 9240, 615, true);

    const QString blanks = QString(9, QLatin1Char(' ')) + QStringLiteral("\r\n");
    Text1 = new vb::TextBox(Frame2, blanks, 5880, 0, 7695, 4215);
    Text2 = new vb::TextBox(Frame2, blanks, 5880, 4200, 7695, 5415);
    for (vb::TextBox *box : {Text1, Text2}) {
        box->setLocked(true);
        box->setFont(vb::font(QStringLiteral("宋体"), 14.25));
        vb::applyBlockEditMenu(box, popmenu);
    }

    Label14 = new vb::Label(Frame2, QStringLiteral("说明：操作题答案文件在下载的软件安装压缩包中，考生可自己打开参考对照！"),
                            240, 9840, 6735, 255);
    Label14->setWordWrap(false);
    vb::setForeColor(Label14, 0x000000FF);

    Command1 = new vb::CommandButton(Frame2, QStringLiteral("退出"), 12240, 9720, 1095, 375);
    Command1->onClick = [this] { Command1_Click(); };
}

void Form1::load()
{
    Forms &forms = app.forms;
    const int paper = paperNumber(forms.get<Form10>().Combo1->text());
    runChoiceLoaderOf(forms, paper);
    for (int k = 1; k <= 20; ++k)
        Text4[k]->setText(app.items.ItemAnswer[k]);
    vb::setBackColor(Label3[1], LightBlue);
    showItem(1);
}

std::pair<int, int> Form1::rowBand(int k)
{
    if (k == 24)
        return {584, 609};
    if (k == 25)
        return {609, 641};
    return {lineBelowRow(k - 1) + 1, lineBelowRow(k)};
}

void Form1::markRow(int k)
{
    // Only the chosen number shows its back: a white one would hide the drawn lines.
    for (int i = 1; i <= Rows; ++i) {
        vb::setBackColor(Label3[i], i == k ? LightBlue : White);
        Label3[i]->setAutoFillBackground(i == k);
    }
}

QString Form1::questionText(int k) const
{
    const PaperItems &items = app.items;
    if (k > 20)
        return items.ItemStem[k];
    const QString crlf = QStringLiteral("\r\n");
    return items.ItemStem[k] + crlf + items.ItemOptionA[k] + crlf + items.ItemOptionB[k] + crlf + items.ItemOptionC[k]
           + crlf + items.ItemOptionD[k];
}

QString Form1::answerText(int k) const
{
    return k > 20 ? app.items.ItemAnswer[k] : reviewText(app, k);
}

void Form1::showItem(int k)
{
    Text1->setText(questionText(k));
    Text2->setText(answerText(k));
}

void Form1::Label3_Click(int k)
{
    markRow(k);
    showItem(k);
}

void Form1::Command1_Click()
{
    Forms &forms = app.forms;
    app.CurrentQuestionNo = 0;
    forms.hide(*this);
    forms.unload(*this);
    forms.unload<Form15>();
    forms.unload<Form16>();
    forms.unload<Form20>();
    forms.unload<Form21>();
    unloadPaperLoaders(forms);
    // The multiple-choice window goes too, so that the next examination starts
    // with a clean answer card.
    forms.unload<Form11>();
    forms.show<Form21>();
}
