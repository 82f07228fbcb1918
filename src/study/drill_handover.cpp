/*
 * Provides the drill windows' shared helpers: the looks of the multiple-choice windows, the
 * readers of chapter study's module option and section list, the type lists built from them and
 * the switch moves between windows. Each type list and move reads Form2 through app.forms.get at
 * the moment of the call, so it follows the selection as it stands then.
 */
#include "study/drill_handover.h"

#include "common/curriculum_names.h"
#include "runtime/units.h"
#include "study/form2_chapter_study.h"
#include "study/form5_fill_drill.h"
#include "study/form6_choice_drill.h"
#include "study/form7_operation_drill.h"
#include "study/form8_choice_drill.h"

#include <QTextDocument>

namespace drill {

void styleKeyLabel(vb::Label *label, double points)
{
    label->setFont(vb::font(QStringLiteral("楷体_GB2312"), points));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void styleStemLabel(vb::Label *label, double points)
{
    label->setFont(vb::font(QStringLiteral("宋体"), points, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setBorder(true);
    label->setAutoFillBackground(true);
    // Window and WindowText take the palette's Base and Text colours. Qt paints the Window colour
    // behind a label only when autoFillBackground is on, hence the call just above.
    QPalette p = label->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    p.setColor(QPalette::WindowText, p.color(QPalette::Text));
    label->setPalette(p);
}

void styleVerdictBox(vb::TextBox *box)
{
    box->setFont(vb::font(QStringLiteral("楷体_GB2312"), 18, true));
    // The centring is set as the document's default text option, so every text written later with
    // setText is centred as well.
    box->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vb::setBackColor(box, 0x0080C0FF);
}

QStringList optionPlaceholders()
{
    return {QStringLiteral("第一个答案"), QStringLiteral("第二个答案"), QStringLiteral("第三个答案"),
            QStringLiteral("第四个答案")};
}

int chosenModule(AppContext &app)
{
    return app.forms.get<Form2>().tickedModule();
}

int chosenSection(AppContext &app)
{
    return app.forms.get<Form2>().List1->listIndex();
}

bool servedByForm6(int module)
{
    return module == 0 || module == 2 || module == 3;
}

QStringList form6Types(AppContext &app)
{
    const int module = chosenModule(app);
    const int section = chosenSection(app);
    // For example, module 2 with section 1 offers 选择题 only, while module 2 with section 3, or
    // module 3 with any section, also offers 操作题. Module 2 with section −1 gets the two-entry
    // list.
    if (module == 0 || (module == 2 && section >= 0 && section <= 2))
        return {choiceType()};
    return {choiceType(), operationType()};
}

QStringList form8Types(AppContext &app)
{
    const int module = chosenModule(app);
    // Module 6 with section 0 leaves out 操作题; any other module but 0 gets all three types.
    if (module == 0 || (module == 6 && chosenSection(app) == 0))
        return {choiceType(), fillType()};
    return {choiceType(), fillType(), operationType()};
}

QStringList form7Types(AppContext &app)
{
    const int module = chosenModule(app);
    const int section = chosenSection(app);
    if (module == 0 || (module == 2 && section >= 0 && section <= 2) || (module == 6 && section == 0))
        return {choiceType()};
    return {choiceType(), operationType()};
}

QStringList choiceSetEntries(const QString &module, const QString &section)
{
    // The captions are converted to UTF-8 because the bank keys are narrow strings. The two
    // QByteArrays hold the bytes the string_views point to for the length of the call.
    const QByteArray m = module.toUtf8(), s = section.toUtf8();
    return drillSetEntries(std::string_view(m.constData(), std::size_t(m.size())),
                           std::string_view(s.constData(), std::size_t(s.size())));
}

void openFillDrill(AppContext &app, const QString &module, const QString &section)
{
    // The question number is reset so that the fill-in window starts before its first question.
    app.CurrentQuestionNo = 0;
    Form5 &fill = app.forms.show<Form5>();
    fill.Label6->setCaption(module);
    fill.Label3->setCaption(section);
    fill.Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A section without a group of its own says so where the prompt stands.
    fill.Label2->setCaption(fill.currentGroup() ? fillPrompt() : Form5::noGroupNotice());
    fill.Combo3->setText(fillType());
    fill.List1->clear();
    fill.List1->addItem(singleSet());
    fill.List1->setListIndex(0);
    fill.Text1->setText(QString());
}

void openOperationDrill(AppContext &app, const QString &module, const QString &section)
{
    Form7 &tasks = app.forms.show<Form7>();
    tasks.Label5->setCaption(module);
    tasks.Label4->setCaption(section);
    tasks.Combo3->setText(operationType());
    // A section without task sets has no entry to select: the window says so instead.
    if (tasks.List1->count() > 0)
        tasks.List1->setListIndex(0);
    else
        tasks.Label3->setCaption(Form7::noSetNotice());
}

void backToChoiceDrill(AppContext &app)
{
    // Reset before the window is shown, so currentQuestion is null and the answer check leaves the
    // verdict alone until a question is walked to.
    app.CurrentQuestionNo = 0;
    // Modules 0, 2 and 3 go back to Form6; any other value, −1 included, goes to Form8.
    if (servedByForm6(chosenModule(app)))
        bringBackChoiceDrill(app.forms.get<Form6>());
    else
        bringBackChoiceDrill(app.forms.get<Form8>());
}

} // namespace drill
