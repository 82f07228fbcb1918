#pragma once
// The operation drill window 操作题: the task sets of the section chosen in
// chapter study, the task list of the chosen set, a "?" hint button per task,
// the set's source document ("原文") and sample picture ("样张"), the
// drill-type box and "返回".
#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/spaced_text.h"

#include <QList>
#include <QScrollArea>
#include <QStringList>

#include <array>

struct OperationTaskSet;

class Form7 : public Form {
    Q_OBJECT
public:
    explicit Form7(AppContext &app);
    void load() override;

    vb::Frame *Frame4;
    vb::Label *Label5;  // module caption of the drill
    vb::Line *Line1;
    vb::Label *Label4;  // section caption of the drill
    vb::Label *Label2;  // 习题类型
    vb::ComboBox *Combo3;  // drill type
    vb::ListBox *List1;  // task sets of the section
    vb::Frame *Frame3;
    vb::Label *Label1;  // how to ask for a hint
    vb::Frame *Frame2;
    std::array<vb::CommandButton *, 5> Command1{};  // "?" hints of tasks 1 to 5, one per task of the set
    QScrollArea *Label3Area;  // the bordered task area the task list scrolls in
    vb::SpacedLabel *Label3;  // task list of the chosen set
    vb::Frame *Frame1;
    vb::CommandButton *Command2;  // 原文
    vb::CommandButton *Command3;  // 样张
    vb::CommandButton *Command8;  // 返回

    // The set entries of a chapter study section (module option index, section index).
    static QStringList setEntries(int module, int section);
    // What the task label shows for a section without task sets.
    static QString noSetNotice();

    void List1_Click();
    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();
    void Combo3_Click();
    void Command8_Click();

protected:
    // The title-bar close goes back to chapter study, as "返回" does.
    void titleBarClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where the first line of each task of the shown list stands in the task
    // label (its vertical middle, label coordinates), task 1 first; empty
    // without a task list.
    QList<int> taskLineMiddles() const;
    // The task set chosen in the list; none when the list is empty.
    const OperationTaskSet *chosenSet() const;
    // Puts each "?" beside the first line of its task, where the list has
    // scrolled to; the buttons past the set's last task are not shown.
    void placeHintButtons();
    // The buttons that act on a task set work only while one is shown.
    void enableSetButtons(bool on);
    std::array<int, 5> m_designTops{};
};
