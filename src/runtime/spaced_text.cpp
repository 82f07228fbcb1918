/*
 * Keeps wrapped lines a fixed pitch apart. linePitch measures a font once and caches the result by
 * its key. SpacedLabel lays its caption out afresh with that pitch each time it paints, measures
 * its height or finds a line. Text boxes get a document layout that moves each block's lines to
 * the pitch whenever the box measures the block. All of them share the one cache, which lasts as
 * long as the program.
 */
#include "runtime/spaced_text.h"

#include <QHash>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace vb {

LinePitch linePitch(const QFont &font)
{
    static QHash<QString, LinePitch> known;
    // Fonts that differ in any property the key covers (size, weight) are measured apart.
    const QString key = font.key();
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    const QFontMetrics metrics(font);
    // The glyphs of the texts shown that reach farthest from the baseline:
    // full-width quotation marks, brackets and stops, and Latin descenders.
    const QRect ink = metrics.tightBoundingRect(QStringLiteral("“”‘’（）【】《》，。；：gjpqy"));
    // Example: ascent 12, descent 3, ink from -14 to 3 gives above 14, below 4, so pitch 19 and
    // baseline 15.
    const int above = std::max(metrics.ascent(), -ink.top());
    const int below = std::max(metrics.descent(), ink.bottom() + 1);
    const LinePitch pitch{1 + above + below, 1 + above};
    known.insert(key, pitch);
    return pitch;
}

// --- SpacedLabel

SpacedLabel::SpacedLabel(QWidget *parent, const QString &caption, int x, int y, int width, int height)
    : Label(parent, caption, x, y, width, height)
{
    // Once more now that the label measures its own lines.
    setText(caption);
}

QRect SpacedLabel::textArea() const
{
    // The margin is taken from every side of the contents rectangle before any indent.
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // As any label with a frame does: half an "x" of indent when none is set.
    int inset = indent();
    // A negative indent means none is set, and only a framed label gets one.
    if (inset < 0 && frameWidth() > 0)
        inset = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (inset > 0) {
        // Turns leading/trailing alignment into left/right for the layout direction, so the indent
        // lands on the side the text starts from.
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + inset);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - inset);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + inset);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - inset);
    }
    return area;
}

int SpacedLabel::layOut(QTextLayout &layout, int width) const
{
    QString text = caption();
    // QTextLayout starts a new line at a line separator but not at a plain newline, so the
    // caption's newlines become separators.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(font());
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask);
    // Without word wrap a line ends only at a separator, however wide the text.
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const LinePitch pitch = linePitch(font());
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A text area narrower than nothing is laid out at zero width rather than a negative one.
        line.setLineWidth(std::max(width, 0));
        // Each line's top goes a whole pitch below the last; lifting it by its ascent puts its
        // baseline pitch.baseline below that top, e.g. 0 + 15 − 12 = 3 for the first line.
        line.setPosition(QPointF(0, lines * pitch.pitch + pitch.baseline - line.ascent()));
        ++lines;
    }
    layout.endLayout();
    // A clear row below the last line too.
    return lines == 0 ? 0 : lines * pitch.pitch + 1;
}

int SpacedLabel::firstLineTop(int textHeight) const
{
    const QRect area = textArea();
    // Odd space goes below when centred; a text taller than the area gives a negative top, so its
    // overflow spreads both ways or, at the bottom, all goes above.
    if (alignment() & Qt::AlignVCenter)
        return (area.height() - textHeight) / 2;
    if (alignment() & Qt::AlignBottom)
        return area.height() - textHeight;
    return 0;
}

int SpacedLabel::heightForWidth(int width) const
{
    const QRect area = textArea();
    QTextLayout layout;
    // The layout gets the given width less what the frame, margin and indent take across, and the
    // height adds back what they take down.
    return layOut(layout, width - (this->width() - area.width())) + (height() - area.height());
}

QRect SpacedLabel::lineRect(int position) const
{
    const QRect area = textArea();
    QTextLayout layout;
    const int height = layOut(layout, area.width());
    // Out-of-range positions are clamped to the caption, so they find its first or last line; an
    // empty caption has no line and gives an empty rectangle.
    const QTextLine line = layout.lineForTextPosition(std::clamp(position, 0, int(layout.text().size())));
    if (!line.isValid())
        return {};
    const int pitch = linePitch(font()).pitch;
    return {area.left(), area.top() + firstLineTop(height) + line.lineNumber() * pitch, area.width(), pitch};
}

void SpacedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = textArea();
    QTextLayout layout;
    const int height = layOut(layout, area.width());
    // A disabled label draws with the disabled colour group of its foreground role.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), area.top() + firstLineTop(height)));
}

// --- text boxes

namespace {
// The plain text layout of a text box, its lines moved a pitch apart. A box
// places and scrolls its blocks by their bounding rectangles, so the lines
// are set apart there, each time a block is measured.
class SpacedPlainTextLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QRectF blockBoundingRect(const QTextBlock &block) const override
    {
        // Only the height of the base rectangle is replaced; its position and width stay.
        QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);
        QTextLayout *layout = block.layout();
        // Hidden blocks and blocks not yet laid out keep the base measure.
        if (!block.isVisible() || !layout || layout->lineCount() == 0)
            return rect;
        const LinePitch pitch = linePitch(document()->defaultFont());
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine line = layout->lineAt(i);
            // The same placement as SpacedLabel::layOut, so labels and boxes set a font's lines
            // alike.
            line.setPosition(QPointF(line.x(), i * pitch.pitch + pitch.baseline - line.ascent()));
        }
        qreal height = layout->lineCount() * pitch.pitch;
        // Only the last block gets the document margin below it.
        if (!block.next().isValid())
            height += document()->documentMargin();
        rect.setHeight(height);
        return rect;
    }
};
} // namespace

void spaceLines(TextBox *box)
{
    // Setting a new document empties the box, so its text is kept and put back.
    const QString text = box->text();
    auto *document = new QTextDocument(box);
    // The layout is set before the box gets the document, so the box lays it out with the pitch
    // from the start.
    document->setDocumentLayout(new SpacedPlainTextLayout(document));
    document->setDefaultFont(box->font());
    box->setDocument(document);
    box->setText(text);
}

} // namespace vb
