#pragma once
// The examination toolbar: a strip above all windows with the examinee, the
// clock and five labels that act as buttons. The caption of Label8 tells the
// mode: "交卷" in an examination, "退出" in training.
#include "runtime/controls.h"
#include "runtime/form.h"

class Form20 : public Form {
    Q_OBJECT
public:
    explicit Form20(AppContext &app);
    void load() override;

    vb::Frame *Frame1;
    vb::Picture *Image1;  // the toolbar picture
    vb::Label *Label9;  // subject
    vb::Label *Label10;  // ticket number
    vb::Label *Label11;  // name
    vb::Label *Label5;  // minutes
    vb::Label *Label4;  // ":"
    vb::Label *Label3;  // seconds
    vb::Label *Label1;  // 考生文件夹
    vb::Label *Label2;  // 作答进度
    vb::Label *Label6;  // 隐藏试题 / 显示试题
    vb::Label *Label7;  // 帮助
    vb::Label *Label8;  // 交卷 / 退出
    vb::Timer *Timer1;  // minutes, every 63 s
    vb::Timer *Timer2;  // seconds

    int ClockMinutes = 89;
    int ClockSeconds = 60;

    void Timer1_Timer();
    void Timer2_Timer();
    void Label1_Click();
    void Label2_Click();
    void Label6_Click();
    void Label8_Click();

protected:
    // The window manager's close request (Alt+F4) is refused while an
    // examination runs: the clock and "交卷" must stay.
    void titleBarClose() override;
    // On screen, the toolbar keeps its strip at the top of the screen, so that
    // maximised office windows leave it free; hidden or unloaded, it gives it back.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    // Shows the answer-progress window, which comes up with the counts of its
    // cells; once the examination time is up it offers only "确定".
    void showProgress();
    // Time-up's end of the examination: the instructions window and the
    // operation-section window go. Runs also when a submission unloaded the
    // toolbar while the time-up box was up.
    void endTimeUp();
    bool m_timeUp = false;
};
