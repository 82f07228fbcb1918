#pragma once
// The operation paper loader of papers 26 to 40.
#include "papers/paper_loader.h"

class Form22 : public OperationPaperLoader {
    Q_OBJECT
public:
    explicit Form22(AppContext &app);
};
