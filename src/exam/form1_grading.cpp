#include "exam/form1_grading.h"

#include "runtime/units.h"

Form1::Form1(AppContext &app) : Form(app)
{
    design(QStringLiteral("试题评判与分析"), 645, 525, 13695, 10230, Border::FixedSingle);
    setFont(vb::font(QStringLiteral("宋体"), 9, true));
}
