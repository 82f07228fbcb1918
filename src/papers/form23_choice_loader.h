#pragma once
// The choice paper loader of papers 21 to 40.
#include "papers/paper_loader.h"

class Form23 : public ChoicePaperLoader {
    Q_OBJECT
public:
    explicit Form23(AppContext &app);
};
