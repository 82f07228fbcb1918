/*
 * The constructor builds the text box; load(), which runs after it, fills it.
 */
#pragma once
// The syllabus window.
#include "runtime/controls.h"
#include "runtime/form.h"

class Form26 : public Form {
    Q_OBJECT
public:
    explicit Form26(AppContext &app);
    void load() override;

    vb::TextBox *Text1;
};
