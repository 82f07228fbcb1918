#pragma once
// The sets of the first multiple-choice drill window as the learner meets
// them: module and section captions, whether the section also offers
// operation tasks, and the keys of its questions in order, in groups of five.
#include <QString>
#include <QStringList>

struct DrillKeyRow {
    int module;   // option index in chapter study
    int section;  // list index in chapter study
    const char *moduleCaption;
    const char *sectionCaption;
    bool operationToo;
    const char *keys;
};

inline const DrillKeyRow drillKeyTable[] = {
    {0, 0, "计算机基础知识", "计算机的发展", false, "CCBAC DBDAA BBACA AABDA"},
    {0, 1, "计算机基础知识", "信息的表示与存储", false,
     "DDABC BACAB BABAC DCABA DDBBD AADAC DDCAB DDBAB BDDAD ACC"},
    {0, 2, "计算机基础知识", "多媒体技术简介", false, "AADAD ADD"},
    {0, 3, "计算机基础知识", "计算机病毒及其防治", false, "DDBBB DBB"},
    {2, 0, "计算机系统", "计算机的硬件系统", false, "CACAD DBDCA ACDCB BCAAB DDACD DDBDA CACDB"},
    {2, 1, "计算机系统", "计算机的软件系统", false, "CACBA BBAAC AADBC ADACB"},
    {2, 2, "计算机系统", "操作系统", false, "CDDAD ADD"},
    {2, 3, "计算机系统", "Windows 7操作系统", true, "BBABB BABDA DDDBB CBABC BCCDB ADBCC BCDCC"},
    {3, 0, "Word 2010的使用", "Word 2010基础", true, "DCCA"},
    {3, 1, "Word 2010的使用", "Word的基本操作", true, "CCCAA BBDBA BCBDC DDBCB BDCCC"},
    {3, 2, "Word 2010的使用", "Word的排版技术", true, "DBCCA BBCCC DACCC BBB"},
    {3, 3, "Word 2010的使用", "Word表格的制作", true, "DDCCC CACDB ABBCD AD"},
    {3, 4, "Word 2010的使用", "Word的图文混排功能", true, "CABDD DA"},
};

// The keys as indexes 0 to 3 ("A" to "D").
inline QList<int> keyIndexes(const DrillKeyRow &row)
{
    QList<int> keys;
    for (QChar c : QString::fromUtf8(row.keys)) {
        if (c != u' ')
            keys << (c.unicode() - u'A');
    }
    return keys;
}
