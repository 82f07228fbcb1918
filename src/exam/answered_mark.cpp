/*
 * Paints and tests the answered look; hasAnsweredMark also needs the number's background filled,
 * so a green colour alone does not count.
 */
#include "exam/answered_mark.h"

#include "runtime/units.h"

void putAnsweredMark(vb::Label *number, vb::Circle *circle)
{
    vb::setForeColor(number, AnsweredNumberColor);
    vb::setBackColor(number, AnsweredGreen);
    circle->setFillStyle(vb::FillSolid);
    circle->setFillColor(AnsweredGreen);
}

bool hasAnsweredMark(const vb::Label *number)
{
    return number->autoFillBackground() && vb::backColor(number) == vb::color(AnsweredGreen);
}
