/*
 * Builds the chapter-study window and runs it: a column of module option buttons, a list of the
 * ticked module's sections, an overview box, a drill button and a back button. Ticking a module
 * refills the section list from the module table and clears the overview; clicking a section fills
 * the overview through sectionOverview. The drill button works only once an overview is showing.
 * It unloads all four drill windows, resets the shared question number and hands the module
 * caption and section name to one of two choice drills. The table's index field is also the Optton
 * slot and the module number every lookup uses.
 */
#include "study/form2_chapter_study.h"

#include "common/app_context.h"
#include "common/main_menu.h"
#include "platform/message_boxes.h"
#include "runtime/units.h"
#include "study/drill_handover.h"
#include "study/form5_fill_drill.h"
#include "study/form6_choice_drill.h"
#include "study/form7_operation_drill.h"
#include "study/form8_choice_drill.h"
#include "study/section_overviews.h"

#include <QCloseEvent>

namespace {
// One module option: index is both the Optton slot and the module number passed to
// sectionOverview, and the order of sections is the List1 row order, so a row index is a section
// index.
struct Module {
    int index;  // the option's index
    const char *caption;
    std::initializer_list<const char *> sections;  // in list order
};

// Six modules with indexes 0 and 2 to 6; no entry carries 1, so Optton[1] is never created, and
// every loop over this table skips that slot.
const Module modules[] = {
    {0, "计算机基础知识", {"计算机的发展", "信息的表示与存储", "多媒体技术简介", "计算机病毒及其防治"}},
    {2, "计算机系统", {"计算机的硬件系统", "计算机的软件系统", "操作系统", "Windows 7操作系统"}},
    {3, "Word 2010的使用",
     {"Word 2010基础", "Word的基本操作", "Word的排版技术", "Word表格的制作", "Word的图文混排功能"}},
    {4, "Excel 2010的使用",
     {"Excel 2010概述", "基本操作", "格式化工作表", "公式与函数", "图表", "工作表中的数据库操作",
      "工作表的打印和超链接", "保护数据"}},
    {5, "PowerPoint 2010的使用",
     {"PowerPoint基础", "制作简单演示文稿", "演示文稿的显示视图", "修饰幻灯片的外观", "插入图片、形状和艺术字",
      "插入表格", "幻灯片放映设计", "在其他计算机上放映演示文稿"}},
    {6, "因特网基础与简单应用", {"计算机网络基本概念", "因特网基础", "使用简单的因特网应用"}},
};

// Linear search of the table; null for -1 or any index no entry carries, such as 1.
const Module *moduleAt(int index)
{
    for (const Module &m : modules) {
        if (m.index == index)
            return &m;
    }
    return nullptr;
}
} // namespace

Form2::Form2(AppContext &app) : Form(app)
{
    design(QStringLiteral("学习科目"), 2040, 2325, 10605, 4650, Border::FixedSingle);
    const QFont song12 = vb::font(QStringLiteral("宋体"), 12);

    Frame2 = new vb::Frame(this, QStringLiteral("选择学习章节"), 120, 120, 5175, 3615);
    Frame2->setCaptionLook(song12, 0x00C00000);
    Frame3 = new vb::Frame(Frame2, QString(), 120, 360, 2535, 3135);
    int y = 240;
    // Options stack 465 apart from 240: the sixth starts at 240 + 5 × 465 = 2565 and ends at 2940,
    // inside Frame3's 3135 height.
    for (const Module &m : modules) {
        auto *option = new vb::OptionButton(Frame3, QString::fromUtf8(m.caption), 120, y, 2295, 375);
        option->setFont(vb::font(QStringLiteral("宋体"), 9, true));
        // The lambda captures the table index, not the loop position, so the "计算机系统" option calls
        // Optton_Click(2).
        option->onClick = [this, i = m.index] { Optton_Click(i); };
        Optton[std::size_t(m.index)] = option;
        y += 465;
    }
    Frame5 = new vb::Frame(Frame2, QString(), 2760, 360, 2295, 3135);
    List1 = new vb::ListBox(Frame5, 120, 240, 2055, 2775);
    List1->onClick = [this] { List1_Click(); };

    Frame1 = new vb::Frame(this, QStringLiteral("章节内容概述"), 5400, 120, 5085, 3615);
    Frame1->setCaptionLook(song12, 0x00C00000);
    Text1 = new vb::TextBox(Frame1, QString(), 120, 360, 4845, 3135);
    Text1->setFont(vb::font(QStringLiteral("楷体_GB2312"), 14.25));

    // The section list is as wide as its longest name (this machine's fonts
    // run wider than the layout was measured with); the overview gives way.
    int longest = 0;
    // Every section of every module is measured, not just the visible ones, so the list keeps one
    // width whichever module is ticked.
    for (const Module &m : modules) {
        for (const char *section : m.sections)
            longest = std::max(longest, List1->fontMetrics().horizontalAdvance(QString::fromUtf8(section)));
    }
    // Example: longest name 180 px and frame width 1 give needed = 180 + 2 + 8 = 190; a 170 px
    // list then gets extra = 20.
    const int needed = longest + 2 * List1->frameWidth() + 8;  // the item's own margins
    // The list only grows, never shrinks; Frame1 moves right by extra and narrows by the same
    // amount, so its right edge stays put.
    if (const int extra = needed - List1->width(); extra > 0) {
        List1->resize(List1->width() + extra, List1->height());
        Frame5->resize(Frame5->width() + extra, Frame5->height());
        Frame2->resize(Frame2->width() + extra, Frame2->height());
        Frame1->setGeometry(Frame1->x() + extra, Frame1->y(), Frame1->width() - extra, Frame1->height());
        Text1->resize(Text1->width() - extra, Text1->height());
    }

    Command1 = new vb::CommandButton(this, QStringLiteral("本章节同步习题训练"), 3480, 3840, 3615, 495);
    Command1->setFont(vb::font(QStringLiteral("宋体"), 15, true));
    Command1->setColoured(0x00C0FFFF);
    Command1->onClick = [this] { Command1_Click(); };
    Command3 = new vb::CommandButton(this, QStringLiteral("返回"), 9720, 4080, 735, 375);
    Command3->setFont(vb::font(QStringLiteral("楷体_GB2312"), 12));
    Command3->setColoured(0x000080FF);
    Command3->onClick = [this] { Command3_Click(); };
}

void Form2::load()
{
    // Ticks the first module, so tickedModule returns 0 from the start.
    Optton[0]->setValue(true);
}

int Form2::tickedModule() const
{
    for (const Module &m : modules) {
        if (Optton[std::size_t(m.index)]->value())
            return m.index;
    }
    return -1;
}

// The module is read back from the ticked option. The overview is cleared here because
// Command1_Click takes a non-empty overview to mean a section was chosen.
void Form2::Optton_Click(int)
{
    List1->clear();
    Text1->setText(QString());
    if (const Module *m = moduleAt(tickedModule())) {
        for (const char *section : m->sections)
            List1->addItem(QString::fromUtf8(section));
    }
    List1->setListIndex(0);
}

void Form2::List1_Click()
{
    // The overview is keyed by module number and row index; a null result leaves Text1 as it was.
    if (const char *text = sectionOverview(tickedModule(), List1->listIndex()))
        Text1->setText(QString::fromUtf8(text));
}

void Form2::Command1_Click()
{
    // An empty overview counts as no section chosen; the box's answer is discarded.
    if (Text1->text().isEmpty()) {
        static_cast<void>(ask({AppContext::appTitle(), QStringLiteral("请先选择学习章节")}));
        return;
    }
    // All four drill windows are unloaded before the hand-over, so none keeps anything from an
    // earlier section.
    app.forms.unload<Form6>();
    app.forms.unload<Form7>();
    app.forms.unload<Form5>();
    app.forms.unload<Form8>();
    // The question number is shared through AppContext; at 0, the first "下一题" in a drill steps it
    // to 1.
    app.CurrentQuestionNo = 0;
    const int module = tickedModule();
    // A null caption leaves the target's module label as it is.
    const QString moduleCaption = module >= 0 ? Optton[std::size_t(module)]->text() : QString();
    QListWidgetItem *item = List1->currentItem();
    const QString section = item ? item->text() : QString();
    // Modules 0, 2 and 3 go to Form6; 4, 5, 6, and -1 when nothing is ticked, go to Form8.
    if (module == 0 || module == 2 || module == 3)
        drill::handOverToChoiceDrill(app.forms.get<Form6>(), moduleCaption, section);
    else
        drill::handOverToChoiceDrill(app.forms.get<Form8>(), moduleCaption, section);
    app.forms.hide(*this);
}

void Form2::Command3_Click()
{
    // Hidden, then unloaded, before the main menu is shown.
    app.forms.hide(*this);
    app.forms.unload(*this);
    showMainMenu(app);
}

void Form2::titleBarClose()
{
    Command3_Click();
}
