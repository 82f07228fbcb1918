#pragma once
// The program as main() runs it: the application set up, Qt's own texts in
// Chinese, the real services of the outside world and the context the windows
// share. start() shows the welcome window and says once, in a box of that
// window, what is missing on this machine. The start-up benchmark runs the same.
#include "common/app_context.h"
#include "platform/desktop.h"
#include "platform/drive.h"
#include "platform/message_boxes.h"
#include "platform/office_suite.h"
#include "platform/random.h"

#include <QString>
#include <QTranslator>

#include <memory>
#include <optional>

class QApplication;

class Program {
public:
    explicit Program(QApplication &application);
    AppContext &app() { return *m_app; }
    void start();

private:
    QTranslator m_qtChinese;
    RealMessageBoxes m_messages;
    RealDesktop m_desktop;
    std::optional<Drive> m_drive;  // drive C: is the home folder; none without one
    LibreOfficeSuite m_office;
    RealRandom m_random;  // seeded from the time of day
    QString m_problems;
    std::unique_ptr<AppContext> m_app;
};
