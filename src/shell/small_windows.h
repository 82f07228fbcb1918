#pragma once
// The shared small windows that other windows fill and show: the review
// window, the hint window, the text prompt window and the notice window.
#include "runtime/controls.h"
#include "runtime/form.h"

class QMenu;

// 习题评析
class Form9 : public Form {
    Q_OBJECT
public:
    explicit Form9(AppContext &app);
    vb::TextBox *Text1;
    QMenu *popmenu;
};

// 提示, one label
class Form30 : public Form {
    Q_OBJECT
public:
    explicit Form30(AppContext &app);
    vb::Label *Label1;
};

// 提示, one read-only text box
class Form31 : public Form {
    Q_OBJECT
public:
    explicit Form31(AppContext &app);
    vb::TextBox *Text1;
    QMenu *popmenu;
};

// 提示 with 关闭
class Form58 : public Form {
    Q_OBJECT
public:
    explicit Form58(AppContext &app);
    vb::Label *Label1;
    vb::CommandButton *Command1;
    void Command1_Click();
};
