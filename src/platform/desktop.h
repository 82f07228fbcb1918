#pragma once
// Opening things outside the program: web addresses and mail links in the
// default programs, folders in the file manager.

#include <QString>

class QWidget;

// Show-window values the callers pass along; recorded, not honoured.
enum ShowWindow { SwHide = 0, SwShowNormal = 1, SwShowMaximized = 3 };

class Desktop {
public:
    virtual ~Desktop() = default;
    // A web address or a "mailto:" address. False when nothing could take it.
    virtual bool open(const QString &target, QWidget *parent, int showWindow) = 0;
    // A folder of the host file system in the file manager.
    virtual bool openFolder(const QString &hostPath) = 0;
};

class RealDesktop : public Desktop {
public:
    bool open(const QString &target, QWidget *parent, int showWindow) override;
    bool openFolder(const QString &hostPath) override;
};
