/*
 * Runs the operation drill. load lists the task sets of the module and section reported by
 * drill::chosenModule and chosenSection. Picking a set shows its task list in a scrolling
 * SpacedLabel, and five "?" buttons are moved beside each task's first line whenever the list
 * scrolls or the label is resized. The task set, source document and sample picture are all found
 * by the captions Label5 and Label4 plus the chosen set entry. "原文" opens the source in the office
 * suite or a picture window, "样张" opens a picture window, and the type box switches back to the
 * choice drill. "返回" unloads the window and shows Form2.
 */
#include "study/form7_operation_drill.h"

#include "common/app_context.h"
#include "platform/message_boxes.h"
#include "platform/office_suite.h"
#include "runtime/units.h"
#include "small_windows/form30_hint.h"
#include "study/drill_handover.h"
#include "study/form2_chapter_study.h"
#include "study/form5_fill_drill.h"
#include "study/operation_sources.h"
#include "study/operation_task_bank.h"
#include "study/picture_windows.h"

#include <QCloseEvent>
#include <QScrollBar>
#include <QStyle>

namespace {
// Colours of the task area: the tooltip background behind the "?" buttons and
// the highlighted-text colour behind the task list.
constexpr unsigned int TooltipBack = 0x00E1FFFF;
constexpr unsigned int HighlightText = 0x00FFFFFF;
// Colour of the "返回" button.
constexpr unsigned int Orange = 0x000080FF;

// The text of the selected set entry; empty when none is selected.
QString selectedEntry(const vb::ListBox &list)
{
    const QListWidgetItem *item = list.currentItem();
    // Empty both when the list has no current item and when its row index is -1.
    return item && list.listIndex() >= 0 ? item->text() : QString();
}

QStringList numberedSets(int count)
{
    // The names of up to six sets; setEntries never asks for more than six.
    static const char *const names[] = {"第一套", "第二套", "第三套", "第四套", "第五套", "第六套"};
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << QString::fromUtf8(names[i]);
    return entries;
}
} // namespace

Form7::Form7(AppContext &app) : Form(app)
{
    design(QStringLiteral("操作题"), 2040, 2325, 10140, 6465, Border::FixedSingle);

    Frame4 = new vb::Frame(this, QString(), 120, 0, 8535, 1455);
    Label5 = new vb::Label(Frame4, QStringLiteral("Label5"), 240, 360, 3015, 855);
    drill::styleKeyLabel(Label5, 15);
    Line1 = new vb::Line(Frame4, 3600, 840, 4680, 840);
    Label4 = new vb::Label(Frame4, QStringLiteral("Label4"), 4800, 360, 3375, 855);
    drill::styleKeyLabel(Label4, 15);

    Label2 = new vb::Label(this, QStringLiteral("习题类型"), 8760, 120, 1215, 255);
    Label2->setFont(vb::font(QStringLiteral("宋体"), 12, true));
    Combo3 = new vb::ComboBox(this, QString(), 8760, 480, 1335, 300);
    Combo3->onClick = [this] { Combo3_Click(); };
    List1 = new vb::ListBox(this, 8760, 840, 1215, 600);
    List1->onClick = [this] { List1_Click(); };

    Frame3 = new vb::Frame(this, QString(), 120, 1560, 9855, 4095);
    Label1 = new vb::Label(Frame3, QStringLiteral("  请按下列要求做题,如果需要提示，请将鼠标移到？处单击："), 120, 480, 9495,
                           375);
    Label1->setFont(vb::font(QStringLiteral("楷体_GB2312"), 12));
    Label1->setBorder(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Frame2 = new vb::Frame(Frame3, QString(), 120, 1080, 615, 2655);
    // The five buttons' original tops and heights; each y is kept in m_designTops so it can be
    // restored when no task list is shown.
    const int tops[5] = {240, 720, 1080, 1560, 2040};
    const int heights[5] = {310, 290, 290, 290, 310};
    for (int i = 0; i < 5; ++i) {
        auto *button = new vb::CommandButton(Frame2, QStringLiteral("?"), 120, tops[i], 375, heights[i]);
        button->setColoured(TooltipBack);
        button->setAccessibleName(QStringLiteral("第%1题提示").arg(i + 1));
        button->onClick = [this, i] { Command1_Click(i); };
        Command1[std::size_t(i)] = button;
        m_designTops[std::size_t(i)] = button->y();
    }

    // The longest task lists are taller than the task area: the list scrolls
    // inside its bordered area rather than lose its last lines.
    Label3Area = new QScrollArea(Frame3);
    vb::place(Label3Area, 840, 1080, 8775, 2655);
    Label3Area->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label3Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label3Area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    vb::setBackColor(Label3Area->viewport(), HighlightText);
    Label3 = new vb::SpacedLabel(Label3Area->viewport(), QString(), 0, 0, 8775, 2655);
    Label3->setFont(vb::font(QStringLiteral("宋体"), 10.5));
    Label3->setMargin(3);
    vb::setBackColor(Label3, HighlightText);
    // The label's width leaves room for the scroll bar, so the text wraps at the same width
    // whether or not the bar is showing.
    const int scrollBar = Label3Area->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    Label3->resize(Label3Area->width() - 2 * Label3Area->frameWidth() - scrollBar,
                   Label3Area->height() - 2 * Label3Area->frameWidth());
    Label3Area->setWidget(Label3);
    // The "?" buttons follow their tasks when the list scrolls or grows.
    connect(Label3Area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeHintButtons(); });
    // The filter sees the label grow when a long list is set, and moves the buttons to match.
    Label3->installEventFilter(this);

    Frame1 = new vb::Frame(this, QString(), 3840, 5640, 1935, 735);
    Command2 = new vb::CommandButton(Frame1, QStringLiteral("原文"), 240, 240, 615, 375);
    Command2->onClick = [this] { Command2_Click(); };
    Command3 = new vb::CommandButton(Frame1, QStringLiteral("样张"), 1080, 240, 615, 375);
    Command3->onClick = [this] { Command3_Click(); };

    Command8 = new vb::CommandButton(this, QStringLiteral("返回"), 9240, 5880, 735, 375);
    Command8->setFont(vb::font(QStringLiteral("楷体_GB2312"), 9));
    Command8->setColoured(Orange);
    Command8->onClick = [this] { Command8_Click(); };
}

// Example: module 4, section 1 gives 第一套 to 第三套, module 3, section 0 gives one single-set entry,
// and module 0 gives none. Any pair without a case yields an empty list.
QStringList Form7::setEntries(int module, int section)
{
    switch (module) {
    case 2:
        return section == 3 ? numberedSets(6) : QStringList{};
    case 3:
        if (section == 0 || section == 1)
            return {drill::singleSet()};
        return section >= 2 && section <= 4 ? numberedSets(3) : QStringList{};
    case 4:
        switch (section) {
        case 0: return numberedSets(1);
        case 1: return numberedSets(3);
        case 2: return {drill::singleSet()};
        case 3: return numberedSets(3);
        case 4: return numberedSets(2);
        case 5: return numberedSets(2);
        case 6: return {drill::singleSet()};
        case 7: return {drill::singleSet()};
        default: return {};
        }
    case 5:
        if (section == 6)
            return numberedSets(2);
        return section >= 0 && section <= 7 ? QStringList{drill::singleSet()} : QStringList{};
    case 6:
        return section == 2 ? numberedSets(4) : QStringList{};
    default:
        return {};
    }
}

QString Form7::noSetNotice()
{
    return QStringLiteral("\n本章节没有操作题。\n\n请单击“习题类型”下的三角按钮选择“选择题”进行训练，"
                          "或单击“返回”按钮选择其它章节。");
}

void Form7::load()
{
    Combo3->clear();
    List1->clear();
    for (const QString &type : drill::form7Types(app))
        Combo3->addItem(type);
    for (const QString &entry : setEntries(drill::chosenModule(app), drill::chosenSection(app)))
        List1->addItem(entry);
    // With no set entries, the hint, source and sample buttons start disabled.
    enableSetButtons(List1->count() > 0);
}

void Form7::enableSetButtons(bool on)
{
    for (vb::CommandButton *button : Command1)
        button->setEnabled(on);
    Command2->setEnabled(on);
    Command3->setEnabled(on);
}

bool Form7::eventFilter(QObject *watched, QEvent *event)
{
    // Only label resizes are acted on; every event still goes on to Form::eventFilter.
    if (watched == Label3 && event->type() == QEvent::Resize)
        placeHintButtons();
    return Form::eventFilter(watched, event);
}

const OperationTaskSet *Form7::chosenSet() const
{
    // With an empty list no lookup is made; otherwise the row, which may be -1, is part of the
    // key.
    if (List1->count() == 0)
        return nullptr;
    return findOperationTaskSet(Label5->caption().toStdString(), Label4->caption().toStdString(), List1->listIndex());
}

QList<int> Form7::taskLineMiddles() const
{
    const OperationTaskSet *set = chosenSet();
    // Positions apply only while the label shows exactly this set's task list; the notice or an
    // empty caption gives no positions.
    if (!set || Label3->caption() != taskListText(*set))
        return {};
    QList<int> middles;
    // taskStarts gives where each task begins in the text, and lineRect gives the rectangle of
    // that line in label coordinates.
    for (int start : taskStarts(*set))
        middles << Label3->lineRect(start).center().y();
    return middles;
}

void Form7::placeHintButtons()
{
    const QList<int> middles = taskLineMiddles();
    if (middles.isEmpty()) {
        // Without positions, all five buttons go back to their original tops and are shown.
        for (std::size_t i = 0; i < Command1.size(); ++i) {
            Command1[i]->move(Command1[i]->x(), m_designTops[i]);
            Command1[i]->setVisible(true);
        }
        return;
    }
    for (std::size_t i = 0; i < Command1.size(); ++i) {
        vb::CommandButton *button = Command1[i];
        // Example: a set of three tasks hides buttons 4 and 5.
        if (int(i) >= middles.size()) {
            // Past the set's last task: no task, so no hint and no button.
            button->setVisible(false);
            continue;
        }
        // Into the buttons' column, which stands level with the task area.
        const int middle = Label3->mapTo(Frame3, QPoint(0, middles[int(i)])).y() - Frame2->y();
        button->move(button->x(), middle - button->height() / 2);
        // The visible band of the viewport, in Frame2 coordinates; a button whose task line has
        // scrolled out of it is hidden.
        const int viewTop = Label3Area->y() - Frame2->y() + Label3Area->frameWidth();
        const int viewBottom = viewTop + Label3Area->viewport()->height();
        button->setVisible(middle >= viewTop && middle <= viewBottom);
    }
}

void Form7::List1_Click()
{
    // The caption is cleared, the label is set back to the viewport height and the view is
    // scrolled to the top before the new text is set.
    Label3->setCaption(QString());
    // Back to the area's height; a long list grows the label again.
    Label3->resize(Label3->width(), Label3Area->viewport()->height());
    Label3Area->verticalScrollBar()->setValue(0);
    const bool hasSets = List1->count() > 0;
    enableSetButtons(hasSets);
    if (!hasSets) {
        // Nothing to choose: say so rather than leave an empty task list.
        Label3->setCaption(noSetNotice());
    } else if (const OperationTaskSet *set = chosenSet()) {
        Label3->setCaption(taskListText(*set));
    }
    placeHintButtons();
}

void Form7::Command1_Click(int index)
{
    // The hint window comes first, also when no hint is found.
    Form30 &hint = app.forms.show<Form30>();
    const OperationTaskSet *set = chosenSet();
    if (!set || index < 0 || index >= int(set->hints.size()))
        return;
    hint.Label1->setCaption(QString::fromUtf8(set->hints[std::size_t(index)]));
}

void Form7::Command2_Click()
{
    // Looked up by both captions and the selected entry text, which is empty when no set is
    // selected.
    const OperationSource source = findOperationSource(Label5->caption(), Label4->caption(), selectedEntry(*List1));
    switch (source.kind) {
    case OperationSource::None:
        return;
    case OperationSource::Picture:
        // The picture source always opens the same picture window.
        showPictureWindow(app, 37);
        return;
    case OperationSource::WordText:
        // A missing office suite and a failed open both bring the Word warning; its answer is
        // discarded.
        if (!app.office || !app.office->openText(wordSourceText()))
            static_cast<void>(ask({AppContext::appTitle(), officeFailureMessage(OfficeProgram::Word), MsgButtons::Ok,
                                   MsgIcon::Warning}));
        return;
    case OperationSource::Table:
        if (!app.office || !app.office->openTable(sourceCells(*source.table)))
            static_cast<void>(ask({AppContext::appTitle(), officeFailureMessage(OfficeProgram::Excel), MsgButtons::Ok,
                                   MsgIcon::Warning}));
        return;
    }
}

void Form7::Command3_Click()
{
    // A result of 0 means the entry has no sample, and nothing opens.
    const int window = findSampleWindow(Label5->caption(), Label4->caption(), selectedEntry(*List1));
    if (window != 0)
        showPictureWindow(app, window);
}

void Form7::Combo3_Click()
{
    const QString type = Combo3->text();
    // This window is hidden but stays loaded, while Form5 is hidden only if it is loaded, then
    // unloaded.
    if (type == drill::choiceType()) {
        drill::backToChoiceDrill(app);
        drill::hideIfLoaded<Form5>(app.forms);
        app.forms.hide(*this);
        app.forms.unload<Form5>();
    } else if (type == drill::operationType()) {
        app.forms.show(*this);
    }
}

void Form7::Command8_Click()
{
    // Unloaded, and Form2, which stayed loaded, is shown again.
    app.forms.hide(*this);
    app.forms.unload(*this);
    app.forms.show<Form2>();
}

void Form7::titleBarClose()
{
    Command8_Click();
}
