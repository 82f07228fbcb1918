#pragma once
// Two editions of the curriculum name the same modules differently. The
// windows that serve questions under the older names accept the current
// names of the same modules too.
#include <QString>

// The older name of a current module name: "Excel 2010的使用" → "Excel2003的使用",
// "PowerPoint 2010的使用" → "PowerPoint2003的使用", "因特网基础与简单应用" →
// "因特网的初步知识和简单应用". Any other text comes back unchanged.
QString olderCurriculumName(const QString &name);
