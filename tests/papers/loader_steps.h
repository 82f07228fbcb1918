#pragma once
// Steps shared by the paper loader tests: choosing the current paper and
// filling the item table with sentinels that show what a loader changed.
#include "fakes.h"

#include "exam/form10_paper_chooser.h"

#include <QList>

inline void setPaper(TestApp &t, const QString &label)
{
    t.forms().get<Form10>().Combo1->setText(label);
}

inline QList<PaperItems::Table *> tablesOf(PaperItems &items)
{
    return {&items.ItemStem,    &items.ItemOptionA, &items.ItemOptionB,    &items.ItemOptionC,
            &items.ItemOptionD, &items.ItemAnswer,  &items.ItemExplanation};
}

// Every slot of every table reads "old<slot>".
inline void fillSentinels(TestApp &t)
{
    for (PaperItems::Table *table : tablesOf(t.app->items)) {
        for (int i = 0; i < PaperItems::Slots; ++i)
            (*table)[i] = QStringLiteral("old%1").arg(i);
    }
}
