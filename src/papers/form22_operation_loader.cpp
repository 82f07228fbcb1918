#include "papers/form22_operation_loader.h"

// The papers of this range are not built in yet: a label of the range selects nothing.

Form22::Form22(AppContext &app) : OperationPaperLoader(app, std::span<const OperationPaper>(), 26, 40)
{
    setWindowTitle(QStringLiteral("Form22"));
}
