/*
 * Choice paper loader for papers 21 to 40.
 */
#include "papers/form23_choice_loader.h"

// Passes the bank range together with its first and last paper numbers.
Form23::Form23(AppContext &app) : ChoicePaperLoader(app, choicePapers21to40(), 21, 40)
{
    setWindowTitle(QStringLiteral("选择题"));
}
