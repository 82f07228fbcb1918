#pragma once
// What the drill windows share: the texts of their type boxes and prompts,
// the drill types each window offers for the chapter study selection, the
// hand-over from chapter study to a multiple-choice drill, and the moves of
// the drill-type switch between the windows.
//
// The multiple-choice windows (Form6, Form8) have the same controls, so the
// steps that write into them are templates over the window.
#include "common/app_context.h"
#include "runtime/controls.h"

#include <QString>
#include <QStringList>

class Form2;

namespace drill {

inline QString choiceType() { return QStringLiteral("选择题"); }
inline QString fillType() { return QStringLiteral("填空题"); }
inline QString operationType() { return QStringLiteral("操作题"); }
inline QString singleSet() { return QStringLiteral("共一套"); }
inline QString firstSetPrompt() { return QStringLiteral("请单击“下一题”按钮开始做第一套题"); }
inline QString fillPrompt() { return QStringLiteral("请单击“下一题”按钮开始做填空题"); }
// Captions of the four option buttons while no question is shown.
QStringList optionPlaceholders();

// The chapter study selection as the drill windows read it, live (loading
// chapter study when it is not loaded): the ticked module option (0, 2 to 6,
// -1 when none) and the selected section (from 0, -1 when none).
int chosenModule(AppContext &app);
int chosenSection(AppContext &app);
// The first multiple-choice window serves the modules 0, 2 and 3.
bool servedByForm6(int module);

// The type box entries of each drill window for the chapter study selection.
QStringList form6Types(AppContext &app);
QStringList form8Types(AppContext &app);  // also the fill-in window's
QStringList form7Types(AppContext &app);

// The set list entries of a multiple-choice window for a section: "共一套",
// or one entry per set where the section's bank has several.
QStringList choiceSetEntries(const QString &module, const QString &section);

// Switch moves, each from the window that leaves: the first two open the
// fill-in or operation window with the caller's module and section captions;
// the third brings back the multiple-choice window of the module, with the
// captions it holds.
void openFillDrill(AppContext &app, const QString &module, const QString &section);
void openOperationDrill(AppContext &app, const QString &module, const QString &section);
void backToChoiceDrill(AppContext &app);

// Looks the multiple-choice windows share: a centred caption of the drill key,
// the bordered stem label in the system's window colours and the centred
// verdict box.
void styleKeyLabel(vb::Label *label, double points);
void styleStemLabel(vb::Label *label, double points);
void styleVerdictBox(vb::TextBox *box);

// Hides a window only when it is loaded. For a window that the switch unloads
// right after, this leaves the same windows as a hide that loads it first.
template <typename F> void hideIfLoaded(Forms &forms)
{
    if (forms.isLoaded<F>())
        forms.hide<F>();
}

template <typename ChoiceDrill> void showPlaceholders(ChoiceDrill &window)
{
    const QStringList captions = optionPlaceholders();
    for (int i = 0; i < 4; ++i)
        window.Optbutton[std::size_t(i)]->setText(captions.at(i));
}

template <typename ChoiceDrill> void centrePrompt(ChoiceDrill &window, const QString &prompt)
{
    window.Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    window.Label1->setCaption(prompt);
}

// The hand-over of chapter study to a multiple-choice window that it has just
// loaded afresh. A null module caption leaves the module label as it is.
template <typename ChoiceDrill>
void handOverToChoiceDrill(ChoiceDrill &target, const QString &module, const QString &section)
{
    if (!module.isNull())
        target.Label3->setCaption(module);
    target.Label4->setCaption(section);
    centrePrompt(target, firstSetPrompt());
    showPlaceholders(target);
    target.Combo3->setText(choiceType());
    target.List1->clear();
    for (const QString &entry : choiceSetEntries(target.Label3->caption(), section))
        target.List1->addItem(entry);
    target.app.forms.show(target);
    target.Optbutton[3]->setValue(false);
    target.List1->setListIndex(0);
}

// A multiple-choice window brought back by the switch of the fill-in or operation window.
template <typename ChoiceDrill> void bringBackChoiceDrill(ChoiceDrill &window)
{
    window.app.forms.show(window);
    window.Combo3->setText(choiceType());
    centrePrompt(window, firstSetPrompt());
    window.List1->setListIndex(0);
    showPlaceholders(window);
}

} // namespace drill
