#pragma once
// Clicks of a learner in chapter study and the drill windows.
#include "clicks.h"
#include "fakes.h"

#include "runtime/controls.h"
#include "shell/form59_main_menu.h"
#include "study/form2_chapter_study.h"

#include <QtTest>

// Clicks the list entry at the row.
inline void clickRow(vb::ListBox *list, int row)
{
    QVERIFY(list->isVisible());
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Picks the entry of a drop-down as a learner does.
inline void pick(vb::ComboBox *box, const QString &entry)
{
    QVERIFY(box->isVisible());
    const int index = box->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    box->setCurrentIndex(index);
    emit box->activated(index);
}

inline QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

inline QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// From the main menu to chapter study, as a learner enters it.
inline Form2 &openChapterStudy(TestApp &t)
{
    Form59 &menu = t.forms().show<Form59>();
    QTest::mouseClick(menu.Command2, Qt::LeftButton);
    return t.forms().get<Form2>();
}

// Ticks a module and selects a section of chapter study.
inline void chooseSection(Form2 &study, int module, int section)
{
    click(study.Optton[std::size_t(module)]);
    if (section != 0)
        clickRow(study.List1, section);
}
