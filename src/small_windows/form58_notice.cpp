/*
 * Builds the notice window: a label, starting as three blanks, for the caller's message, and a 关闭
 * button. Its click hides the window and then unloads it through app.forms.
 */
#include "small_windows/form58_notice.h"

#include "common/app_context.h"
#include "runtime/units.h"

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
    app.forms.hide(*this);
    app.forms.unload(*this);
}
