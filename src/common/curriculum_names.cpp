/*
 * Maps the current curriculum's module and section captions to the older edition's names, which
 * several question banks are keyed by. It works by linear search through fixed tables. Sections
 * without a counterpart keep their own captions. Only the older Excel worksheet key lists two
 * drill sets.
 */
#include "common/curriculum_names.h"

namespace {
struct SectionMap {
    std::string_view module;
    std::string_view section;
    DrillKeyPair older;
};

constexpr std::string_view basicsOld = "计算机基础知识";
constexpr std::string_view windowsOld = "WindowsXP操作系统";
constexpr std::string_view wordOld = "Word2003的使用";
constexpr std::string_view excelOld = "Excel2003的使用";
constexpr std::string_view pptOld = "PowerPoint2003的使用";
constexpr std::string_view netOld = "因特网的初步知识和简单应用";

// Each current module and section pair maps to one older pair, and several current sections share
// one: both Word basics rows map to the older 基本概念与操作.
constexpr SectionMap sectionMap[] = {
    {"计算机基础知识", "计算机的发展", {basicsOld, "计算机概述"}},
    {"计算机基础知识", "信息的表示与存储", {basicsOld, "数制与编码"}},
    {"计算机系统", "计算机的硬件系统", {basicsOld, "微型计算机的硬件系统"}},
    {"计算机系统", "Windows 7操作系统", {windowsOld, "概述"}},
    {"Word 2010的使用", "Word 2010基础", {wordOld, "基本概念与操作"}},
    {"Word 2010的使用", "Word的基本操作", {wordOld, "基本概念与操作"}},
    {"Word 2010的使用", "Word的排版技术", {wordOld, "排版技术"}},
    {"Word 2010的使用", "Word表格的制作", {wordOld, "表格制作"}},
    {"Word 2010的使用", "Word的图文混排功能", {wordOld, "图文混排功能"}},
    {"Excel 2010的使用", "Excel 2010概述", {excelOld, "概述"}},
    {"Excel 2010的使用", "基本操作", {excelOld, "工作表"}},
    {"Excel 2010的使用", "图表", {excelOld, "图表"}},
    {"Excel 2010的使用", "工作表中的数据库操作", {excelOld, "数据库操作"}},
    {"PowerPoint 2010的使用", "PowerPoint基础", {pptOld, "概述"}},
    {"PowerPoint 2010的使用", "制作简单演示文稿", {pptOld, "创建演示文稿"}},
    {"PowerPoint 2010的使用", "修饰幻灯片的外观", {pptOld, "幻灯片制作"}},
    {"PowerPoint 2010的使用", "插入图片、形状和艺术字", {pptOld, "幻灯片制作"}},
    {"PowerPoint 2010的使用", "幻灯片放映设计", {pptOld, "演示文稿播放"}},
    {"因特网基础与简单应用", "计算机网络基本概念", {netOld, "计算机网络基本概念"}},
    {"因特网基础与简单应用", "因特网基础", {netOld, "因特网初步"}},
    {"因特网基础与简单应用", "使用简单的因特网应用", {netOld, "因特网的简单应用"}},
};
} // namespace

QString olderCurriculumName(const QString &name)
{
    // Only these three modules get an older name here; the basics, Windows and Word module names
    // come back unchanged.
    static const std::pair<std::string_view, std::string_view> modules[] = {
        {"Excel 2010的使用", excelOld},
        {"PowerPoint 2010的使用", pptOld},
        {"因特网基础与简单应用", netOld},
    };
    // The table holds UTF-8 string views, so the name is compared as UTF-8 bytes; the byte array
    // must outlive the view made from it.
    const QByteArray utf8 = name.toUtf8();
    const std::string_view text(utf8.constData(), std::size_t(utf8.size()));
    for (const auto &[current, older] : modules) {
        if (text == current)
            return QString::fromUtf8(older.data(), qsizetype(older.size()));
    }
    return name;
}

std::optional<DrillKeyPair> olderDrillKey(std::string_view module, std::string_view section)
{
    for (const SectionMap &entry : sectionMap) {
        // Module and section must both match exactly, byte for byte.
        if (entry.module == module && entry.section == section)
            return entry.older;
    }
    return std::nullopt;
}

// For example, ("Excel 2010的使用", "基本操作") gives ("Excel2003的使用", "工作表"). An unmapped pair comes
// back as given, so its views still refer to the caller's text.
DrillKeyPair bankDrillKey(std::string_view module, std::string_view section)
{
    if (auto older = olderDrillKey(module, section))
        return *older;
    return {module, section};
}

QStringList drillSetEntries(std::string_view module, std::string_view section)
{
    const DrillKeyPair key = bankDrillKey(module, section);
    // The test is on the mapped key, so the current Excel 基本操作 section gets two sets, and so does
    // a caller passing the older names directly.
    if (key.module == excelOld && key.section == "工作表")
        return {QStringLiteral("第一套"), QStringLiteral("第二套")};
    return {QStringLiteral("共一套")};
}
