#pragma once
// The welcome window: the start-up window of the program.
#include "runtime/controls.h"
#include "runtime/form.h"

class Form70 : public Form {
    Q_OBJECT
public:
    explicit Form70(AppContext &app);

    vb::Picture *Image5;  // splash
    vb::Shape *Shape1;
    vb::Picture *Image1;  // entry
    vb::Picture *Image4;  // exit
    vb::Label *Label2;    // web site
    vb::Label *Label3;    // mail

    void Image1_Click();
    void Image4_Click();
    void Label2_Click();
    void Label3_Click();
};
