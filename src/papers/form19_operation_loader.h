#pragma once
// The operation paper loader of papers 1 to 25.
#include "papers/paper_loader.h"

class Form19 : public OperationPaperLoader {
    Q_OBJECT
public:
    explicit Form19(AppContext &app);
};
