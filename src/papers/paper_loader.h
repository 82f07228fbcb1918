#pragma once
// The paper loaders: windows without a face whose Load handler puts a paper
// into the item table. A caller shows one and hides it at once; the work runs
// only when the window passes from not loaded to loaded, and unloading it
// re-arms it. Each loader compares the current paper (the text of the paper
// chooser's drop-down, read afresh for every label) with its labels in
// ascending order and takes the first that is equal. The operation loader
// prepares the examinee folder too; what failed there is reported in one box
// of the window that runs it, once the load is done.
#include "common/app_context.h"
#include "papers/choice_bank.h"
#include "papers/operation_bank.h"
#include "runtime/form.h"
#include "runtime/forms.h"

#include <QStringList>

#include <span>

class ChoicePaperLoader : public Form {
    Q_OBJECT
public:
    ChoicePaperLoader(AppContext &app, std::span<const ChoicePaper> bank, int firstPaper, int lastPaper);
    void load() override;

private:
    std::span<const ChoicePaper> m_bank;
    int m_first;
    int m_last;
};

class OperationPaperLoader : public Form {
    Q_OBJECT
public:
    OperationPaperLoader(AppContext &app, std::span<const OperationPaper> bank, int firstPaper, int lastPaper);
    void load() override;
    // The examinee folder's report of the last load ("" when all went well),
    // handed over once.
    QString takeFolderReport();

private:
    void blankTables();
    // Makes the examinee folder and enters it; false (and the one line that
    // names the unusable folder and its cause) when it cannot be used.
    bool prepareExamineeFolder(QStringList &failures);
    void runFolderSteps(const OperationPaper &paper, QStringList &failures);
    void buildSections(const OperationPaper &paper);
    // The one box of a load: the examinee folder's real place, then one line
    // per failed folder with its cause in plain Chinese. (An examinee folder
    // that cannot be used is reported by its own one line instead.)
    QString folderFailureMessage(const QStringList &failures) const;
    // "c:\wexam\15010001（本机上的位置：…）".
    QString examineeFolderPlace() const;

    std::span<const OperationPaper> m_bank;
    int m_first;
    int m_last;
    QString m_folderReport;
};

// The current paper as the loaders read it.
QString currentPaper(AppContext &app);

// Runs a loader the way its callers do: show it and hide it at once. Its work
// happens only if it was not loaded.
template <typename Loader> void runPaperLoader(Forms &forms)
{
    forms.show<Loader>();
    forms.hide<Loader>();
}

// Reports the examinee folder's failures of the loader's last load in a box
// of `owner`. False when the owner was unloaded while the box was up (the
// examination ended meanwhile, say): the handler that runs the loader stops.
[[nodiscard]] bool reportFolderFailures(Form &owner, OperationPaperLoader &loader);

// Runs an operation loader for the window `owner`, whose handler runs it; the
// examinee folder's failures come in a box of that window. False as above.
template <typename Loader> [[nodiscard]] bool runOperationLoader(Form &owner)
{
    runPaperLoader<Loader>(owner.app.forms);
    return reportFolderFailures(owner, owner.app.forms.get<Loader>());
}

// Runs the operation loader that holds paper n ("第1套" to "第25套", "第26套" to
// "第40套"), as runOperationLoader does; any other number runs none.
[[nodiscard]] bool runOperationLoaderOf(Form &owner, int paper);
// Runs the multiple-choice loader that holds paper n ("第1套" to "第20套",
// "第21套" to "第40套"); any other number runs none.
void runChoiceLoaderOf(Forms &forms, int paper);
// Unloads the four loaders, so that the next run loads its paper afresh.
void unloadPaperLoaders(Forms &forms);
