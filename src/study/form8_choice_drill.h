#pragma once
// The second multiple-choice drill window: the Excel, PowerPoint and internet
// modules. Chapter study hands it a module and a section; the learner walks the
// section's set, has each choice judged at once and reads its explanation.
#include "study/choice_drill_window.h"

class Form8 : public ChoiceDrillWindow {
    Q_OBJECT
public:
    explicit Form8(AppContext &app);

    void List1_Click() override;
    void cmd_Click(int index) override;
    void Command1_Click() override;
    void Command5_Click() override;

    const ChoiceDrillSet *currentSet() const override;

    // Shown in place of the start prompt for a section without a set of its own.
    static QString noSetNotice();

protected:
    QStringList drillTypes() override;

private:
    void notify(const QString &text);
};
