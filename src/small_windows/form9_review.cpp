/*
 * Builds the review window 习题评析: one locked text box in 14.25-point 楷体_GB2312 with the block-edit
 * popup attached, for other windows to fill with an analysis.
 */
#include "small_windows/form9_review.h"

#include "common/app_context.h"
#include "runtime/block_edit_menu.h"
#include "runtime/units.h"

Form9::Form9(AppContext &app) : Form(app)
{
    design(QStringLiteral("习题评析"), 3540, 3825, 5550, 3030, Border::FixedSingle);
    setBackColor(0x0080C0FF);
    Text1 = new vb::TextBox(this, QStringLiteral("Text1"), 120, 120, 5295, 2775);
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("楷体_GB2312"), 14.25));
    popmenu = vb::makeBlockEditPopup(this);
    vb::applyBlockEditMenu(Text1, popmenu);
}
