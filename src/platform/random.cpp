/*
 * Draws uniform doubles from a Qt generator seeded with the milliseconds elapsed today.
 */
#include "platform/random.h"

#include <QTime>

RealRandom::RealRandom()
{
    seedFromTimeOfDay();
}

void RealRandom::seedFromTimeOfDay()
{
    m_generator.seed(quint32(QTime::currentTime().msecsSinceStartOfDay()));
}

double RealRandom::next()
{
    return m_generator.generateDouble();
}
