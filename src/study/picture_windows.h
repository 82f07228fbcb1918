#pragma once
// The picture windows: each shows one drawn picture, unscaled from its
// top-left corner, and nothing else. A window is at least as large as its
// picture, so the whole picture shows. They are modeless; only the learner
// closes them.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <QSize>
#include <QString>

class PictureWindow : public Form {
    Q_OBJECT
public:
    // A window of this caption and client area (twips) showing the picture of this
    // resource at its size in pixels. A fixed window has the close button only,
    // cannot be resized and stays out of the task bar.
    PictureWindow(AppContext &app, const QString &caption, bool fixed, int widthTwips, int heightTwips,
                  const QString &picture, QSize pictureSize);
    QString picture() const { return m_picture; }
    QSize pictureSize() const { return m_pictureSize; }
    bool isFixed() const { return m_fixed; }

    vb::Picture *Image1;  // the drawing

private:
    QString m_picture;
    QSize m_pictureSize;
    bool m_fixed;
};

class Form37 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form37(AppContext &app);
};

class Form38 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form38(AppContext &app);
};

class Form39 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form39(AppContext &app);
};

class Form40 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form40(AppContext &app);
};

class Form41 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form41(AppContext &app);
};

class Form42 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form42(AppContext &app);
};

class Form43 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form43(AppContext &app);
};

class Form44 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form44(AppContext &app);
};

class Form45 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form45(AppContext &app);
};

class Form46 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form46(AppContext &app);
};

class Form47 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form47(AppContext &app);
};

class Form48 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form48(AppContext &app);
};

class Form49 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form49(AppContext &app);
};

class Form50 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form50(AppContext &app);
};

class Form51 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form51(AppContext &app);
};

class Form52 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form52(AppContext &app);
};

class Form53 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form53(AppContext &app);
};

class Form54 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form54(AppContext &app);
};

class Form55 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form55(AppContext &app);
};

class Form56 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form56(AppContext &app);
};

class Form57 : public PictureWindow {
    Q_OBJECT
public:
    explicit Form57(AppContext &app);
};

// Shows picture window number 37 to 57 (loading it first); other numbers do nothing.
void showPictureWindow(AppContext &app, int number);
