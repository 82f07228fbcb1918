/*
 * Implements the window base: the constructor sets defaults, design() applies a caption, twip
 * geometry and border style, and message boxes and closing go through the Forms registry. A close
 * request from the window system is always ignored and handed to titleBarClose() inside a
 * HandlerScope, so the registry decides what unloads, and no window is destroyed while its handler
 * or box runs.
 */
#include "runtime/form.h"

#include "common/app_context.h"
#include "runtime/controls.h"
#include "runtime/units.h"

#include <QCloseEvent>

Form::Form(AppContext &app) : QWidget(nullptr), app(app)
{
    // The registry destroys windows itself, so Qt must not delete one when it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Every window shows the application's icon, set once by setUpApplication.
    vb::installAccessibility();
    setFont(vb::font(QStringLiteral("宋体"), 9));  // the windows' default font
}

Form::~Form() = default;

bool Form::isShown() const
{
    return !m_faceless && isVisible();
}

void Form::design(const QString &caption, int xTwips, int yTwips, int widthTwips, int heightTwips, Border border)
{
    setWindowTitle(caption);
    const QRect r = vb::rect(xTwips, yTwips, widthTwips, heightTwips);
    move(r.topLeft());
    resize(r.size());
    switch (border) {
    case Border::Sizable:
        break;
    case Border::FixedSingle:
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                       | Qt::MSWindowsFixedSizeDialogHint);
        // Fixed size as well, so the learner cannot resize the window.
        setFixedSize(r.size());
        break;
    case Border::None:
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::Tool);
        break;
    }
}

void Form::setBackColor(unsigned int bbggrr)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, vb::color(bbggrr));
    setPalette(p);
    setAutoFillBackground(true);
}

void Form::setTopmost(bool on)
{
    if (isTopmost() == on)
        return;
    // Place and visibility are saved first, because changing the window flags may lose them; a
    // window hidden before stays hidden.
    const bool wasVisible = isVisible();
    const QRect place = geometry();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);  // hides the window
    setGeometry(place);
    if (wasVisible)
        QWidget::show();
}

bool Form::isTopmost() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

std::optional<MsgAnswer> Form::ask(MessageRequest request)
{
    if (m_unloaded)
        return std::nullopt;
    if (request.title.isEmpty())
        request.title = AppContext::appTitle();
    // Held across the box's loop, so the window is not destroyed before the box returns.
    Forms::HandlerScope running(app.forms);
    const MsgAnswer answer = app.messages.ask(this, request);
    // A handler run during the box's loop may have unloaded this window, and its answer is then
    // dropped.
    if (m_unloaded)
        return std::nullopt;
    return answer;
}

Form *Form::of(QObject *object)
{
    for (QObject *o = object; o; o = o->parent()) {
        if (auto *form = qobject_cast<Form *>(o))
            return form;
    }
    return nullptr;
}

void Form::closeEvent(QCloseEvent *event)
{
    // The registry decides; the window system never destroys a window itself.
    event->ignore();
    Forms::HandlerScope running(app.forms);
    titleBarClose();
}

void Form::titleBarClose()
{
    app.forms.closedByTitleBar(*this);
}
