/*
 * Builds a window's popup menu with one named action, and routes a text box's MouseDown to it: the
 * box's own context menu is suppressed, and a right press disables and re-enables the box, then
 * pops the menu at the cursor.
 */
#include "runtime/block_edit_menu.h"

#include <QCursor>

namespace vb {

QMenu *makeBlockEditPopup(QWidget *window)
{
    auto *popmenu = new QMenu(QStringLiteral("快捷菜单"), window);
    popmenu->setObjectName(QStringLiteral("popmenu"));
    QAction *neirong = popmenu->addAction(QStringLiteral("禁止右键"));
    neirong->setObjectName(QStringLiteral("neirong"));
    return popmenu;
}

void blockEditMouseDown(TextBox *box, QMenu *popmenu, int button)
{
    if (button != RightButton)
        return;
    box->setEnabled(false);
    box->setEnabled(true);
    popmenu->popup(QCursor::pos());
}

void applyBlockEditMenu(TextBox *box, QMenu *popmenu)
{
    box->suppressEditMenu();
    // The lambda holds raw box and menu pointers, so both must stay alive while the handler can
    // run; the shift and position arguments are dropped.
    box->onMouseDown = [box, popmenu](int button, int, int, int) { blockEditMouseDown(box, popmenu, button); };
}

} // namespace vb
