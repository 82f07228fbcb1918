/*
 * Shows the five-minute warning of the examination clock with a close button; closing hides the
 * window and then unloads it, rather than leaving it loaded.
 */
#include "exam/form17_warning.h"

#include "common/app_context.h"
#include "runtime/units.h"

Form17::Form17(AppContext &app) : Form(app)
{
    design(QStringLiteral("报警"), 1065, 1350, 3960, 1980);
    Label1 = new vb::Label(this, QStringLiteral("  考试时间还有最后5分钟！"), 600, 480, 2895, 255);
    Label1->setWordWrap(false);
    Label1->setFont(vb::font(QStringLiteral("宋体"), 12));
    Command1 = new vb::CommandButton(this, QStringLiteral("关闭窗口"), 1200, 1320, 1455, 375);
    Command1->onClick = [this] { Command1_Click(); };
}

void Form17::Command1_Click()
{
    app.forms.hide(*this);
    app.forms.unload(*this);
}
