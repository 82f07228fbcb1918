#pragma once
// Steps of the examination road as a learner takes them, shared by the
// examination tests.
#include "clicks.h"
#include "fakes.h"

#include "exam/form10_paper_chooser.h"
#include "exam/form12_login.h"
#include "exam/form13_examinee.h"
#include "exam/form14_instructions.h"
#include "exam/form16_operation_sections.h"
#include "exam/form1_grading.h"
#include "exam/form20_toolbar.h"
#include "exam/form21_mode_chooser.h"

#include <QtTest>

namespace road {

// The mode chooser with the examination mode ticked and confirmed: the login window.
inline Form12 &login(TestApp &t)
{
    Form21 &mode = t.forms().show<Form21>();
    click(mode.Option1[1]);
    click(mode.Command4);
    return t.forms().get<Form12>();
}

// A training run on the paper, started from the paper chooser as a learner
// does: the operation-section window.
inline Form16 &startTraining(TestApp &t, const QString &paper)
{
    click(t.forms().show<Form21>().Command4);
    Form10 &chooser = t.forms().get<Form10>();
    chooser.Combo1->setText(paper);
    click(chooser.Command2);
    return t.forms().get<Form16>();
}

// Signed in with the preset number and confirmed: the confirmation window.
inline Form13 &confirmation(TestApp &t)
{
    Form12 &f = login(t);
    t.messages.answers.push_back(MsgAnswer::Yes);
    click(f.Image5);
    return t.forms().get<Form13>();
}

// On to the instructions, the paper drawn with the given number in [0, 1).
inline Form14 &instructions(TestApp &t, double random)
{
    Form13 &f = confirmation(t);
    click(f.Image4);
    Form14 &instructions = t.forms().get<Form14>();
    t.random.values.push_back(random);
    instructions.Timer1_Timer();
    return instructions;
}

// Ticked "已阅读" and started: the examination runs.
inline void start(TestApp &t, double random)
{
    Form14 &f = instructions(t, random);
    click(f.Check1);
    click(f.Image3);
}

// An examination that has started, its timers stopped so that the test drives them.
inline Form20 &examination(TestApp &t, double random = 0.3)
{
    start(t, random);
    Form20 &toolbar = t.forms().get<Form20>();
    toolbar.Timer1->setEnabled(false);
    toolbar.Timer2->setEnabled(false);
    return toolbar;
}

// The clock's last minute runs out: the time-up box comes.
inline void timeRunsOut(Form20 &toolbar)
{
    toolbar.ClockMinutes = 1;
    toolbar.Timer1_Timer();
}

// Row k of the grading window as it reads: answer, key, score.
inline QStringList gradingRow(TestApp &t, int k)
{
    const Form1 &grading = t.forms().get<Form1>();
    return {grading.Text5[k]->text(), grading.Text4[k]->text(), grading.Text3[k]->text()};
}

} // namespace road
