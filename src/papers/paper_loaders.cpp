/*
 * Maps a paper number to the loader that holds it: Form19 for operation papers 1–25 and Form22 for
 * 26–40, Form24 for choice papers 1–20 and Form23 for 21–40. Unloading all four makes the next run
 * load afresh.
 */
#include "papers/paper_loader.h"

#include "papers/form19_operation_loader.h"
#include "papers/form22_operation_loader.h"
#include "papers/form23_choice_loader.h"
#include "papers/form24_choice_loader.h"

bool runOperationLoaderOf(Form &owner, int paper)
{
    if (paper >= 1 && paper <= 25)
        return runOperationLoader<Form19>(owner);
    if (paper >= 26 && paper <= 40)
        return runOperationLoader<Form22>(owner);
    // With no loader run, nothing can have failed, so true lets the caller's handler go on.
    return true;
}

void runChoiceLoaderOf(Forms &forms, int paper)
{
    if (paper >= 1 && paper <= 20)
        runPaperLoader<Form24>(forms);
    else if (paper >= 21 && paper <= 40)
        runPaperLoader<Form23>(forms);
}

void unloadPaperLoaders(Forms &forms)
{
    forms.unload<Form19>();
    forms.unload<Form22>();
    forms.unload<Form23>();
    forms.unload<Form24>();
}
