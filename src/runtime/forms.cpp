#include "runtime/forms.h"

#include "runtime/controls.h"
#include "runtime/form.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

Forms::Forms(AppContext &app) : m_app(app) {}

Forms::~Forms()
{
    // Destroy what is still loaded, newest first; nothing runs any handler.
    auto loadedNow = m_loaded;
    m_loaded.clear();
    for (auto it = loadedNow.rbegin(); it != loadedNow.rend(); ++it)
        delete it->second;
    auto unloaded = std::move(m_unloaded);
    m_unloaded.clear();
    for (Form *form : unloaded)
        delete form;
}

Forms::HandlerScope::HandlerScope(Forms &forms) : m_forms(forms)
{
    ++m_forms.m_handlerDepth;
}

Forms::HandlerScope::~HandlerScope()
{
    if (--m_forms.m_handlerDepth > 0)
        return;
    if (!m_forms.m_unloaded.empty())
        m_forms.scheduleDestruction();
    if (const std::optional<bool> pending = std::exchange(m_forms.m_endCheckPending, std::nullopt))
        m_forms.scheduleEndCheck(*pending);
}

Form *Forms::find(std::type_index type) const
{
    for (const auto &[t, form] : m_loaded) {
        if (t == type)
            return form;
    }
    return nullptr;
}

void Forms::add(std::type_index type, Form *form)
{
    m_loaded.emplace_back(type, form);
}

std::vector<Form *> Forms::loaded() const
{
    std::vector<Form *> forms;
    for (const auto &entry : m_loaded)
        forms.push_back(entry.second);
    return forms;
}

bool Forms::anyShown() const
{
    return std::any_of(m_loaded.begin(), m_loaded.end(), [](const auto &e) { return e.second->isShown(); });
}

namespace {
// Moves a window that is about to be shown into the screen's free area,
// allowing for the frame the window manager adds. Window managers differ in
// where they put the frame of a window placed at (x, y): some put the client
// area there, others the frame's corner. The place chosen fits either way.
void fitOnScreen(Form &form)
{
    QScreen *screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A frameless window (a client screen, the toolbar) may use the whole
    // screen; a framed one keeps out of the strips that panels reserve.
    const bool framed = !form.windowFlags().testFlag(Qt::FramelessWindowHint);
    const QRect free = framed ? screen->availableGeometry() : screen->geometry();
    const QMargins frame = framed ? QMargins(4, 24, 4, 4) : QMargins();
    const QRect client = form.geometry();
    const int widest = frame.left() + client.width() + frame.right();
    const int tallest = frame.top() + client.height() + frame.bottom();
    int x = client.x(), y = client.y();
    x = std::min(x, free.x() + free.width() - widest);
    y = std::min(y, free.y() + free.height() - tallest);
    x = std::max(x, free.x() + frame.left());
    y = std::max(y, free.y() + frame.top());
    if (QPoint(x, y) != client.topLeft())
        form.setGeometry(QRect(QPoint(x, y), client.size()));  // the client area, without the frame
}
} // namespace

void Forms::show(Form &form)
{
    if (m_ended || form.isFaceless() || form.isUnloaded())
        return;
    if (m_keepOnScreen && !form.isVisible())
        fitOnScreen(form);
    form.QWidget::show();
    form.raise();
    form.activateWindow();
}

void Forms::hide(Form &form)
{
    const bool wasShown = form.isShown();
    form.QWidget::hide();
    // Hiding the last window on screen leaves the learner nothing to reach:
    // as after a title-bar close, the program then ends.
    if (wasShown)
        scheduleEndCheck(true);
}

void Forms::unload(Form &form)
{
    drop(form, false);
}

void Forms::closedByTitleBar(Form &form)
{
    drop(form, true);
}

void Forms::drop(Form &form, bool byTitleBar)
{
    auto it = std::find_if(m_loaded.begin(), m_loaded.end(), [&](const auto &e) { return e.second == &form; });
    if (it == m_loaded.end())
        return;
    m_loaded.erase(it);
    retire(form);
    scheduleEndCheck(byTitleBar);
}

void Forms::retire(Form &form)
{
    form.m_unloaded = true;
    form.QWidget::hide();
    // An unloaded window's timers stop at once, before the window is destroyed.
    for (vb::Timer *timer : form.findChildren<vb::Timer *>())
        timer->setEnabled(false);
    // Its boxes go with it: each one returns, and the handler that asked stops.
    for (QDialog *box : form.findChildren<QDialog *>()) {
        if (box->isVisible())
            box->reject();
    }
    m_unloaded.push_back(&form);
    scheduleDestruction();
}

void Forms::scheduleDestruction()
{
    if (m_destructionScheduled)
        return;
    m_destructionScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_destructionScheduled = false;
        destroyUnloaded();
    });
}

void Forms::destroyUnloaded()
{
    // A handler still runs (perhaps inside a box's loop): the last one to end calls again.
    if (m_handlerDepth > 0)
        return;
    auto unloaded = std::move(m_unloaded);
    m_unloaded.clear();
    for (Form *form : unloaded)
        delete form;
}

void Forms::scheduleEndCheck(bool afterTitleBarClose)
{
    QTimer::singleShot(0, this, [this, afterTitleBarClose] { checkEnd(afterTitleBarClose); });
}

void Forms::checkEnd(bool afterTitleBarClose)
{
    if (m_ended)
        return;
    if (m_handlerDepth > 0) {
        // A handler still runs (perhaps inside a box's loop): check when it ends.
        m_endCheckPending = m_endCheckPending.value_or(false) || afterTitleBarClose;
        return;
    }
    if (m_loaded.empty() || (afterTitleBarClose && !anyShown()))
        endProgram();
}

void Forms::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    auto loadedNow = m_loaded;
    m_loaded.clear();
    for (auto &entry : loadedNow)
        retire(*entry.second);
    if (onEnd)
        onEnd();
}
