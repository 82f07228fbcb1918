#include "platform/message_boxes.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {
// The room a title bar takes beside its title: icon, close button, margins.
constexpr int TitleBarExtras = 110;
} // namespace

MsgAnswer RealMessageBoxes::ask(QWidget *parent, const MessageRequest &request)
{
    // The window runtime keeps the owner alive while the box waits and gives
    // a box without a title of its own the application's title.
    QMessageBox box(parent);
    box.setWindowTitle(request.title);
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
    // Wide enough for its whole title: the window manager elides a long title
    // in a short box. The title bar's buttons and icon need room beside it.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarExtras;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return request.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
}
