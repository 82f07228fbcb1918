#pragma once
// Thin wrappers over Qt widgets that keep the event rules the windows rely on:
// - setting an option button's value to true from code runs its Click;
// - setting a list box's index from code runs its Click, even when unchanged;
// - writing a drop-down's text runs nothing, only a pick from its list does;
// - labels and pictures have Click; timers have Enabled and Interval;
// - a text box returns exactly the text last assigned (CR LF kept) until the
//   learner edits it; labels and text boxes show plain text only.
// Places and sizes are given in twips.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMouseEvent>
#include <QTimer>

#include <array>
#include <optional>

#include <functional>

class QMenu;

namespace vb {

using Handler = std::function<void()>;
using MouseHandler = std::function<void(int button, int shift, int x, int y)>;

// Mouse button codes of MouseDown handlers.
constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr int MiddleButton = 4;

// Runs an event handler of a control as the runtime does: while it runs, no
// unloaded window is destroyed (see Forms::HandlerScope).
void runHandler(QObject *control, const Handler &handler);

// Makes the drawn click areas, pictures and labels with a Click visible to
// assistive technology as pressable. Done once, by the first window.
void installAccessibility();

// A control whose Click can be run by a press action of assistive technology.
class Pressable {
public:
    virtual ~Pressable() = default;
    virtual bool hasClick() const = 0;
    virtual void press() = 0;
};

void place(QWidget *w, int x, int y, int width, int height);
void setBackColor(QWidget *w, unsigned int bbggrr);
void setForeColor(QWidget *w, unsigned int bbggrr);

// A widget with a Click: a press and a release of the left button over it.
template <typename Base> class Clickable : public Base, public Pressable {
public:
    using Base::Base;
    Handler onClick;

    bool hasClick() const override { return bool(onClick); }
    void press() override
    {
        if (this->isEnabled() && onClick)
            runHandler(this, onClick);
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        m_pressed = e->button() == Qt::LeftButton;
        e->accept();  // so that the release comes back here
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        const bool click = m_pressed && e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint());
        m_pressed = false;
        if (click && onClick)
            runHandler(this, onClick);
    }

private:
    bool m_pressed = false;
};

class Label : public Clickable<QLabel> {
    Q_OBJECT
public:
    Label(QWidget *parent, const QString &caption, int x, int y, int width, int height);
    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    void setText(const QString &text);
    void setBorder(bool single);
    void setLink(bool handCursor);
    // Sets the characters a little closer when a one-line caption is wider
    // than the label (this machine's fonts run wider than the layouts were
    // measured with), so that no character is cut; a caption too long for
    // that takes a smaller size of the label's font. Called again for
    // another caption, it starts from the label's own font.
    void fitCaptionWidth();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void fitHeight();
    QFont m_ownFont;  // the font the captions are fitted from
    std::optional<QFont> m_fittedFont;  // the font the last fitting set
};

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(QWidget *parent, const QString &caption, int x, int y, int width, int height);
    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    // A coloured ("graphical") button with this back colour.
    void setColoured(unsigned int bbggrr);
    Handler onClick;

protected:
    // Enter and keypad Enter press a focused button, as Space does.
    void keyPressEvent(QKeyEvent *e) override;
};

// A tick of an option button or check box runs its Click exactly once,
// whatever ticked it: the mouse, the keyboard or assistive technology (whose
// toggle action clicks the button, see installAccessibility()).
// The whole rectangle of the control is its button, not only the circle or
// box and the caption; and the circle or box keeps its normal face whatever
// the control's back colour.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(QWidget *parent, const QString &caption, int x, int y, int width, int height);
    bool value() const { return isChecked(); }
    // True runs Click; false clears the button without running anything.
    void setValue(bool on);
    Handler onClick;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent *e) override;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget *parent, const QString &caption, int x, int y, int width, int height);
    int value() const { return isChecked() ? 1 : 0; }
    Handler onClick;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent *e) override;
};

// What every text box of the windows is over Qt's plain-text box.
// - While it handles an event, the box counts as a running handler (see
//   Forms::HandlerScope): a drag started from it waits in a loop of its own
//   inside that event, and no window is destroyed under it.
// - Its press ends with the button. The box scrolls on by itself while the
//   learner selects past its edge with the left button down, and a press on
//   selected text may start a drag. Qt's box takes the button as down until
//   its own release comes, but a drag takes that release: the box would then
//   scroll on and, from its scrolling, start one drag after another that no
//   release ends. This box ends its press as soon as it finds the button up,
//   as the release would have, and starts no drag from its scrolling while
//   one of its drags runs; a drag passing over it scrolls it as before.
class PlainBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PlainBox(QWidget *parent);

protected:
    bool event(QEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    void timerEvent(QTimerEvent *e) override;

private:
    bool handle(const std::function<bool()> &handling);
    int m_handling = 0;       // events being handled, one inside another
    bool m_dragOver = false;  // a drag is over the box, which scrolls it
};

// Tab and Shift+Tab move the focus on to the next control, as in every box on
// Windows: Tab never types a tab character.
class TextBox : public PlainBox {
    Q_OBJECT
public:
    TextBox(QWidget *parent, const QString &text, int x, int y, int width, int height);
    QString text() const;
    void setText(const QString &text);
    void setLocked(bool locked) { setReadOnly(locked); }
    bool locked() const { return isReadOnly(); }
    // A one-line box (false) neither wraps nor scrolls, and Enter types
    // nothing. Whatever arrives in it, typed, pasted, dropped, set from code or
    // through assistive technology, is kept up to its first line break.
    void setMultiLine(bool multiLine);
    bool multiLine() const { return m_multiLine; }
    // The most characters (not UTF-16 units) the learner can type or paste
    // (0: no limit). A full box refuses the excess of what arrives and keeps
    // what it holds.
    void setMaxLength(int characters);
    // MouseDown: button code, shift state, position in twips.
    MouseHandler onMouseDown;
    // Replaces the platform's edit menu by nothing: the MouseDown handler pops its own.
    void suppressEditMenu();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void keepWhatFits();
    QString shownText() const;

    QString m_assigned;
    QString m_held;  // the text shown after the last edit, as shownText()
    bool m_edited = false;
    bool m_assigning = false;
    bool m_keeping = false;  // taking out what does not fit
    bool m_multiLine = true;
    int m_maxLength = 0;
    // The stretch of the text changed since the last check (document places).
    int m_changedFrom = -1;
    int m_changedTo = -1;
};

// The typing field is a one-line box: whatever arrives in it is kept up to its
// first line break, as in a one-line text box; one undo takes back a paste or
// a drop kept in part, and the typing before it stays to be taken back.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(QWidget *parent, const QString &text, int x, int y, int width, int height);
    QString text() const { return currentText(); }
    // Writing the text runs nothing.
    void setText(const QString &text);
    // Adding to the list keeps the text.
    void addItem(const QString &item);
    Handler onClick;  // a pick from the list
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(QWidget *parent, int x, int y, int width, int height);
    int listIndex() const { return currentRow(); }
    // Runs Click, also when the index does not change.
    void setListIndex(int index);
    Handler onClick;

protected:
    // Moving the selection with the keyboard is a Click too.
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool m_settingFromCode = false;
};

// A picture control; with a click handler it is a picture button.
// A drawing is rendered at the control's size when it is first painted (a
// window's hidden pages cost nothing until they are shown) and then held once:
// drawn as it is, with no scaled copy beside it.
class Picture : public Clickable<QLabel> {
    Q_OBJECT
public:
    Picture(QWidget *parent, const QString &resource, int x, int y, int width, int height,
            const QString &accessibleName = {});
    void setPicture(const QString &resource);
    // The picture as shown, rendered now if it has not been painted yet.
    QPixmap rendered();

protected:
    void paintEvent(QPaintEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void renderPending();
    // Gives the label a render of the drawing, at the control's size.
    void holdRender(const QPixmap &render);
    QString m_drawing;        // the drawing shown, if it is one
    bool m_rendered = false;  // it is rendered, at the control's size
    QImage m_ahead;           // its render made at build time, if there is one
};

// An invisible area over a drawn button; carries the drawn caption as its name.
class ClickArea : public Clickable<QWidget> {
    Q_OBJECT
public:
    ClickArea(QWidget *parent, const QString &accessibleName, int x, int y, int width, int height);
};

class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(QWidget *parent, const QString &caption, int x, int y, int width, int height);
    QString caption() const { return title(); }
    void setCaption(const QString &caption) { setTitle(caption); }
    // The frame's own font and caption colour; the controls inside keep theirs.
    void setCaptionLook(const QFont &font, unsigned int bbggrr = 0x00000000);
};

// A drawn rectangle outline.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget *parent, int x, int y, int width, int height);

protected:
    void paintEvent(QPaintEvent *) override;
};

// A drawn line from (x1, y1) to (x2, y2), in twips.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget *parent, int x1, int y1, int x2, int y2);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPoint m_from, m_to;
};

// Four lines drawing the rectangle from (x1, y1) to (x2, y2): top, right, bottom, left.
std::array<Line *, 4> lineBox(QWidget *parent, int x1, int y1, int x2, int y2);

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject *parent, int intervalMs, bool enabled);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    int interval() const { return m_interval; }
    void setInterval(int ms);
    Handler onTimer;

private:
    void restart();
    QTimer m_timer;
    bool m_enabled;
    int m_interval;
};

} // namespace vb

namespace vb {

// Fill styles of a drawn shape.
constexpr int FillSolid = 0;
constexpr int FillTransparent = 1;

// A drawn circle in the middle of its box: an outline, and a fill once its
// fill style is solid. Clicks pass through it to what lies below.
class Circle : public QWidget {
    Q_OBJECT
public:
    Circle(QWidget *parent, int x, int y, int width, int height);
    int fillStyle() const { return m_fillStyle; }
    void setFillStyle(int style);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(unsigned int bbggrr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_fillStyle = FillTransparent;
    QColor m_fillColor = Qt::black;
};

// The back colour a control shows (its palette's window colour).
QColor backColor(const QWidget *w);
QColor foreColor(const QWidget *w);

} // namespace vb
