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

// Clicks an option button near the right end of its row, well clear of its
// circle and caption: the empty part of the row a learner may click.
inline void clickRightEnd(QAbstractButton *option)
{
    const QPoint at(option->width() - 4, option->height() / 2);
    QVERIFY2(at.x() > 40 + option->fontMetrics().horizontalAdvance(option->text()) + 100, qPrintable(option->text()));
    QTest::mouseClick(option, Qt::LeftButton, {}, at);
}
