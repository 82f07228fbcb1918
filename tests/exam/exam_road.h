#pragma once
// Steps of the examination road as a learner takes them, shared by the
// examination tests.
#include "clicks.h"
#include "fakes.h"

#include "exam/form12_login.h"
#include "exam/form13_examinee.h"
#include "exam/form14_instructions.h"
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

} // namespace road
