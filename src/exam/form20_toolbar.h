#pragma once
// The examination toolbar with the clock. The clock ticks, the examinee-folder,
// progress and hide labels and the submission are still to come.
#include "runtime/controls.h"
#include "runtime/form.h"

class Form20 : public Form {
    Q_OBJECT
public:
    explicit Form20(AppContext &app);
    void load() override;

    vb::Frame *Frame1;
    vb::Label *Label9;
    vb::Label *Label10;
    vb::Label *Label11;
    vb::Label *Label5;  // minutes
    vb::Label *Label4;
    vb::Label *Label3;  // seconds
    vb::Label *Label1;
    vb::Label *Label2;
    vb::Label *Label6;
    vb::Label *Label7;
    vb::Label *Label8;  // 交卷 / 退出
    vb::Timer *Timer1;  // minutes
    vb::Timer *Timer2;  // seconds

    int minutes = 0;
    int seconds = 0;

    void Label8_Click();
};
