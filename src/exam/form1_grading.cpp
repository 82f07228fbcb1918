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

#include <QImage>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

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

// The horizontal lines of the drawn table, in pixel rows of the picture: the
// header's bottom line, then the line under each of rows 1 to 23; the last
// is the top of rows 24 and 25, which the window draws itself on its white
// band, with the line between them and the bottom line. The drawing's
// script (assets/exam/sources) chooses them around the cells.
constexpr int RowLines[Form1::CellRows + 1] = {55,  73,  96,  120, 145, 167, 188, 210, 233, 256, 281, 304,
                                               329, 351, 372, 394, 417, 440, 464, 489, 511, 533, 557, 584};
constexpr int Rows24Lines[] = {584, 608, 640};
// The pixel columns of the table's vertical lines.
constexpr int ColumnLines[] = {0, 64, 128, 192, 256, 320, 384};

// The drawn cell of row k (1 to 25) in column c (0 to 5), without its lines.
QRect drawnCell(int k, int c)
{
    const auto [top, lineBelow] = Form1::rowBand(k);
    return QRect(QPoint(ColumnLines[c] + 1, top), QPoint(ColumnLines[c + 1] - 1, lineBelow - 1));
}

// The rows of a one-line text's ink as this machine sets it: the first, from
// the top of the line, and how many.
std::pair<int, int> inkRows(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QImage set(metrics.horizontalAdvance(text) + 4, metrics.height(), QImage::Format_RGB32);
    set.fill(Qt::white);
    {
        QPainter painter(&set);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(2, metrics.ascent()), text);
    }
    int first = -1, last = -1;
    for (int y = 0; y < set.height(); ++y) {
        for (int x = 0; x < set.width(); ++x) {
            if (qGray(set.pixel(x, y)) < 128) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? std::pair{0, metrics.height()} : std::pair{first, last - first + 1};
}

// Where a one-line text set in `box` must go so that its ink stands in the
// middle of `cell`, as far as the box allows, with a blank pixel to the
// lines: the margins of the text's area within the box (the bottom one
// unused: the text is set at the top). `sample` holds the characters the
// control shows.
QMargins centredIn(const QRect &box, const QRect &cell, const QFont &font, const QString &sample)
{
    const auto [inkFromTextTop, inkHeight] = inkRows(font, sample);
    const double wanted = cell.top() + (cell.height() - 1) / 2.0 - (inkHeight - 1) / 2.0;
    const int lowest = std::max(box.top(), cell.top() + 1);
    const int highest = std::min(box.bottom(), cell.bottom() - 1) - (inkHeight - 1);
    const int inkTop = std::clamp(int(std::floor(wanted + 0.5)), lowest, std::max(lowest, highest));
    // Across: the widest area of the box centred on the cell.
    const double middle = (cell.left() + cell.right() + 1) / 2.0;
    const double half = std::min(middle - box.left(), box.right() + 1 - middle);
    const int left = int(std::ceil(middle - half)) - box.left();
    const int right = box.right() + 1 - int(std::floor(middle + half));
    return QMargins(left, inkTop - box.top() - inkFromTextTop, right, 0);
}

// A borderless result cell: shows what the rows write, centred in its drawn
// cell, takes no typing.
class ResultCell : public vb::TextBox {
public:
    ResultCell(QWidget *parent, int x, int y, int w, int h) : vb::TextBox(parent, QString(), x, y, w, h)
    {
        QTextOption centred = document()->defaultTextOption();
        centred.setAlignment(Qt::AlignHCenter);
        document()->setDefaultTextOption(centred);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFrameStyle(QFrame::NoFrame);
        setLineWrapMode(QPlainTextEdit::NoWrap);
        document()->setDocumentMargin(0);
        setLocked(true);
        setFocusPolicy(Qt::NoFocus);
    }
    void centreIn(const QRect &cell, const QString &sample)
    {
        setViewportMargins(centredIn(geometry(), cell, font(), sample));
    }
};

const QString Digits = QStringLiteral("0123456789");
const QString Letters = QStringLiteral("ABCD");

// A label's text set in the middle of its drawn cell.
void centreLabel(vb::Label *label, const QRect &cell, const QString &sample)
{
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setContentsMargins(centredIn(label->geometry(), cell, label->font(), sample));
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
    // The picture ends above the grid of rows 24 and 25, and the white band
    // starts right of its left line: the corner between them is white too.
    auto *corner = new QWidget(Frame2);
    corner->setGeometry(QRect(QPoint(0, Image1->geometry().bottom() + 1), QPoint(vb::px(120) - 1, Rows24Lines[2])));
    QPalette white = corner->palette();
    white.setColor(QPalette::Window, Qt::white);
    corner->setPalette(white);
    corner->setAutoFillBackground(true);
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
        // The number stands in the middle of its drawn cell, and its back
        // (the light blue of a chosen row) stays inside the cell's lines.
        const QRect cell = drawnCell(k, 0);
        centreLabel(Label3[k], cell, Digits);
        Label3[k]->setMask(QRegion(cell.translated(-Label3[k]->pos()).intersected(Label3[k]->rect())));
    }
    vb::setBackColor(Label3[1], LightBlue);

    for (int k = 1; k <= CellRows; ++k) {
        const RowPlace &p = Places[k];
        auto *score = new ResultCell(Frame2, 2160, p.scoreTop, p.scoreWidth, p.scoreHeight);
        auto *key = new ResultCell(Frame2, 4080, p.keyTop, 495, p.keyHeight);
        auto *answer = new ResultCell(Frame2, 5040, p.answerTop, 495, 180);
        score->centreIn(drawnCell(k, 2), Digits);
        key->centreIn(drawnCell(k, 4), Letters);
        answer->centreIn(drawnCell(k, 5), Letters);
        Text3[k] = score;
        Text4[k] = key;
        Text5[k] = answer;
        Text3[k]->setAccessibleName(QStringLiteral("第%1题得分").arg(k));
        Text4[k]->setAccessibleName(QStringLiteral("第%1题标准答案").arg(k));
        Text5[k]->setAccessibleName(QStringLiteral("第%1题考生答案").arg(k));
    }

    // Points and names of rows 21 to 25, each in the middle of its drawn cell.
    auto fixed = [&](const char *caption, int row, int left, int width, int column) {
        const int top = row == 24 ? 8880 : row == 25 ? 9240 : Places[row].numberTop;
        auto *l = new vb::Label(Frame2, QString::fromUtf8(caption), left, top, width, 255);
        l->setWordWrap(false);
        vb::setBackColor(l, White);
        l->setAutoFillBackground(false);  // white on white: it would only hide the drawn lines
        centreLabel(l, drawnCell(row, column), column == 1 ? Digits : l->caption());
        return l;
    };
    Label4 = fixed("10", 21, 1320, 255, 1);
    Label6 = fixed("25", 22, 1320, 255, 1);
    Label8 = fixed("20", 23, 1320, 255, 1);
    Label10 = fixed("15", 24, 1320, 255, 1);
    Label12 = fixed("10", 25, 1320, 255, 1);
    Label5 = fixed("基本操作", 21, 3000, 855, 3);
    Label7 = fixed("字处理", 22, 3000, 855, 3);
    Label9 = fixed("电子表格", 23, 3000, 855, 3);
    Label11 = fixed("演示文稿", 24, 3000, 855, 3);
    Label13 = fixed("上网", 25, 3120, 615, 3);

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
    if (k > CellRows)
        return {Rows24Lines[k - CellRows - 1] + 1, Rows24Lines[k - CellRows]};
    return {RowLines[k - 1] + 1, RowLines[k]};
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
