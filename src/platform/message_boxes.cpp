#include "platform/message_boxes.h"

#include "common/app_context.h"
#include "runtime/form.h"

#include <QMessageBox>

#include <optional>

MsgAnswer RealMessageBoxes::ask(QWidget *parent, const MessageRequest &request)
{
    // While the box waits, its window is not destroyed, whatever unloads it.
    Form *owner = parent ? Form::of(parent) : nullptr;
    std::optional<Forms::HandlerScope> running;
    if (owner)
        running.emplace(owner->app.forms);
    QMessageBox box(parent);
    // A box without a title of its own carries the application's title.
    box.setWindowTitle(request.title.isEmpty() ? AppContext::appTitle() : request.title);
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);
    switch (request.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    QMessageBox::StandardButton first = QMessageBox::Ok, second = QMessageBox::NoButton;
    switch (request.buttons) {
    case MsgButtons::Ok: break;
    case MsgButtons::OkCancel: second = QMessageBox::Cancel; break;
    case MsgButtons::YesNo: first = QMessageBox::Yes; second = QMessageBox::No; break;
    }
    box.setStandardButtons(second == QMessageBox::NoButton ? QMessageBox::StandardButtons(first)
                                                           : QMessageBox::StandardButtons(first | second));
    box.setDefaultButton(request.defaultButton == 1 && second != QMessageBox::NoButton ? second : first);
    box.setEscapeButton(second != QMessageBox::NoButton ? second : first);
    switch (box.exec()) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return request.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
}
