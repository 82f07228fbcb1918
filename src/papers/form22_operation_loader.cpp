/*
 * Operation paper loader for papers 26 to 40.
 */
#include "papers/form22_operation_loader.h"

// Passes the bank range together with its first and last paper numbers.
Form22::Form22(AppContext &app) : OperationPaperLoader(app, operationPapers26to40(), 26, 40)
{
    setWindowTitle(QStringLiteral("Form22"));
}
