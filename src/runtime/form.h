#pragma once
// Base of every window. A window is created in its design state by its
// constructor; load() is its Load handler, run by Forms right after
// construction. Handlers are ordinary member functions named after their
// control and event (Command2_Click).

#include "platform/message_boxes.h"

#include <QWidget>

#include <optional>

class AppContext;

enum class Border {
    Sizable,      // ordinary sizable border with the title-bar buttons
    FixedSingle,  // fixed single border, no maximise and minimise buttons
    None,
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(AppContext &app);
    ~Form() override;

    // The Load handler. Runs once each time the window passes from not loaded to loaded.
    virtual void load() {}

    // A window without face whose Load handler does all its work: showing it
    // loads it but never puts it on screen.
    bool isFaceless() const { return m_faceless; }
    // Shown, for the program's purposes (faceless windows are never shown).
    bool isShown() const;

    // Unloaded: out of the registry, hidden, waiting to be destroyed.
    bool isUnloaded() const { return m_unloaded; }

    // The one way a window asks in a message box: the box belongs to this
    // window, and a request without a title carries the application's title.
    // While the box waits, the window is not destroyed, whatever unloads it.
    // No answer comes back when the window was unloaded while the box was up
    // (its box closes with it), or before it was asked (no box is shown): the
    // handler that asked stops there. Ending a stage of the program (the
    // examination's time-up, for one) unloads the windows whose handlers must
    // not go on after it.
    [[nodiscard]] std::optional<MsgAnswer> ask(MessageRequest request);

    // The window an object belongs to (itself, or the window it sits in), if any.
    static Form *of(QObject *object);

    // Keeps the window above all others, keeping its place, size and visibility.
    void setTopmost(bool on);
    bool isTopmost() const;

    AppContext &app;

protected:
    // Design helpers for the constructor.
    void design(const QString &caption, int xTwips, int yTwips, int widthTwips, int heightTwips,
                Border border = Border::Sizable);
    void setBackColor(unsigned int bbggrr);
    void setFaceless() { m_faceless = true; }

    // A close request from the window system (title-bar button, Alt+F4) runs
    // titleBarClose() as a handler; by default it unloads the window.
    void closeEvent(QCloseEvent *event) final;
    virtual void titleBarClose();

private:
    friend class Forms;
    bool m_faceless = false;
    bool m_unloaded = false;
};
