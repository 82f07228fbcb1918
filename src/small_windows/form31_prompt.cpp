/*
 * Builds the text prompt window: one locked text box in 12-point 宋体 with the block-edit popup menu
 * attached.
 */
#include "small_windows/form31_prompt.h"

#include "common/app_context.h"
#include "runtime/block_edit_menu.h"
#include "runtime/spaced_text.h"
#include "runtime/units.h"

Form31::Form31(AppContext &app) : Form(app)
{
    design(QStringLiteral("提示"), 4065, 4350, 7935, 2925);
    setBackColor(0x00C0E0FF);
    Text1 = new vb::TextBox(this, QStringLiteral("Text1"), 120, 120, 7695, 2655);
    vb::spaceLines(Text1);  // full-width quotation marks clear of the line above
    // Locked, so the shown answers cannot be typed over.
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 12));
    popmenu = vb::makeBlockEditPopup(this);
    vb::applyBlockEditMenu(Text1, popmenu);
}
