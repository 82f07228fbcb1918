/*
 * Builds the hint window: one bordered SpacedLabel whose background takes the window's own colour,
 * for the operation drills to fill.
 */
#include "small_windows/form30_hint.h"

#include "common/app_context.h"
#include "runtime/units.h"

Form30::Form30(AppContext &app) : Form(app)
{
    design(QStringLiteral("提示"), 4050, 4335, 6060, 3240, Border::FixedSingle);
    setBackColor(0x0080C0FF);
    Label1 = new vb::SpacedLabel(this, QStringLiteral("Label1"), 120, 120, 5895, 3015);
    vb::setBackColor(Label1, 0x0080C0FF);
    Label1->setBorder(true);
}
