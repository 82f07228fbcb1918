#pragma once
// The answer-progress window of the examination toolbar: one cell per item
// (questions 1 to 20, operation sections 21 to 25), green once answered, the
// counts of its cells and the submission check's "确定" and "取消". Whenever
// the window is on screen, its counts are those of its cells.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

class Form15 : public Form {
    Q_OBJECT
public:
    static constexpr int Cells = 25;

    explicit Form15(AppContext &app);

    vb::Frame *Frame1;
    vb::Picture *Image1;
    vb::Label *Label17, *Label18, *Label19;  // [ total ]
    vb::Label *Label20, *Label21, *Label22;  // [ answered ]
    vb::Label *Label23, *Label24, *Label25;  // [ unanswered ]
    vb::Frame *Frame2;  // cells 1 to 20
    // The cells: number label and circle of item k at index k (index 0 unused).
    std::array<vb::Label *, Cells + 1> Label3{};
    std::array<vb::Circle *, Cells + 1> Shape2{};
    // Heading bars, icons and names of the five operation sections.
    vb::Label *Label7, *Label9, *Label11, *Label13, *Label15;
    vb::Picture *Image2, *Image3, *Image4, *Image5, *Image6;
    vb::Label *Label8, *Label10, *Label12, *Label14, *Label16;
    vb::Frame *Frame3, *Frame4, *Frame5, *Frame8, *Frame10;  // cells 21 to 25
    vb::Frame *Frame6, *Frame9, *Frame11;  // separator lines in the frames of cells 23 to 25
    vb::Frame *Frame7;  // bottom strip
    vb::Label *Label4;  // 有
    vb::Label *Label5;  // unanswered count
    vb::Label *Label6;  // 试题未作答，确认交卷？
    vb::CommandButton *Command1;  // 确定
    vb::CommandButton *Command2;  // 取消

    // Puts the answered mark on cell k (1 to 25); the counts on screen follow.
    void markAnswered(int k);
    // Cell k counts as answered.
    bool isAnswered(int k) const;
    // Counts the answered cells into the context's counts and writes them
    // into the window.
    void writeCounts();

    void Command1_Click();
    void Command2_Click();

protected:
    // The window comes up with the counts of its cells.
    void showEvent(QShowEvent *event) override;
};

// A count as the window shows it: a blank in the sign's place, then the digits.
QString countText(int n);

