#pragma once
// The instructions window: the drawn instructions screen with the sections and
// their points, the paper draw 100 ms after it loads, and the start of the
// examination once "已阅读" is ticked.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

class Form14 : public Form {
    Q_OBJECT
public:
    explicit Form14(AppContext &app);

    vb::Frame *Frame1;
    vb::Picture *Image1;  // the instructions screen
    vb::Label *Label9;  // subject
    std::array<vb::Label *, 7> SectionLabel{};  // Label1 to Label6; index 0 unused
    vb::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    vb::Label *Label7;  // examination time
    vb::Label *Label8;  // time left
    vb::CheckBox *Check1;  // 已阅读
    vb::ClickArea *Image3;  // 开始考试
    vb::ClickArea *Image4;  // 退出
    vb::Timer *Timer1;  // the draw

    void Timer1_Timer();
    void Image3_Click();
    void Image4_Click();
};

// The paper label of a draw: "第" n "套" for a number in [0, 1).
QString drawnPaperLabel(double random);
