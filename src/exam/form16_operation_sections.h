#pragma once
// The operation-section window of the mock examination: six pages (the
// multiple-choice section and the five operation sections), each repeating the
// tab strip of the examination client over its own drawn picture. From here the
// learner enters the multiple-choice section, reads the task texts, starts the
// office programs or the browser, opens the examinee folder (which marks the
// section answered) and, in training, reads the reference answers.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

class QMenu;

// The page the internet section's launcher opens.
inline constexpr const char *InternetStartPage = "https://www.example.com/";

class Form16 : public Form {
    Q_OBJECT
public:
    explicit Form16(AppContext &app);
    void load() override;

    // Pages: Frame[1] multiple choice, Frame[2] to Frame[6] the five sections.
    std::array<QWidget *, 7> Frame{};
    // Background pictures of the pages (Image1, Image2, Image7, Image8, Image17, Image18).
    std::array<vb::Picture *, 7> Background{};
    // The six tabs, one member per page (index 0 to 5 = Frame1 to Frame6).
    std::array<vb::ClickArea *, 6> Image16{};  // 选择题
    std::array<vb::ClickArea *, 6> Image13{};  // 基本操作
    std::array<vb::ClickArea *, 6> Image14{};  // 字处理
    std::array<vb::ClickArea *, 6> Image15{};  // 电子表格
    std::array<vb::ClickArea *, 6> Image6{};   // 演示文稿
    std::array<vb::ClickArea *, 6> Image9{};   // 上网
    std::array<vb::CheckBox *, 6> Check1{};    // 保持在最前, one per page
    vb::ClickArea *Image3;                     // 开始作答
    std::array<vb::ClickArea *, 5> Image5{};   // 考生文件夹 of sections 21 to 25
    std::array<vb::TextBox *, 6> Text{};       // Text1 to Text5; index 0 unused
    std::array<vb::Label *, 5> Label5{};       // the material note of each section page
    std::array<vb::CommandButton *, 6> Command4{};  // 试题分析 of items 21 to 25 (index 1 to 5)
    // The launch row of the pages 字处理 to 上网 (index 0 to 3 = Frame3 to Frame6).
    std::array<vb::ClickArea *, 4> Image10{};  // Word
    std::array<vb::ClickArea *, 4> Image11{};  // Excel
    std::array<vb::ClickArea *, 4> Image12{};  // PowerPoint
    std::array<vb::ClickArea *, 4> Image4{};   // the internet section's start page
    QMenu *popmenu;

    // The page on view (1 to 6), the front one when several are visible.
    int pageShown() const;

    void Tab_Click(int page);
    void Check1_Click();
    void Image3_Click();
    void Image5_Click(int index);
    void Command4_Click(int index);
    void Image10_Click();
    void Image11_Click();
    void Image12_Click();
    void Image4_Click();
};
