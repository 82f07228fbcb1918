#include "common/curriculum_names.h"

QString olderCurriculumName(const QString &name)
{
    struct Pair {
        const char *current;
        const char *older;
    };
    static const Pair pairs[] = {
        {"Excel 2010的使用", "Excel2003的使用"},
        {"PowerPoint 2010的使用", "PowerPoint2003的使用"},
        {"因特网基础与简单应用", "因特网的初步知识和简单应用"},
    };
    for (const Pair &pair : pairs) {
        if (name == QString::fromUtf8(pair.current))
            return QString::fromUtf8(pair.older);
    }
    return name;
}
