#pragma once
// The login window of the mock examination: a drawn login screen of the
// examination client with the ticket-number box laid over it.
#include "runtime/controls.h"
#include "runtime/form.h"

class Form12 : public Form {
    Q_OBJECT
public:
    explicit Form12(AppContext &app);

    vb::Frame *Frame1;
    vb::Picture *Image1;  // the login screen
    vb::TextBox *Text1;  // ticket number
    vb::Label *Label5;  // hint
    vb::ClickArea *Image5;  // 下一步
    vb::ClickArea *Image4;  // 退出

    void Image5_Click();
    void Image4_Click();
};
