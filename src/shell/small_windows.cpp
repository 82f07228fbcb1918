/*
 * Builds the four shared small windows, the review window, two hint windows and the notice window,
 * each in its constructor. Each one sets its caption, frame and colour through design and
 * setBackColor, then adds its controls, and other windows fill in the text afterwards. The two
 * windows with a text box lock it and attach the block-edit popup menu. Only the notice window has
 * behaviour of its own, in its close button.
 */
#include "shell/small_windows.h"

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

Form30::Form30(AppContext &app) : Form(app)
{
    design(QStringLiteral("提示"), 4050, 4335, 6060, 3240, Border::FixedSingle);
    setBackColor(0x0080C0FF);
    Label1 = new vb::Label(this, QStringLiteral("Label1"), 120, 120, 5895, 3015);
    vb::setBackColor(Label1, 0x0080C0FF);
    Label1->setBorder(true);
}

Form31::Form31(AppContext &app) : Form(app)
{
    design(QStringLiteral("提示"), 4065, 4350, 7935, 2925);
    setBackColor(0x00C0E0FF);
    Text1 = new vb::TextBox(this, QStringLiteral("Text1"), 120, 120, 7695, 2655);
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 12));
    popmenu = vb::makeBlockEditPopup(this);
    vb::applyBlockEditMenu(Text1, popmenu);
}

Form58::Form58(AppContext &app) : Form(app)
{
    design(QStringLiteral("提示"), 2565, 4350, 8010, 1665);
    setBackColor(0x0080C0FF);
    Label1 = new vb::Label(this, QStringLiteral("   "), 240, 240, 7575, 855);
    vb::setBackColor(Label1, 0x0080C0FF);
    Label1->setFont(vb::font(QStringLiteral("楷体_GB2312"), 12));
    Command1 = new vb::CommandButton(this, QStringLiteral("关闭"), 3600, 1200, 855, 375);
    Command1->setFont(vb::font(QStringLiteral("楷体_GB2312"), 12));
    Command1->onClick = [this] { Command1_Click(); };
}

void Form58::Command1_Click()
{
    // The window is first hidden and then unloaded through the shared app.forms registry, rather
    // than being closed as a widget directly.
    app.forms.hide(*this);
    app.forms.unload(*this);
}
