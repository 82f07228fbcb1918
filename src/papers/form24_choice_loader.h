#pragma once
// The choice paper loader of papers 1 to 20.
#include "papers/paper_loader.h"

class Form24 : public ChoicePaperLoader {
    Q_OBJECT
public:
    explicit Form24(AppContext &app);
};
