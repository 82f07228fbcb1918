#pragma once
// Everything the windows share: the window registry, the item table, the
// current question number and the services of the outside world. The program
// builds one; every test builds its own with fakes.

#include "common/paper_items.h"
#include "runtime/forms.h"

#include <QString>

class Desktop;
class Drive;
class MessageBoxes;
class OfficeSuite;
class Random;

// The maker's addresses and the exit window's banner, shown and opened by the
// shell windows.
struct MakerInfo {
    QString webHost = QStringLiteral("www.example.com");
    QString webAddress = QStringLiteral("https://www.example.com/");
    QString mail = QStringLiteral("info@example.com");
    QString bannerPage = QStringLiteral("https://learn.example.org/");
    QString bannerSlogan = QStringLiteral("学无止境，练在平时——等级考试在线学习中心");
};

class AppContext {
public:
    AppContext(MessageBoxes &messages, Desktop &desktop, Drive *drive = nullptr, OfficeSuite *office = nullptr);
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;
    ~AppContext();

    // The application's own title, used by message boxes that carry it.
    static QString appTitle();

    MessageBoxes &messages;
    Desktop &desktop;
    Drive *drive;
    OfficeSuite *office;
    MakerInfo maker;

    PaperItems items;
    int CurrentQuestionNo = 0;
    // The letter of the latest multiple-choice answer ("A" to "D"; "" before the first).
    QString ChosenLetter;
    // The counts of the last submission check.
    int AnsweredCount = 0;
    int UnansweredCount = 0;
    // The examination has ended, by time-up or by submission: from then on no
    // answer is taken and the operation-section window does not come back.
    // The next examination or training run starts with it false again.
    bool ExaminationOver = false;
    // The paper draw's numbers; the program and every test set it.
    Random *random = nullptr;

    Forms forms;
};
