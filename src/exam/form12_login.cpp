#include "exam/form12_login.h"

#include "exam/mock_examinee.h"

Form12::Form12(AppContext &app) : Form(app)
{
    design(QStringLiteral("Form12"), 195, 1005, 15270, 9285, Border::None);
    Text1 = new vb::TextBox(this, QString::fromUtf8(MockTicketNumber), 6240, 4320, 3255, 375);
}
