#pragma once
// The grading and analysis window that closes a mock examination. Only its
// frame so far; the rows and review boxes are still to come.
#include "runtime/form.h"

class Form1 : public Form {
    Q_OBJECT
public:
    explicit Form1(AppContext &app);
};
