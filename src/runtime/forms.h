#pragma once
// The registry of loaded windows: one instance per window type.
//
// get<F>() returns the window, loading it first when it is not loaded
// (constructor, then load()). Touching another window's control goes through
// get(), so a window that is read or written while not loaded is loaded at
// that moment, as the windows rely on.
//
// The program ends when, after a handler has returned to the event loop, no
// window is loaded (hidden ones count), and also when a title-bar close or a
// hide leaves no window on screen: the learner would have nothing left to
// reach. endProgram() ends it at once.
//
// Unloading hides a window and drops it from the registry at once, but the
// window is destroyed only once no handler runs any more (a box handling an
// event counts, and a drag from it runs inside that event): a handler may unload
// its own window, or another window's timer may unload it while a box of the
// window waits for an answer, and the handler's code still runs through a
// living object. A box of an unloaded window is closed, and the handler that
// asked gets no answer from Form::ask and stops. An unloaded window is never
// shown again: show() leaves it alone.

#include <QObject>

#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

class AppContext;
class Form;

class Forms : public QObject {
    Q_OBJECT
public:
    explicit Forms(AppContext &app);
    ~Forms() override;

    template <typename F> F &get()
    {
        if (Form *existing = find(typeid(F)))
            return static_cast<F &>(*existing);
        auto *form = new F(m_app);
        add(typeid(F), form);
        form->load();
        return *form;
    }

    template <typename F> bool isLoaded() const { return find(typeid(F)) != nullptr; }

    template <typename F> F &show()
    {
        F &form = get<F>();
        show(form);
        return form;
    }

    // Hiding a window that is not loaded loads it first, as touching it does.
    template <typename F> F &hide()
    {
        F &form = get<F>();
        hide(form);
        return form;
    }

    // Unloading a window that is not loaded does nothing.
    template <typename F> void unload()
    {
        if (Form *form = find(typeid(F)))
            unload(*form);
    }

    // Showing a window that was unloaded does nothing: it is gone for good.
    void show(Form &form);
    void hide(Form &form);
    // Windows coming on screen are moved, where needed, so that they fit the
    // screen's free area (a small screen, a panel or the examination toolbar's
    // strip): nothing is cut off. The program turns this on; tests keep the
    // layouts' own places unless they test it.
    void setKeepOnScreen(bool on) { m_keepOnScreen = on; }
    // Drops the window from the registry and hides it now; destroys it once no
    // handler runs any more, so a handler may unload its own window and run on.
    void unload(Form &form);
    // Title-bar close of a window.
    void closedByTitleBar(Form &form);

    // Ends the program at once: every window, shown or hidden, is destroyed
    // without any further handler running.
    void endProgram();

    std::vector<Form *> loaded() const;
    bool anyShown() const;

    // Marks a handler as running for its lifetime. The runtime opens one
    // around every event handler; unloaded windows wait for the outermost to end.
    class HandlerScope {
    public:
        explicit HandlerScope(Forms &forms);
        ~HandlerScope();
        HandlerScope(const HandlerScope &) = delete;
        HandlerScope &operator=(const HandlerScope &) = delete;

    private:
        Forms &m_forms;
    };

    // Called once when the program ends (the program quits the event loop here).
    std::function<void()> onEnd;

private:
    Form *find(std::type_index type) const;
    void add(std::type_index type, Form *form);
    void drop(Form &form, bool byTitleBar);
    void scheduleEndCheck(bool afterTitleBarClose);
    void checkEnd(bool afterTitleBarClose);
    void retire(Form &form);
    void scheduleDestruction();
    void destroyUnloaded();

    AppContext &m_app;
    std::vector<std::pair<std::type_index, Form *>> m_loaded;  // in load order
    std::vector<Form *> m_unloaded;  // dropped, waiting for the handlers to end
    int m_handlerDepth = 0;
    bool m_destructionScheduled = false;
    bool m_keepOnScreen = false;
    // An end check that came while a handler ran; true: "nothing on screen" counts.
    std::optional<bool> m_endCheckPending;
    bool m_ended = false;
};
