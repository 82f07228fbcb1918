#pragma once
// The right-click rule of the read-only text boxes of the review, prompt,
// grading, multiple-choice and operation-section windows: a right-button press
// disables and re-enables the box, then pops up the window's own hidden menu
// "快捷菜单" with its single item "禁止右键", so the platform's edit menu never
// opens. Any other button behaves as usual.
#include "runtime/controls.h"

#include <QMenu>

namespace vb {

// The hidden menu a window carries for the rule.
QMenu *makeBlockEditPopup(QWidget *window);

// Handles one MouseDown of a box under the rule.
void blockEditMouseDown(TextBox *box, QMenu *popmenu, int button);

// Puts a box under the rule with the window's menu.
void applyBlockEditMenu(TextBox *box, QMenu *popmenu);

} // namespace vb
