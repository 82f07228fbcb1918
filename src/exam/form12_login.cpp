/*
 * Checks the typed ticket number against the mock one as the learner sees it. A match fills the
 * examinee confirmation window and asks the learner to confirm it before showing that window; an
 * empty number asks for another try; any other number offers to leave, and leaving puts the
 * program in training and opens the paper chooser dressed for training.
 */
#include "exam/form12_login.h"

#include "common/app_context.h"
#include "common/typed_text.h"
#include "exam/form10_paper_chooser.h"
#include "exam/form13_examinee.h"
#include "exam/form21_mode_chooser.h"
#include "exam/mock_examinee.h"
#include "platform/message_boxes.h"
#include "runtime/units.h"

namespace {
const QString LoginTitle = QStringLiteral("全国计算机等级考试");
} // namespace

Form12::Form12(AppContext &app) : Form(app)
{
    // A borderless window: the drawn screen supplies its own frame and buttons.
    design(QStringLiteral("Form12"), 195, 1005, 15270, 9285, Border::None);
    Frame1 = new vb::Frame(this, QString(), 0, 0, 15255, 9255);
    Frame1->setFlat(true);
    Image1 = new vb::Picture(Frame1, QStringLiteral(":/exam/login.svg"), -120, 0, 15360, 9600);

    Text1 = new vb::TextBox(Frame1, QString::fromUtf8(MockTicketNumber), 7680, 4320, 2655, 495);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 18, true));
    Text1->setMultiLine(false);
    Text1->setAccessibleName(QStringLiteral("准考证号"));
    // At most 64 characters can be typed or pasted.
    Text1->setMaxLength(64);

    Label5 = new vb::Label(Frame1,
                           QStringLiteral("提示：模拟准考证号为") + QString::fromUtf8(MockTicketNumber)
                               + QStringLiteral("。正式考试时，请输入你的真实考号。"),
                           3960, 8400, 7575, 255);
    Label5->setWordWrap(false);
    Label5->setFont(vb::font(QStringLiteral("宋体"), 10.5, true));
    vb::setForeColor(Label5, 0x0000FFFF);
    vb::setBackColor(Label5, 0x00C0C000);

    Image5 = new vb::ClickArea(Frame1, QStringLiteral("下一步"), 7680, 4920, 1695, 495);
    Image5->onClick = [this] { Image5_Click(); };
    Image4 = new vb::ClickArea(Frame1, QStringLiteral("退出"), 13920, 0, 1215, 495);
    Image4->onClick = [this] { Image4_Click(); };
}

// 下一步: the ticket number is checked as a whole text, exactly, as the
// learner sees it: invisible format characters (a zero-width space, a
// direction mark copied with the number) do not count.
void Form12::Image5_Click()
{
    Forms &forms = app.forms;
    const QString typed = Text1->text();
    const QString seen = withoutInvisibleFormat(typed);
    const QString ticket = QString::fromUtf8(MockTicketNumber);
    // Whole-text equality: leading or trailing blanks make the number unknown.
    if (seen == ticket) {
        Form13 &examinee = forms.get<Form13>();
        // The window is only filled here; it shows only after a Yes.
        examinee.Label2->setCaption(ticket);
        examinee.Label1->setCaption(QString::fromUtf8(MockExamineeName));
        examinee.Label3->setCaption(QString::fromUtf8(MockIdentityMasked));
        const QString confirmation = QStringLiteral("您输入的准考证号是：") + ticket + QLatin1Char('\n')
                                     + QStringLiteral("您的姓名是：") + QString::fromUtf8(MockExamineeName)
                                     + QLatin1Char('\n') + QStringLiteral("您的身份证号是：")
                                     + QString::fromUtf8(MockIdentityMasked) + QLatin1Char('\n')
                                     + QStringLiteral("请问是否正确？");
        const std::optional<MsgAnswer> answer = ask({LoginTitle, confirmation, MsgButtons::YesNo, MsgIcon::Warning, 0});
        // No answer means this window was unloaded while its box was up; nothing more is done.
        if (!answer)
            return;
        if (answer == MsgAnswer::Yes) {
            forms.show(examinee);
            forms.hide(*this);
        } else {
            // Returns focus to the box with the typed number kept.
            Text1->setFocus();
        }
        return;
    }
    // Text made only of invisible characters, such as a lone zero-width space, counts as empty.
    if (seen.isEmpty()) {
        if (ask({LoginTitle, QStringLiteral("准考证号不能为空，请重新登录！"), MsgButtons::OkCancel, MsgIcon::Question, 0})
            == MsgAnswer::Ok)
            Text1->setFocus();
        return;
    }
    // quoteTyped gets the typed text rather than seen, doing its own cleaning.
    const QString unknown = QStringLiteral("准考证号：") + quoteTyped(typed) + QStringLiteral("不存在，退出登录系统吗？");
    const std::optional<MsgAnswer> answer = ask({LoginTitle, unknown, MsgButtons::YesNo, MsgIcon::Warning, 1});
    if (!answer)
        return;
    if (answer == MsgAnswer::Yes) {
        // Leaving the login puts the learner on the training road.
        forms.get<Form21>().Option1[0]->setValue(true);
        Form10 &papers = forms.get<Form10>();
        papers.Frame3->setCaption(QStringLiteral("共40套训练题"));
        papers.Label3->setCaption(QStringLiteral("上机"));
        papers.Label4->setCaption(QStringLiteral("训练"));
        forms.show(papers);
        forms.hide(*this);
        // Unloaded after hiding, so a later login builds the window again.
        forms.unload(*this);
    } else {
        Text1->setFocus();
    }
}

// 退出: back to the mode chooser.
void Form12::Image4_Click()
{
    // Same exit order as the other windows: hide, unload, then show the chooser.
    app.forms.hide(*this);
    app.forms.unload(*this);
    app.forms.show<Form21>();
}
