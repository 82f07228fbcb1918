#include "runtime/forms.h"

#include "runtime/controls.h"
#include "runtime/form.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

Forms::Forms(AppContext &app) : m_app(app) {}

Forms::~Forms()
{
    // Destroy what is still loaded, newest first; nothing runs any handler.
    auto loadedNow = m_loaded;
    m_loaded.clear();
    for (auto it = loadedNow.rbegin(); it != loadedNow.rend(); ++it)
        delete it->second;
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

void Forms::show(Form &form)
{
    if (m_ended || form.isFaceless())
        return;
    form.QWidget::show();
    form.raise();
    form.activateWindow();
}

void Forms::hide(Form &form)
{
    form.QWidget::hide();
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
    form.QWidget::hide();
    // An unloaded window's timers stop at once, before the window is destroyed.
    for (vb::Timer *timer : form.findChildren<vb::Timer *>())
        timer->setEnabled(false);
    form.deleteLater();
    scheduleEndCheck(byTitleBar);
}

void Forms::scheduleEndCheck(bool afterTitleBarClose)
{
    QTimer::singleShot(0, this, [this, afterTitleBarClose] { checkEnd(afterTitleBarClose); });
}

void Forms::checkEnd(bool afterTitleBarClose)
{
    if (m_ended)
        return;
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
    for (auto &entry : loadedNow) {
        entry.second->QWidget::hide();
        entry.second->deleteLater();
    }
    if (onEnd)
        onEnd();
}
