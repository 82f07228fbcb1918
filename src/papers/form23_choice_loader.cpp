#include "papers/form23_choice_loader.h"

// The papers of this range are not built in yet: a label of the range selects nothing.

Form23::Form23(AppContext &app) : ChoicePaperLoader(app, std::span<const ChoicePaper>(), 21, 40)
{
    setWindowTitle(QStringLiteral("选择题"));
}
