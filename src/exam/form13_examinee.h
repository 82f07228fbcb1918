#pragma once
// The examinee confirmation window: the drawn examinee-information screen with
// the ticket number, name and masked identity number laid over its fields.
#include "runtime/controls.h"
#include "runtime/form.h"

class Form13 : public Form {
    Q_OBJECT
public:
    explicit Form13(AppContext &app);

    vb::Frame *Frame1;
    vb::Picture *Image1;  // the examinee-information screen
    vb::Label *Label2;  // ticket number
    vb::Label *Label1;  // name
    vb::Label *Label3;  // identity number
    vb::ClickArea *Image3;  // 重输考号
    vb::ClickArea *Image4;  // 下一步
    vb::ClickArea *Image2;  // 退出

    void Image4_Click();
    void Image3_Click();
    void Image2_Click();
};
