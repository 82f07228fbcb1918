#pragma once
// The exit window: an advertising banner and the end picture.
#include "runtime/controls.h"
#include "runtime/form.h"

class Form25 : public Form {
    Q_OBJECT
public:
    explicit Form25(AppContext &app);

    vb::Picture *Image1;  // banner
    vb::Picture *Image4;  // end

    void Image1_Click();
    void Image4_Click();
};
