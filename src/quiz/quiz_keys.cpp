/*
 * Holds the answer letters and chapter ranges of the six quiz items in two constant tables, one
 * per quiz window. A key is found by exact item name, without any curriculum-name mapping.
 */
#include "quiz/quiz_keys.h"

namespace {

constexpr QuizAnswerKey firstWindowKeys[] = {
    {"计算机基础知识", 35, "ACCCBADDADBDACCBBACCBCDACBBDDAACBDC", 4,
     {{{"计算机的发展", 1, 9}, {"信息的表示与存储", 10, 26}, {"多媒体技术简介", 27, 28},
       {"计算机病毒及其防治", 29, 35}}}},
    {"计算机系统", 40, "CABABDCDDDCAABBDBBACDDAABDBCAAACABAAAADB", 4,
     {{{"硬件系统", 1, 26}, {"软件系统", 27, 33}, {"操作系统", 34, 37}, {"Windows 7操作系统", 38, 40}}}},
    {"Word 2010的使用", 40, "DCDCAADBCCCBACACAACDCBCDCCBCDCBADACBCCDD", 4,
     {{{"基本操作", 1, 13}, {"排版技术", 14, 28}, {"表格制作", 29, 37}, {"图文混排", 38, 40}}}},
};

constexpr QuizAnswerKey secondWindowKeys[] = {
    {"Excel2003的使用", 40, "ABBCBBACCCBCDADAABBABCABACCBBBCBCADACABB", 4,
     {{{"概述", 1, 5}, {"工作表", 6, 30}, {"图表", 31, 34}, {"数据库操作", 35, 40}}}},
    {"PowerPoint2003的使用", 20, "DACADDDCDBAAABBBCBBB", 4,
     {{{"概述", 1, 5}, {"创建演示文稿", 6, 8}, {"幻灯片制作", 9, 11}, {"演示文稿播放", 12, 20}}}},
    {"因特网的初步知识和简单应用", 30, "BDBABDDDDADDBDCCBABCCCBCACCBBD", 3,
     {{{"多媒体简介", 1, 9}, {"网络基础", 10, 15}, {"Internet", 16, 30}, {"", 0, -1}}}},
};

} // namespace

std::span<const QuizAnswerKey> quizAnswerKeys(QuizSide side)
{
    if (side == QuizSide::First)
        return firstWindowKeys;
    return secondWindowKeys;
}

const QuizAnswerKey *findQuizAnswerKey(QuizSide side, const QString &item)
{
    // The first exact match in table order wins; a name with an extra blank, or a newer module
    // name, finds nothing.
    for (const QuizAnswerKey &key : quizAnswerKeys(side))
        if (item == QString::fromUtf8(key.item))
            return &key;
    return nullptr;
}
