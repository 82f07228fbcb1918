#pragma once
// A learner's click on a control of a window on screen.
#include <QRadioButton>
#include <QtTest>

// Clicks a visible control with the left button; an option button on its
// circle, where most learners click it.
inline void click(QWidget *w)
{
    const QString name = !w->accessibleName().isEmpty() ? w->accessibleName()
                         : !w->objectName().isEmpty() ? w->objectName()
                                                      : QString::fromLatin1(w->metaObject()->className());
    QVERIFY2(w->isVisible(), qPrintable(name));
    if (qobject_cast<QRadioButton *>(w))
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
}
