/*
 * Operation paper loader for papers 1 to 25.
 */
#include "papers/form19_operation_loader.h"

// Passes the bank range together with its first and last paper numbers.
Form19::Form19(AppContext &app) : OperationPaperLoader(app, operationPapers1to25(), 1, 25)
{
    setWindowTitle(QStringLiteral("汉字录入系统"));
}
