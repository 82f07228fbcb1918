#include "runtime/controls.h"

#include "common/app_context.h"
#include "runtime/drawing.h"
#include "runtime/form.h"
#include "runtime/line_breaks.h"
#include "runtime/prerendered.h"
#include "runtime/units.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <cmath>

namespace vb {

void runHandler(QObject *control, const Handler &handler)
{
    if (!handler)
        return;
    const Handler run = handler;  // the handler may give its control a new one
    Form *form = Form::of(control);
    if (!form) {
        run();
        return;
    }
    Forms::HandlerScope running(form->app.forms);
    run();
}

namespace {

// A picture, click area or label: with a Click, a pressable control to
// assistive technology (a drawn button, or a label that acts as a link).
class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(QWidget *w, Pressable *pressable, QAccessible::Role plainRole, bool drawn)
        : QAccessibleWidget(w, plainRole), m_pressable(pressable), m_drawn(drawn)
    {
    }
    QAccessible::Role role() const override
    {
        return m_drawn && m_pressable->hasClick() ? QAccessible::Button : QAccessibleWidget::role();
    }
    // The name is the control's own (never a surrounding frame's caption).
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (auto *label = qobject_cast<QLabel *>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled() && m_pressable->hasClick())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            m_pressable->press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Pressable *m_pressable;
    bool m_drawn;
};

// An option button or check box whose toggle action clicks it, as the mouse
// does, so that its Click runs.
class TickAccessible : public QAccessibleWidget {
public:
    TickAccessible(QAbstractButton *b, QAccessible::Role role) : QAccessibleWidget(b, role) {}
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && !button()->text().isEmpty())
            return QString(button()->text()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << toggleAction() << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == toggleAction() || action == pressAction()) {
            if (widget()->isEnabled())
                button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (className == QLatin1String("vb::ClickArea"))
        return new PressableAccessible(w, dynamic_cast<Pressable *>(object), QAccessible::Client, true);
    if (className == QLatin1String("vb::Picture"))
        return new PressableAccessible(w, dynamic_cast<Pressable *>(object), QAccessible::Graphic, true);
    if (className == QLatin1String("vb::Label"))
        return new PressableAccessible(w, dynamic_cast<Pressable *>(object), QAccessible::StaticText, false);
    if (className == QLatin1String("vb::OptionButton"))
        return new TickAccessible(static_cast<QAbstractButton *>(w), QAccessible::RadioButton);
    if (className == QLatin1String("vb::CheckBox"))
        return new TickAccessible(static_cast<QAbstractButton *>(w), QAccessible::CheckBox);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(accessibleFactory);
}

void place(QWidget *w, int x, int y, int width, int height)
{
    w->setGeometry(rect(x, y, width, height));
    // A control takes the font its window or frame has when it is made, and
    // keeps it: a frame's own caption font does not reach inside.
    if (QWidget *parent = w->parentWidget())
        w->setFont(parent->font());
}

void setBackColor(QWidget *w, unsigned int bbggrr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color(bbggrr));
    p.setColor(QPalette::Base, color(bbggrr));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setForeColor(QWidget *w, unsigned int bbggrr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color(bbggrr));
    p.setColor(QPalette::Text, color(bbggrr));
    p.setColor(QPalette::ButtonText, color(bbggrr));
    w->setPalette(p);
}

namespace {
int buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
    }
}

int shiftCode(Qt::KeyboardModifiers m)
{
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0)
           | (m.testFlag(Qt::AltModifier) ? 4 : 0);
}
} // namespace

// --- Label

Label::Label(QWidget *parent, const QString &caption, int x, int y, int width, int height) : Clickable(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setText(caption);
    place(this, x, y, width, height);
}

void Label::setText(const QString &text)
{
    QLabel::setText(text);
    fitHeight();
}

void Label::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    fitHeight();
}

void Label::fitHeight()
{
    // This machine's fonts set lines a little wider apart than the layouts
    // were measured with; a wrapped caption grows downwards rather than lose its last line.
    if (!wordWrap() || text().isEmpty())
        return;
    const int needed = heightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void Label::setBorder(bool single)
{
    setFrameStyle(single ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void Label::fitCaptionWidth()
{
    // Fitted from the label's own font, not from what an earlier caption made of it.
    if (!m_fittedFont || font() != *m_fittedFont)
        m_ownFont = font();
    QFont f = m_ownFont;
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    int room = contentsRect().width() - 2 * margin();
    // A framed label without an indent of its own keeps half an "x" free on
    // the side it aligns to.
    int inset = indent();
    if (inset < 0 && frameWidth() > 0)
        inset = QFontMetrics(f).horizontalAdvance(u'x') / 2 - margin();
    if (inset > 0 && (alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        room -= inset;
    const int needed = QFontMetrics(f).horizontalAdvance(text());
    const qsizetype gaps = text().size();
    if (needed > room && gaps > 0) {
        // Closer by up to an eighth of the characters' size; closer still,
        // neighbouring characters would run into each other: then a smaller
        // size, one pixel at a time, its characters set as the font sets them.
        const int closer = int(std::ceil(qreal(needed - room) / qreal(gaps)));
        if (closer <= std::max(1, QFontInfo(f).pixelSize() / 8)) {
            f.setLetterSpacing(QFont::AbsoluteSpacing, -closer);
        } else {
            while (QFontMetrics(f).horizontalAdvance(text()) > room && f.pointSizeF() > 6)
                f.setPointSizeF(f.pointSizeF() - 0.75);
        }
    }
    setFont(f);
    m_fittedFont = f;
}

void Label::setLink(bool handCursor)
{
    setCursor(handCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// --- CommandButton

CommandButton::CommandButton(QWidget *parent, const QString &caption, int x, int y, int width, int height)
    : QPushButton(caption, parent)
{
    place(this, x, y, width, height);
    connect(this, &QPushButton::clicked, this, [this] { runHandler(this, onClick); });
}

void CommandButton::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        e->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void CommandButton::setColoured(unsigned int bbggrr)
{
    const QColor c = color(bbggrr);
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 2px outset %2; }"
                                 "QPushButton:pressed { border-style: inset; }")
                      .arg(c.name(), c.darker(140).name()));
}

// --- OptionButton and CheckBox

namespace {
// The circle of an option button and the box of a check box keep the face
// they have on a plain window: the style fills them with the palette's base
// colour, which a back colour (see setBackColor) sets for the text inside
// text and list boxes, and which these controls may also take from their window.
void drawWithNormalFace(QWidget *w, QStyleOptionButton option, QStyle::ControlElement element)
{
    const QPalette normal = QApplication::palette(w);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        option.palette.setBrush(group, QPalette::Base, normal.brush(group, QPalette::Base));
    QStylePainter(w).drawControl(element, option);
}
} // namespace

OptionButton::OptionButton(QWidget *parent, const QString &caption, int x, int y, int width, int height)
    : QRadioButton(caption, parent)
{
    place(this, x, y, width, height);
    connect(this, &QRadioButton::clicked, this, [this] { runHandler(this, onClick); });
}

void OptionButton::setValue(bool on)
{
    if (on) {
        setChecked(true);
        runHandler(this, onClick);
        return;
    }
    // An exclusive button cannot be cleared directly.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    drawWithNormalFace(this, option, QStyle::CE_RadioButton);
}

CheckBox::CheckBox(QWidget *parent, const QString &caption, int x, int y, int width, int height)
    : QCheckBox(caption, parent)
{
    place(this, x, y, width, height);
    connect(this, &QCheckBox::clicked, this, [this] { runHandler(this, onClick); });
}

void CheckBox::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    drawWithNormalFace(this, option, QStyle::CE_CheckBox);
}

// --- TextBox

PlainBox::PlainBox(QWidget *parent) : QPlainTextEdit(parent) {}

bool PlainBox::handle(const std::function<bool()> &handling)
{
    bool handled = false;
    ++m_handling;
    runHandler(this, [&] { handled = handling(); });
    --m_handling;
    return handled;
}

bool PlainBox::event(QEvent *e)
{
    return handle([&] { return QPlainTextEdit::event(e); });
}

bool PlainBox::viewportEvent(QEvent *e)
{
    switch (e->type()) {
    case QEvent::DragEnter: m_dragOver = true; break;
    case QEvent::DragLeave:
    case QEvent::Drop: m_dragOver = false; break;
    default: break;
    }
    return handle([&] { return QPlainTextEdit::viewportEvent(e); });
}

// The box's only timer is its scrolling past the edge.
void PlainBox::timerEvent(QTimerEvent *e)
{
    if (m_dragOver) {
        QPlainTextEdit::timerEvent(e);
        return;
    }
    // Inside another event of the box a loop runs: its drag.
    if (m_handling > 1)
        return;
    if (!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        QWidget *view = viewport();
        const QPoint global = QCursor::pos();
        QMouseEvent release(QEvent::MouseButtonRelease, view->mapFromGlobal(global), global, Qt::LeftButton,
                            Qt::NoButton, QGuiApplication::keyboardModifiers());
        QPlainTextEdit::mouseReleaseEvent(&release);  // ends the press and stops the scrolling
        return;
    }
    QPlainTextEdit::timerEvent(e);
}

TextBox::TextBox(QWidget *parent, const QString &text, int x, int y, int width, int height) : PlainBox(parent)
{
    place(this, x, y, width, height);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    viewport()->installEventFilter(this);
    // Every edit, however it comes, passes here: first where it changed the
    // text, then that the text changed.
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        if (m_assigning || m_keeping)
            return;
        m_changedFrom = m_changedFrom < 0 ? position : std::min(m_changedFrom, position);
        m_changedTo = std::max(m_changedTo, position + added);
    });
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_assigning || m_keeping)
            return;
        m_edited = true;
        keepWhatFits();
    });
    setText(text);
}

QString TextBox::text() const
{
    if (!m_edited)
        return m_assigned;
    QString shown = toPlainText();
    shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return shown;
}

void TextBox::setText(const QString &text)
{
    m_assigned = m_multiLine ? text : firstLineOf(text);
    m_edited = false;
    QString shown = m_assigned;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_assigning = true;
    setPlainText(shown);
    m_assigning = false;
    m_changedFrom = m_changedTo = -1;
    m_held = shownText();
    // The new text's cursor stands at its beginning; the view opens at its
    // top. Nothing is laid out here: a box is laid out when it is seen.
    verticalScrollBar()->setValue(0);
}

void TextBox::setMultiLine(bool multiLine)
{
    m_multiLine = multiLine;
    setLineWrapMode(multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(multiLine ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!multiLine)
        setText(m_edited ? firstLineOf(toPlainText()) : m_assigned);
}

void TextBox::keyPressEvent(QKeyEvent *e)
{
    // A Tab that did not move the focus (Ctrl+Tab) types nothing either.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        e->ignore();
        return;
    }
    // Enter, with or without Shift or Ctrl, adds no line to a one-line box.
    if (!m_multiLine && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

namespace {
// Where the text that arrived in a box stands, from the text the box held and
// the text it holds now. What the learner typed, pasted or dropped ends at the
// cursor (`cursor`; -1 when the text came otherwise, set as a whole from code
// or through assistive technology): then it is placed so that the most of the
// box's own text after it stays.
TextStretch arrivalIn(const QString &before, const QString &after, qsizetype cursor)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype same = 0;  // the same beginning
    while (same < shorter && before.at(same) == after.at(same))
        ++same;
    qsizetype sameEnd = 0;  // the same end
    while (sameEnd < shorter && before.at(before.size() - 1 - sameEnd) == after.at(after.size() - 1 - sameEnd))
        ++sameEnd;
    if (cursor >= 0 && cursor <= after.size() && after.size() - cursor <= sameEnd) {
        const qsizetype kept = after.size() - cursor;
        return {std::min({same, cursor, before.size() - kept}), cursor};
    }
    return {std::min(same, shorter - sameEnd), after.size() - sameEnd};
}

// The characters of a text (not UTF-16 units): a character outside the basic
// plane (an emoji) counts once, as on the screen.
qsizetype charactersIn(const QString &text)
{
    qsizetype characters = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate()) {
            --characters;
            ++i;
        }
    }
    return characters;
}

// Where the text that arrived at [from, to) ends once the text holds at most
// `limit` characters: the excess goes from the end of what arrived, cut
// between two characters as shown, never inside one (a letter with its
// combining marks, an emoji with its joiners stays whole or goes whole).
// `from` when nothing of it fits.
qsizetype fittingEnd(const QString &text, qsizetype from, qsizetype to, int limit)
{
    qsizetype excess = charactersIn(text) - limit;
    qsizetype end = to;
    while (excess > 0 && end > from) {
        const bool pair = end - 2 >= from && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate();
        end -= pair ? 2 : 1;
        --excess;
    }
    if (excess > 0 || end <= from)
        return from;
    QTextBoundaryFinder shown(QTextBoundaryFinder::Grapheme, text);
    shown.setPosition(end);
    if (!shown.isAtBoundary())
        end = shown.toPreviousBoundary();
    return std::max(end, from);
}
} // namespace

// Whatever changed the text (typing, a paste, a drop, assistive technology,
// an input method, an undo), what arrived is kept only as far as the box
// takes it: a one-line box keeps the first line of it, and a box with a
// length limit refuses the excess of it. The text that was there before,
// beside the cursor or out of sight, stays as it was.
void TextBox::keepWhatFits()
{
    const TextStretch changed{m_changedFrom, m_changedTo};
    m_changedFrom = m_changedTo = -1;
    if (m_multiLine && m_maxLength <= 0)
        return;
    QTextDocument *doc = document();
    QString text = shownText();
    // The document reports the stretch it changed generously (a paste reports
    // its whole paragraph); the text held before tells what arrived. An edit
    // at the cursor (typed, pasted, dropped) ends at the cursor.
    const qsizetype cursor = textCursor().position();
    const bool atCursor = changed.from >= 0 && changed.from <= cursor && cursor <= changed.to;
    TextStretch arrived = arrivalIn(m_held, text, atCursor ? cursor : -1);
    const TextStretch line = m_multiLine ? TextStretch{text.size(), text.size()} : beyondFirstLine(text, arrived);
    TextStretch excess{arrived.to, arrived.to};
    if (!line.isEmpty()) {
        arrived.to = std::max(arrived.from, std::min(arrived.to, line.from));
        text.remove(line.from, line.to - line.from);
    }
    if (m_maxLength > 0 && charactersIn(text) > m_maxLength)
        excess = {fittingEnd(text, arrived.from, arrived.to, m_maxLength), arrived.to};
    if (!line.isEmpty() || !excess.isEmpty()) {
        m_keeping = true;
        QTextCursor cut(doc);
        cut.joinPreviousEditBlock();  // one step of undo takes back the edit and the cut together
        for (const TextStretch &s : {line, excess}) {  // the later stretch first: the earlier keeps its places
            if (s.isEmpty())
                continue;
            cut.setPosition(int(s.from));
            cut.setPosition(int(s.to), QTextCursor::KeepAnchor);
            cut.removeSelectedText();
        }
        cut.endEditBlock();
        m_keeping = false;
    }
    m_held = shownText();
}

// One character for each place of the document: a paragraph ends in U+2029.
QString TextBox::shownText() const
{
    return document()->toRawText().left(document()->characterCount() - 1);
}

void TextBox::setMaxLength(int characters)
{
    m_maxLength = characters;
    m_held = shownText();
}

void TextBox::suppressEditMenu()
{
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
}

bool TextBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() && event->type() == QEvent::MouseButtonPress && onMouseDown) {
        auto *e = static_cast<QMouseEvent *>(event);
        const QPoint p = e->position().toPoint();
        const int button = buttonCode(e->button()), shift = shiftCode(e->modifiers());
        const MouseHandler handler = onMouseDown;
        runHandler(this, [&] { handler(button, shift, p.x() * TwipsPerPixel, p.y() * TwipsPerPixel); });
        if (e->button() != Qt::LeftButton)
            return true;
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

// --- ComboBox and ListBox

namespace {
// A row of a list box or of a drop-down's list is at least a line of its font
// high plus a pixel above and below, so that the characters of neighbouring
// rows never touch.
class ListRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);  // the row's own font, if it has one
        const QFontMetrics metrics(row.font);
        size.setHeight(std::max(size.height(), std::max(metrics.height(), metrics.lineSpacing()) + 2));
        return size;
    }
};
} // namespace

namespace {
// The typing field of a drop-down is a one-line box: whatever arrives in it
// (typed, pasted, dropped, set from code or through assistive technology,
// brought back by an undo) is kept by the rule of every one-line box.
class FirstLineOnly : public QValidator {
public:
    explicit FirstLineOnly(QLineEdit *field) : QValidator(field), m_field(field), m_held(field->text()) {}
    State validate(QString &text, int &cursor) const override
    {
        // An edit of the learner's is in the field's undo history; a text set
        // as a whole empties that history.
        const bool edited = m_field->isUndoAvailable();
        const TextStretch cut = beyondFirstLine(text, arrivalIn(m_held, text, edited ? cursor : -1));
        if (!cut.isEmpty()) {
            text.remove(cut.from, cut.to - cut.from);
            if (cursor > cut.from)
                cursor = int(std::max(cut.from, cursor - (cut.to - cut.from)));
        }
        m_held = text;
        return Acceptable;
    }

private:
    QLineEdit *m_field;
    mutable QString m_held;  // the text last let through
};

// The typing field of a drop-down. What the learner pastes, drops or commits
// through an input method reaches it already cut to its first line, so that
// the field's undo history holds the edit as it was kept: one undo takes it
// back, and the typing before it stays in the history. (A text the validator
// has to change is set as a whole, which empties that history; the validator
// stays for the texts that come as a whole anyway.)
class ComboField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e == QKeySequence::Paste && !isReadOnly()) {
            // Ctrl+Shift+Insert, where it is a paste, pastes the selection.
            const bool selection = e->key() == Qt::Key_Insert
                                   && e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            if (pasteFirstLine(selection ? QClipboard::Selection : QClipboard::Clipboard)) {
                e->accept();
                return;
            }
        }
        QLineEdit::keyPressEvent(e);
    }

    // The field's own edit menu, as it is, with a paste that keeps the first line.
    void contextMenuEvent(QContextMenuEvent *e) override
    {
        QPointer<QMenu> menu = createStandardContextMenu();
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            // Qt's menu calls the field's paste by its name; a later Qt may call it directly.
            if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))
                || disconnect(action, &QAction::triggered, this, &QLineEdit::paste)) {
                connect(action, &QAction::triggered, this, [this] {
                    if (!pasteFirstLine(QClipboard::Clipboard))
                        paste();
                });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
    }

    // The middle button pastes the selection, where the platform has one.
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
            const QString selected = QGuiApplication::clipboard()->text(QClipboard::Selection);
            if (firstLineOf(selected).size() != selected.size()) {
                deselect();
                pasteFirstLine(QClipboard::Selection);
                e->accept();
                return;
            }
        }
        QLineEdit::mouseReleaseEvent(e);
    }

    void dropEvent(QDropEvent *e) override
    {
        const QString dropped = e->mimeData()->text();
        const QString line = firstLineOf(dropped);
        // A drop is a step of undo of its own, also where it lands at the caret.
        if (!isReadOnly() && e->source() != this)
            closeUndoStep();
        if (line.size() == dropped.size() || isReadOnly()) {
            QLineEdit::dropEvent(e);
            return;
        }
        QMimeData kept;
        kept.setText(line);
        QDropEvent drop(e->position(), e->possibleActions(), &kept, e->buttons(), e->modifiers(), e->type());
        drop.setDropAction(e->dropAction());
        QLineEdit::dropEvent(&drop);
        e->setDropAction(drop.dropAction());
        e->setAccepted(drop.isAccepted());
    }

    void inputMethodEvent(QInputMethodEvent *e) override
    {
        const QString committed = e->commitString();
        const QString line = firstLineOf(committed);
        if (line.size() == committed.size()) {
            QLineEdit::inputMethodEvent(e);
            return;
        }
        QInputMethodEvent kept(e->preeditString(), e->attributes());
        kept.setCommitString(line, e->replacementStart(), e->replacementLength());
        QLineEdit::inputMethodEvent(&kept);
        e->setAccepted(kept.isAccepted());
    }

private:
    // Pastes the first line of the clipboard's text, as one step of undo of
    // its own, as the field's own paste does. False when the text holds no
    // line break: the field's own paste takes it as it is.
    bool pasteFirstLine(QClipboard::Mode mode)
    {
        const QString pasted = QGuiApplication::clipboard()->text(mode);
        const QString line = firstLineOf(pasted);
        if (line.size() == pasted.size())
            return false;
        if (line.isEmpty() && !hasSelectedText())
            return true;  // nothing arrives, nothing is replaced
        closeUndoStep();
        insert(line);
        closeUndoStep();
        return true;
    }

    // Ends the step of undo the last edit is in (the field's own paste ends it
    // by a call out of reach): a move of the cursor ends it, and in an empty
    // field clearing it, which changes nothing there. A selection is kept: an
    // edit that replaces it starts a step of its own anyway.
    void closeUndoStep()
    {
        if (hasSelectedText())
            return;
        if (text().isEmpty()) {
            clear();
            return;
        }
        const int at = cursorPosition();
        setCursorPosition(at > 0 ? at - 1 : at + 1);
        setCursorPosition(at);
    }
};
} // namespace

ComboBox::ComboBox(QWidget *parent, const QString &text, int x, int y, int width, int height) : QComboBox(parent)
{
    setEditable(true);
    auto *field = new ComboField(this);
    field->setPalette(palette());  // as the field the drop-down makes for itself
    setLineEdit(field);
    // A text in the edit field that names an entry is no pick from the list:
    // Enter and leaving the field select nothing and run nothing.
    disconnect(lineEdit(), &QLineEdit::returnPressed, nullptr, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setValidator(new FirstLineOnly(lineEdit()));
    setMaxVisibleItems(12);
    setItemDelegate(new ListRowDelegate(this));
    place(this, x, y, width, height);
    setText(text);
    connect(this, &QComboBox::activated, this, [this] { runHandler(this, onClick); });
}

void ComboBox::addItem(const QString &item)
{
    const QString text = currentText();
    const QSignalBlocker block(this);
    QComboBox::addItem(item);
    setEditText(text);
}

void ComboBox::setText(const QString &text)
{
    const QSignalBlocker block(this);
    setEditText(text);
}

ListBox::ListBox(QWidget *parent, int x, int y, int width, int height) : QListWidget(parent)
{
    setItemDelegate(new ListRowDelegate(this));
    place(this, x, y, width, height);
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (!m_settingFromCode)
            runHandler(this, onClick);
    });
}

void ListBox::setListIndex(int index)
{
    m_settingFromCode = true;
    setCurrentRow(index);
    m_settingFromCode = false;
    runHandler(this, onClick);
}

void ListBox::keyPressEvent(QKeyEvent *e)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    if (currentRow() != before && currentRow() >= 0)
        runHandler(this, onClick);
}

// --- Picture

Picture::Picture(QWidget *parent, const QString &resource, int x, int y, int width, int height,
                 const QString &accessibleName)
    : Clickable(parent)
{
    place(this, x, y, width, height);
    if (!accessibleName.isEmpty())
        setAccessibleName(accessibleName);
    setPicture(resource);
}

void Picture::setPicture(const QString &resource)
{
    m_drawing.clear();
    m_rendered = false;
    m_ahead = QImage();
    clear();
    if (resource.isEmpty())
        return;
    if (resource.endsWith(QLatin1String(".svg"))) {
        m_drawing = resource;
        update();
        return;
    }
    // A bitmap is scaled to the control, as a picture box stretches it.
    setScaledContents(true);
    setPixmap(QPixmap(resource));
}

void Picture::renderPending()
{
    if (m_drawing.isEmpty() || m_rendered)
        return;
    m_rendered = true;
    const QSize target = size().isEmpty() ? QSize(1, 1) : size();
    // Some drawings come rendered with the program, at the size shown.
    m_ahead = prerenderedDrawing(m_drawing, target);
    if (!m_ahead.isNull())
        return;
    // Rendered once per size and kept: windows that load again (each
    // examination, each paper) show it at once.
    const QString key = QStringLiteral("vb-svg:%1:%2x%3").arg(m_drawing).arg(target.width()).arg(target.height());
    QPixmap pm;
    if (!QPixmapCache::find(key, &pm)) {
        pm = QPixmap::fromImage(renderDrawing(m_drawing, target));
        QPixmapCache::insert(key, pm);
    }
    holdRender(pm);
}

void Picture::holdRender(const QPixmap &render)
{
    // Already the control's size: drawn as it is, without a scaled copy.
    setScaledContents(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(render);
}

void Picture::hideEvent(QHideEvent *e)
{
    QLabel::hideEvent(e);
    // A drawing out of view keeps no render of its own (the shared cache may
    // keep one): a window's hidden pages hold no pictures.
    if (m_rendered && m_ahead.isNull()) {
        clear();
        m_rendered = false;
    }
}

QPixmap Picture::rendered()
{
    renderPending();
    return m_ahead.isNull() ? pixmap() : QPixmap::fromImage(m_ahead);
}

void Picture::paintEvent(QPaintEvent *e)
{
    renderPending();
    if (!m_rendered || !isEnabled()) {
        // A disabled drawing is shown greyed by the label, from a pixmap.
        if (!m_ahead.isNull() && pixmap().isNull())
            holdRender(QPixmap::fromImage(m_ahead));
        QLabel::paintEvent(e);
        return;
    }
    // A drawing lies at the control's origin at the control's size. Where the
    // window's other controls cut its visible part into pieces, it is copied
    // piece by piece: each copy is one plain rectangle, which the painter
    // does at once, without handing strips of it to helper threads.
    QPainter painter(this);
    const QImage image = m_ahead.isNull() ? pixmap().toImage() : m_ahead;
    for (const QRect &piece : e->region()) {
        painter.setClipRect(piece);
        painter.drawImage(piece.topLeft(), image, piece);
    }
}

// --- ClickArea

ClickArea::ClickArea(QWidget *parent, const QString &accessibleName, int x, int y, int width, int height)
    : Clickable(parent)
{
    place(this, x, y, width, height);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setCursor(Qt::PointingHandCursor);
}

// --- Frame

Frame::Frame(QWidget *parent, const QString &caption, int x, int y, int width, int height)
    : QGroupBox(caption, parent)
{
    place(this, x, y, width, height);
}

void Frame::setCaptionLook(const QFont &font, unsigned int bbggrr)
{
    static int frames = 0;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("frame%1").arg(++frames));
    setStyleSheet(QStringLiteral("QGroupBox#%1 { font-family: \"%2\"; font-size: %3pt; font-weight: %4; color: %5; }")
                      .arg(objectName(), font.family())
                      .arg(font.pointSizeF())
                      .arg(font.bold() ? 700 : 400)
                      .arg(color(bbggrr).name()));
}

// --- Shape and Line

Shape::Shape(QWidget *parent, int x, int y, int width, int height) : QWidget(parent)
{
    place(this, x, y, width, height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

Line::Line(QWidget *parent, int x1, int y1, int x2, int y2) : QWidget(parent)
{
    const QRect box = QRect(QPoint(px(std::min(x1, x2)), px(std::min(y1, y2))),
                            QPoint(px(std::max(x1, x2)), px(std::max(y1, y2))));
    setGeometry(box);
    m_from = QPoint(px(x1), px(y1)) - box.topLeft();
    m_to = QPoint(px(x2), px(y2)) - box.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.drawLine(m_from, m_to);
}

std::array<Line *, 4> lineBox(QWidget *parent, int x1, int y1, int x2, int y2)
{
    return {new Line(parent, x1, y1, x2, y1), new Line(parent, x2, y1, x2, y2), new Line(parent, x1, y2, x2, y2),
            new Line(parent, x1, y1, x1, y2)};
}

// --- Timer

Timer::Timer(QObject *parent, int intervalMs, bool enabled) : QObject(parent), m_enabled(enabled), m_interval(intervalMs)
{
    connect(&m_timer, &QTimer::timeout, this, [this] { runHandler(this, onTimer); });
    restart();
}

void Timer::setEnabled(bool on)
{
    m_enabled = on;
    restart();
}

void Timer::setInterval(int ms)
{
    m_interval = ms;
    restart();
}

void Timer::restart()
{
    m_timer.stop();
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
}

} // namespace vb

namespace vb {

// --- Circle

Circle::Circle(QWidget *parent, int x, int y, int width, int height) : QWidget(parent)
{
    place(this, x, y, width, height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Circle::setFillStyle(int style)
{
    m_fillStyle = style;
    update();
}

void Circle::setFillColor(unsigned int bbggrr)
{
    m_fillColor = color(bbggrr);
    update();
}

void Circle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.setBrush(m_fillStyle == FillSolid ? QBrush(m_fillColor) : QBrush(Qt::NoBrush));
    const int side = std::min(width(), height()) - 1;
    p.drawEllipse(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side).adjusted(0.5, 0.5, -0.5, -0.5));
}

QColor backColor(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

QColor foreColor(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

} // namespace vb
