#pragma once
// Modal message boxes. Every window asks through Form::ask, which calls this
// seam with the window as parent; the real one uses Qt's boxes (with Qt's
// Chinese button texts), tests script the answers.

#include <QString>

class QWidget;

enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgIcon { None, Information, Question, Warning, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString title;
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 0;  // 0 = first button, 1 = second
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer ask(QWidget *parent, const MessageRequest &request) = 0;
};

class RealMessageBoxes : public MessageBoxes {
public:
    MsgAnswer ask(QWidget *parent, const MessageRequest &request) override;
};
