/*
 * Builds the shared context; the window registry is declared last, so it receives this context
 * after every other member is set.
 */
#include "common/app_context.h"

AppContext::AppContext(MessageBoxes &messages, Desktop &desktop, Drive *drive, OfficeSuite *office)
    : messages(messages), desktop(desktop), drive(drive), office(office), forms(*this)
{
}

AppContext::~AppContext() = default;

QString AppContext::appTitle()
{
    return QStringLiteral("全国计算机等级考试一级MS Office模拟系统");
}
