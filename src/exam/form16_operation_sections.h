#pragma once
// The operation-section window of the mock examination: the five section
// texts, and the picture that starts the multiple-choice section. The office
// buttons, the examinee-folder buttons and the analysis buttons are still to come.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

class QMenu;
class QTabWidget;

class Form16 : public Form {
    Q_OBJECT
public:
    explicit Form16(AppContext &app);
    void load() override;

    QTabWidget *tabs;
    std::array<vb::TextBox *, 6> Text{};  // Text1 to Text5; index 0 unused
    vb::ClickArea *Image3;  // start answering the multiple-choice section
    std::array<vb::CommandButton *, 6> Command4{};  // 试题分析 of sections 1 to 5; index 0 unused
    QMenu *popmenu;

    void Image3_Click();
};
