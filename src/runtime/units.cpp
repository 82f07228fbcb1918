/*
 * Builds fonts by their Windows family names and registers, for each such name, an ordered list of
 * families to use when the name is missing.
 */
#include "runtime/units.h"

namespace vb {

QFont font(const QString &family, double points, bool bold, bool underline)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void installFontSubstitutions()
{
    struct Substitution {
        const char *windowsName;
        QStringList hostNames;
    };
    // Qt uses the first family of a list that this machine has, so each list runs from the
    // preferred one.
    const Substitution table[] = {
        {"宋体", {"AR PL UMing CN", "WenQuanYi Zen Hei", "Noto Serif CJK SC"}},
        {"楷体_GB2312", {"AR PL UKai CN", "AR PL UMing CN", "Noto Serif CJK SC"}},
        {"黑体", {"Noto Sans CJK SC", "WenQuanYi Zen Hei"}},
        {"华文中宋", {"Noto Serif CJK SC", "AR PL UMing CN"}},
        {"华文新魏", {"Noto Serif CJK SC", "AR PL UKai CN"}},
    };
    for (const Substitution &s : table)
        QFont::insertSubstitutions(QString::fromUtf8(s.windowsName), s.hostNames);
}

} // namespace vb
