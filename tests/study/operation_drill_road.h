#pragma once
// The road of a learner from chapter study to the operation drill window:
// choose the module and the section, start the drill, pick "操作题" in the
// type box of the multiple-choice window that opened.
#include "study_clicks.h"

#include "study/form6_choice_drill.h"
#include "study/form7_operation_drill.h"
#include "study/form8_choice_drill.h"

// Module option index and section index of chapter study for two captions; false when chapter study has none.
inline bool findSection(Form2 &study, const QString &module, const QString &section, int &moduleIndex,
                        int &sectionIndex)
{
    for (int m : {0, 2, 3, 4, 5, 6}) {
        if (study.Optton[std::size_t(m)]->text() != module)
            continue;
        study.Optton[std::size_t(m)]->setValue(true);
        const int s = itemsOf(study.List1).indexOf(section);
        if (s < 0)
            return false;
        moduleIndex = m;
        sectionIndex = s;
        return true;
    }
    return false;
}

// Opens the operation drill for a section through chapter study and the type box; null when it cannot.
inline Form7 *openOperationDrill(TestApp &t, int module, int section)
{
    Form2 &study = openChapterStudy(t);
    chooseSection(study, module, section);
    QTest::mouseClick(study.Command1, Qt::LeftButton);
    vb::ComboBox *types = nullptr;
    if (t.forms().isLoaded<Form6>() && t.forms().get<Form6>().isVisible())
        types = t.forms().get<Form6>().Combo3;
    else if (t.forms().isLoaded<Form8>() && t.forms().get<Form8>().isVisible())
        types = t.forms().get<Form8>().Combo3;
    if (!types || types->findText(QStringLiteral("操作题")) < 0)
        return nullptr;
    pick(types, QStringLiteral("操作题"));
    if (!t.forms().isLoaded<Form7>())
        return nullptr;
    return &t.forms().get<Form7>();
}

// The same by the captions.
inline Form7 *openOperationDrill(TestApp &t, const QString &module, const QString &section)
{
    int m = -1;
    int s = -1;
    if (!findSection(t.forms().get<Form2>(), module, section, m, s))
        return nullptr;
    return openOperationDrill(t, m, s);
}
