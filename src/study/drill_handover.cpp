#include "study/drill_handover.h"

#include "study/drill_keys.h"
#include "study/form2_chapter_study.h"
#include "study/form5_fill_drill.h"
#include "study/form6_choice_drill.h"
#include "study/form7_operation_drill.h"
#include "study/form8_choice_drill.h"

namespace drill {

QString noOperationSetsNotice()
{
    return QStringLiteral("本章节没有操作题练习。请单击“习题类型”下的三角按钮选择其他习题类型，或单击“返回”选择其他章节。");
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
    if (module == 0 || (module == 2 && section >= 0 && section <= 2))
        return {choiceType()};
    return {choiceType(), operationType()};
}

QStringList form8Types(AppContext &app)
{
    const int module = chosenModule(app);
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
    const QByteArray m = module.toUtf8(), s = section.toUtf8();
    return drillSetEntries(std::string_view(m.constData(), std::size_t(m.size())),
                           std::string_view(s.constData(), std::size_t(s.size())));
}

QStringList operationSets(AppContext &app)
{
    // One set for every section that offers operation tasks, but for the
    // internet basics, which has none.
    if (form7Types(app).size() < 2 || (chosenModule(app) == 6 && chosenSection(app) == 1))
        return {};
    return {singleSet()};
}

void openFillDrill(AppContext &app, const QString &module, const QString &section)
{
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
        tasks.Label3->setCaption(noOperationSetsNotice());
}

void backToChoiceDrill(AppContext &app)
{
    app.CurrentQuestionNo = 0;
    if (servedByForm6(chosenModule(app)))
        bringBackChoiceDrill(app.forms.get<Form6>());
    else
        bringBackChoiceDrill(app.forms.get<Form8>());
}

} // namespace drill
