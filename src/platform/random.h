#pragma once
// Random numbers for the paper draw. The program seeds from the time of day;
// tests use a fixed sequence.

#include <QRandomGenerator>

class Random {
public:
    virtual ~Random() = default;
    // Seeds the generator afresh from the time of day.
    virtual void seedFromTimeOfDay() = 0;
    // A number in [0, 1), every value equally likely.
    virtual double next() = 0;
};

class RealRandom : public Random {
public:
    RealRandom();
    void seedFromTimeOfDay() override;
    double next() override;

private:
    QRandomGenerator m_generator;
};
