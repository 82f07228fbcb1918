#pragma once
// The first multiple-choice drill window: the questions of one section of the
// modules 计算机基础知识, 计算机系统 and Word 2010的使用, walked with
// "上一题" and "下一题", each answer judged at once, the analysis shown in the
// review window; its type box switches to the operation drill.
#include "study/choice_drill_window.h"

class Form6 : public ChoiceDrillWindow {
    Q_OBJECT
public:
    explicit Form6(AppContext &app);

    void List1_Click() override;
    void cmd_Click(int index) override;
    void Command1_Click() override;
    void Command5_Click() override;

    const ChoiceDrillSet *currentSet() const override;

protected:
    QStringList drillTypes() override;

private:
    // A box with the text; false when this window was unloaded while it was up.
    [[nodiscard]] bool tell(const QString &text);
};
