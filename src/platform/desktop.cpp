#include "platform/desktop.h"

#include <QDesktopServices>
#include <QUrl>

bool RealDesktop::open(const QString &target, QWidget *, int)
{
    const QUrl url(target, QUrl::StrictMode);
    // Only web and mail links leave the program this way.
    if (!url.isValid() || !(url.scheme() == "http" || url.scheme() == "https" || url.scheme() == "mailto"))
        return false;
    return QDesktopServices::openUrl(url);
}

bool RealDesktop::openFolder(const QString &hostPath)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(hostPath));
}
