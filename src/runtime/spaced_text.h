#pragma once
// Wrapped text whose lines never touch. The fonts this machine uses for 宋体
// set their lines closer than their glyphs reach: their leading is negative,
// and full-width quotation marks and brackets rise above the ascent. Set as
// the fonts say, a line's quotation marks run into the line above. The
// labels and text boxes here keep a clear pixel row between any two lines.
#include "runtime/controls.h"

#include <QFont>

class QTextLayout;

namespace vb {

// How the lines of a font are set: from the top of one line to the top of the
// next, and from a line's top to its baseline.
struct LinePitch {
    int pitch = 0;
    int baseline = 0;
};

// Room for the font's full height (a negative leading taken as none) and for
// the glyphs that reach past its ascent and descent, with a clear row above
// each line.
LinePitch linePitch(const QFont &font);

// A word-wrapped plain-text label whose lines stand linePitch() apart.
class SpacedLabel : public Label {
    Q_OBJECT
public:
    SpacedLabel(QWidget *parent, const QString &caption, int x, int y, int width, int height);
    // Where the line that holds this character of the caption is drawn
    // (label coordinates; as wide as the text area, one pitch high).
    QRect lineRect(int position) const;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The text area inside the frame, the margin and the indent.
    QRect textArea() const;
    // Lays the caption out in this width, lines a pitch apart; its height.
    int layOut(QTextLayout &layout, int width) const;
    // Top of the first line within the text area, by the vertical alignment.
    int firstLineTop(int textHeight) const;
};

// Sets the lines of a text box linePitch() apart, for its font now and after
// any change of it. The box keeps its text.
void spaceLines(TextBox *box);

} // namespace vb
