/*
 * Builds the maker's web and mail link labels with one shared look, and opens the web site or a
 * new mail message through the desktop service.
 */
#include "common/maker_links.h"

#include "common/app_context.h"
#include "platform/desktop.h"
#include "runtime/units.h"

namespace {
// Every link has the same 9-point 宋体 font, no wrapping and a fixed background colour; only the
// text colour comes from the caller.
vb::Label *makeLink(QWidget *parent, const QString &caption, int x, int y, int w, int h, unsigned int textColour)
{
    auto *label = new vb::Label(parent, caption, x, y, w, h);
    label->setFont(vb::font(QStringLiteral("宋体"), 9, false, true));
    label->setWordWrap(false);
    vb::setBackColor(label, 0x0080C0FF);
    vb::setForeColor(label, textColour);
    label->setLink(true);
    return label;
}
} // namespace

vb::Label *makeWebLink(QWidget *parent, const MakerInfo &maker, int x, int y, int w, int h, unsigned int textColour)
{
    return makeLink(parent, QStringLiteral("公司网址：") + maker.webHost, x, y, w, h, textColour);
}

vb::Label *makeMailLink(QWidget *parent, const MakerInfo &maker, int x, int y, int w, int h, unsigned int textColour)
{
    return makeLink(parent, QStringLiteral("联系邮箱：") + maker.mail, x, y, w, h, textColour);
}

void openMakerWebSite(AppContext &app)
{
    app.desktop.open(app.maker.webAddress, nullptr, SwShowMaximized);
}

void openMakerMail(AppContext &app, QWidget *parent)
{
    // The address is prefixed with mailto: so it opens as a new message, hidden and parented to
    // the caller's window rather than maximised.
    app.desktop.open(QStringLiteral("mailto:") + app.maker.mail, parent, SwHide);
}
