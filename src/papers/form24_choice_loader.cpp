/*
 * Choice paper loader for papers 1 to 20.
 */
#include "papers/form24_choice_loader.h"

// Passes the bank range together with its first and last paper numbers.
Form24::Form24(AppContext &app) : ChoicePaperLoader(app, choicePapers1to20(), 1, 20)
{
    setWindowTitle(QStringLiteral("Form24"));
}
