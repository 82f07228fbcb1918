// Works the program at random for a bounded number of steps, as a restless
// learner would: clicks visible, enabled controls, types into text boxes
// (markup, control characters, line breaks, 5,000-character runs), picks list
// and drop-down items, presses the right button in text boxes and lets timers
// fire, closes windows by their title bars and presses Escape, Enter and Tab.
// Some message boxes are real and answered a little later by a timer, with
// any of their buttons, while time goes on inside them; the browser, the file
// manager and the office suite are sometimes missing. Runs start from the
// welcome window or from a point a learner reaches on the examination and
// training roads, so that every window is reached. Checks that nothing
// crashes and no window is left in an impossible state.
//
// SOAK_STEPS sets the length (400 by default); the seed is printed, and
// SOAK_SEED (any unsigned 32-bit number) repeats a run.
#include "fakes.h"

#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form12_login.h"
#include "exam/form13_examinee.h"
#include "exam/form14_instructions.h"
#include "exam/form15_answer_progress.h"
#include "exam/form16_operation_sections.h"
#include "exam/form1_grading.h"
#include "exam/form21_mode_chooser.h"
#include "runtime/controls.h"
#include "shell/form70_welcome.h"

#include <QMenu>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>
#include <map>
#include <optional>
#include <set>

namespace {
bool clickable(QWidget *w)
{
    if (!w->isVisible() || !w->isEnabled())
        return false;
    if (auto *l = qobject_cast<vb::Label *>(w))
        return bool(l->onClick);
    if (auto *p = qobject_cast<vb::Picture *>(w))
        return bool(p->onClick);
    return qobject_cast<vb::CommandButton *>(w) || qobject_cast<vb::OptionButton *>(w)
           || qobject_cast<vb::ClickArea *>(w) || qobject_cast<vb::CheckBox *>(w);
}

template <typename T> std::vector<T *> visibleOf(Forms &forms)
{
    std::vector<T *> found;
    for (Form *form : forms.loaded()) {
        if (!form->isVisible())
            continue;
        for (T *w : form->findChildren<T *>())
            if (w->isVisible() && w->isEnabled())
                found.push_back(w);
    }
    return found;
}

// Text a learner (or a paste) might put in a box.
QString randomText(QRandomGenerator &random)
{
    static const QStringList pieces = {
        QStringLiteral("273846205837"), QStringLiteral("第7套"), QStringLiteral(" 第3套 "), QStringLiteral("第41套"),
        QStringLiteral("<b>粗体</b>"), QStringLiteral("<a href=\"http://192.0.2.1/\">链接</a>"),
        QStringLiteral("&amp;&lt;&#20013;"), QStringLiteral("<script>alert(1)</script>"), QStringLiteral("\r\n"),
        QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\t"), QString(QChar(0x01)), QString(QChar(0x7F)),
        QStringLiteral("%1%s%n"), QStringLiteral("..\\..\\wexam"), QStringLiteral("A"), QStringLiteral("计算机"),
        QStringLiteral("😀"), QString()};
    if (random.bounded(10) == 0) {
        // A 5,000-character run.
        const QString unit = pieces[random.bounded(int(pieces.size()))] + QStringLiteral("字");
        QString run;
        while (run.size() < 5000)
            run += unit;
        return run.left(5000);
    }
    QString text;
    for (int i = 0, n = 1 + random.bounded(6); i < n; ++i)
        text += pieces[random.bounded(int(pieces.size()))];
    return text;
}

struct Start {
    const char *name;
    std::function<void(TestApp &, QRandomGenerator &)> enter;
};

void press(QWidget *w)
{
    if (w->isVisible())
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    settle();
}

// Points a learner reaches, to start runs from.
const std::vector<Start> &starts()
{
    static const std::vector<Start> list = {
        {"welcome", [](TestApp &t, QRandomGenerator &) { t.forms().show<Form70>(); }},
        {"login",
         [](TestApp &t, QRandomGenerator &) {
             Form21 &modes = t.forms().show<Form21>();
             press(modes.Option1[1]);
             press(modes.Command4);
         }},
        {"training",
         [](TestApp &t, QRandomGenerator &random) {
             press(t.forms().show<Form21>().Command4);
             t.forms().get<Form10>().Combo1->setText(QStringLiteral("第%1套").arg(1 + random.bounded(40)));
             press(t.forms().get<Form10>().Command2);
             if (random.bounded(2) || !t.forms().isLoaded<Form16>())
                 return;
             // Into the multiple-choice section, a right answer and its analysis.
             press(t.forms().get<Form16>().Image3);
             Form11 &choice = t.forms().get<Form11>();
             const QString key = t.app->items.ItemAnswer[1];
             if (key.size() != 1 || key[0] < QLatin1Char('A') || key[0] > QLatin1Char('D'))
                 return;
             vb::OptionButton *right = choice.Option1[key[0].unicode() - 'A'];
             QTest::mouseClick(right, Qt::LeftButton, {}, QPoint(8, right->height() / 2));
             press(choice.Command1);
         }},
        {"examination",
         [](TestApp &t, QRandomGenerator &random) {
             Form21 &modes = t.forms().show<Form21>();
             press(modes.Option1[1]);
             press(modes.Command4);
             press(t.forms().get<Form12>().Image5);
             press(t.forms().get<Form13>().Image4);
             Form14 &instructions = t.forms().get<Form14>();
             t.random.values.push_back(random.generateDouble());
             instructions.Timer1_Timer();
             press(instructions.Check1);
             press(instructions.Image3);
             if (random.bounded(2) && t.forms().isLoaded<Form16>())
                 press(t.forms().get<Form16>().Image3);
         }},
    };
    return list;
}

// Key by key, as typed: line breaks as Return, other characters as their text.
void typeInto(QWidget *box, const QString &text)
{
    for (QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            QTest::keyClick(box, Qt::Key_Return);
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

QString className(const QObject *o)
{
    return QString::fromLatin1(o->metaObject()->className());
}

// The enabled timers of the loaded windows.
std::vector<vb::Timer *> enabledTimers(TestApp &t)
{
    std::vector<vb::Timer *> timers;
    for (Form *form : t.forms().loaded())
        for (vb::Timer *timer : form->findChildren<vb::Timer *>())
            if (timer->enabled() && timer->onTimer)
                timers.push_back(timer);
    return timers;
}

// The loaded windows on screen, in load order.
std::vector<Form *> shownForms(TestApp &t)
{
    std::vector<Form *> shown;
    for (Form *form : t.forms().loaded())
        if (form->isVisible())
            shown.push_back(form);
    return shown;
}

// An enabled timer of a loaded window fires once, as the event loop would run it.
void fireATimer(TestApp &t, QRandomGenerator &random)
{
    const std::vector<vb::Timer *> timers = enabledTimers(t);
    if (!timers.empty()) {
        vb::Timer *timer = timers[random.bounded(int(timers.size()))];
        vb::runHandler(timer, timer->onTimer);
    }
}

// The buttons a box offers, in order.
std::vector<MsgAnswer> buttonsOf(const MessageRequest &request)
{
    switch (request.buttons) {
    case MsgButtons::Ok: return {MsgAnswer::Ok};
    case MsgButtons::OkCancel: return {MsgAnswer::Ok, MsgAnswer::Cancel};
    case MsgButtons::YesNo: return {MsgAnswer::Yes, MsgAnswer::No};
    }
    return {MsgAnswer::Ok};
}
} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void randomWork()
    {
        quint32 seed = QRandomGenerator::global()->generate();
        if (qEnvironmentVariableIsSet("SOAK_SEED")) {
            bool ok = false;
            seed = qEnvironmentVariable("SOAK_SEED").trimmed().toUInt(&ok, 10);
            QVERIFY2(ok, "SOAK_SEED takes a number from 0 to 4294967295");
        }
        const int steps = qEnvironmentVariableIsSet("SOAK_STEPS") ? qEnvironmentVariableIntValue("SOAK_STEPS") : 400;
        qInfo("soak seed %u, %d steps", seed, steps);
        QRandomGenerator random(seed);

        std::unique_ptr<TestApp> t;
        std::map<QString, int> runsFrom;
        std::set<QString> windowsSeen;
        std::map<QString, int> actions;
        int restarts = 0, deadEnds = 0, ended = 0;
        int realBoxes = 0;
        auto restart = [&] {
            if (t)
                realBoxes += t->messages.realBoxes;
            t.reset();
            t = std::make_unique<TestApp>();
            t->random.fallback = random.generateDouble();
            // Some boxes wait for a later answer while time goes on inside them.
            const int realShare = random.bounded(4);  // none, a quarter, a half, three quarters
            t->messages.chooseReal = [&random, realShare] { return int(random.bounded(4)) < realShare; };
            t->messages.duringReal = [&random, app = t.get()] {
                if (random.bounded(3) == 0)
                    fireATimer(*app, random);
            };
            t->messages.chooseAnswer = [&random](const MessageRequest &request) -> std::optional<MsgAnswer> {
                const std::vector<MsgAnswer> buttons = buttonsOf(request);
                return buttons[random.bounded(int(buttons.size()))];
            };
            t->office.installed = random.bounded(4) != 0;
            t->desktop.works = random.bounded(4) != 0;
            const Start &start = starts()[random.bounded(int(starts().size()))];
            start.enter(*t, random);
            ++runsFrom[QString::fromLatin1(start.name)];
            ++restarts;
        };
        restart();

        for (int step = 0; step < steps; ++step) {
            for (Form *form : shownForms(*t))
                windowsSeen.insert(className(form));

            const int kind = random.bounded(100);
            bool acted = false;
            if (kind < 12) {
                // Type into a text box, or into a drop-down that takes typing.
                auto boxes = visibleOf<vb::TextBox>(t->forms());
                auto combos = visibleOf<vb::ComboBox>(t->forms());
                const QString text = randomText(random);
                if (!boxes.empty() && (combos.empty() || random.bounded(3))) {
                    vb::TextBox *box = boxes[random.bounded(int(boxes.size()))];
                    box->setFocus();
                    if (text.size() > 200) {
                        if (!box->isReadOnly())
                            box->insertPlainText(text);  // a paste
                    } else {
                        typeInto(box, text);
                    }
                    ++actions["type"];
                    acted = true;
                } else if (!combos.empty()) {
                    vb::ComboBox *combo = combos[random.bounded(int(combos.size()))];
                    if (combo->isEditable())
                        combo->setEditText(text.left(300));
                    ++actions["type"];
                    acted = true;
                }
            } else if (kind < 22) {
                // Pick a drop-down item or a list item.
                auto combos = visibleOf<vb::ComboBox>(t->forms());
                auto lists = visibleOf<vb::ListBox>(t->forms());
                if (!lists.empty() && (combos.empty() || random.bounded(2))) {
                    vb::ListBox *list = lists[random.bounded(int(lists.size()))];
                    if (list->count() > 0) {
                        const QRect r = list->visualItemRect(list->item(random.bounded(list->count())));
                        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
                        ++actions["list"];
                        acted = true;
                    }
                } else if (!combos.empty()) {
                    vb::ComboBox *combo = combos[random.bounded(int(combos.size()))];
                    if (combo->count() > 0) {
                        const int index = random.bounded(combo->count());
                        combo->setCurrentIndex(index);
                        emit combo->activated(index);
                        ++actions["pick"];
                        acted = true;
                    }
                }
            } else if (kind < 25) {
                // The right button in a text box.
                auto boxes = visibleOf<vb::TextBox>(t->forms());
                if (!boxes.empty()) {
                    vb::TextBox *box = boxes[random.bounded(int(boxes.size()))];
                    QTest::mousePress(box->viewport(), Qt::RightButton);
                    QTest::mouseRelease(box->viewport(), Qt::RightButton);
                    if (QWidget *popup = QApplication::activePopupWidget())
                        popup->close();
                    ++actions["right"];
                    acted = true;
                }
            } else if (kind < 29) {
                // Time passes: an enabled timer fires one or more times.
                const std::vector<vb::Timer *> timers = enabledTimers(*t);
                if (!timers.empty()) {
                    QPointer<vb::Timer> timer = timers[random.bounded(int(timers.size()))];
                    for (int n = 1 + random.bounded(90); n > 0 && timer && timer->enabled(); --n)
                        vb::runHandler(timer, timer->onTimer);
                    ++actions["timer"];
                    acted = true;
                }
            } else if (kind < 31) {
                // The title bar's close button (or Alt+F4) on a window on screen.
                const std::vector<Form *> shown = shownForms(*t);
                if (!shown.empty()) {
                    shown[random.bounded(int(shown.size()))]->close();
                    ++actions["close"];
                    acted = true;
                }
            } else if (kind < 36) {
                // Escape, Enter or Tab where the focus is (or on a window on screen).
                QWidget *target = QApplication::focusWidget();
                if (!target || !target->isVisible()) {
                    const std::vector<Form *> shown = shownForms(*t);
                    target = shown.empty() ? nullptr : shown.back();
                }
                if (target && target->isVisible()) {
                    static const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab};
                    const Qt::Key key = keys[random.bounded(4)];
                    QTest::keyClick(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                    ++actions["key"];
                    acted = true;
                }
            }
            if (!acted) {
                std::vector<QWidget *> targets;
                for (Form *form : t->forms().loaded()) {
                    if (!form->isVisible())
                        continue;
                    for (QWidget *w : form->findChildren<QWidget *>())
                        if (clickable(w))
                            targets.push_back(w);
                }
                if (targets.empty()) {
                    // Only text to read is on screen: the learner closes it by its title bar.
                    const std::vector<Form *> shown = shownForms(*t);
                    if (shown.empty()) {
                        ++deadEnds;
                        restart();
                        continue;
                    }
                    shown.back()->close();
                    ++actions["close"];
                    settle();
                    if (t->ended) {
                        ++ended;
                        restart();
                    }
                    continue;
                }
                QWidget *target = targets[random.bounded(int(targets.size()))];
                QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
                ++actions["click"];
            }
            settle();
            if (t->ended) {
                ++ended;
                restart();
                continue;
            }
            checkState(*t, step, seed);
            if (QTest::currentTestFailed())
                return;
            if (random.bounded(200) == 0)
                restart();  // a learner starting over
        }
        QStringList seen(windowsSeen.begin(), windowsSeen.end());
        QStringList acts;
        for (const auto &[name, n] : actions)
            acts << QStringLiteral("%1 %2").arg(name).arg(n);
        QStringList from;
        for (const auto &[name, n] : runsFrom)
            from << QStringLiteral("%1 %2").arg(name).arg(n);
        // Printed directly: a long run can use up the test log's message allowance.
        std::fprintf(stderr, "soak seed %u, %d steps: runs %d (ended %d, dead ends %d); runs from: %s\n", seed, steps,
                     restarts, ended, deadEnds, qPrintable(from.join(QStringLiteral(", "))));
        std::fprintf(stderr, "soak actions: %s\n", qPrintable(acts.join(QStringLiteral(", "))));
        std::fprintf(stderr, "soak windows seen (%d): %s\n", int(seen.size()), qPrintable(seen.join(QLatin1Char(' '))));
        std::fprintf(stderr, "soak real boxes: %d\n", realBoxes + (t ? t->messages.realBoxes : 0));
    }

private:
    // The grading rows' answers when the examination was first seen over.
    std::optional<QStringList> m_answersAtEnd;

    void checkState(TestApp &t, int step, quint32 seed)
    {
        const QString where = QStringLiteral(" at step %1 (seed %2)").arg(step).arg(seed);
        Forms &forms = t.forms();
        // A running program always has a window on screen, and no unloaded window shows.
        QVERIFY2(forms.anyShown(), qPrintable(QStringLiteral("no window shown") + where));
        const auto loaded = forms.loaded();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *form = qobject_cast<Form *>(top);
            if (form && form->isVisible())
                QVERIFY2(std::find(loaded.begin(), loaded.end(), form) != loaded.end(),
                         qPrintable(className(form) + QStringLiteral(" shown but not loaded") + where));
        }
        // The multiple-choice window names one question at most.
        if (forms.isLoaded<Form11>()) {
            Form11 &f = forms.get<Form11>();
            static const QRegularExpression position(QStringLiteral("^([1-9]|1[0-9]|20)/20$"));
            QVERIFY2(position.match(f.Label4->caption()).hasMatch(), qPrintable(f.Label4->caption() + where));
            int bold = 0;
            for (int k = 1; k <= 20; ++k)
                bold += f.Label3[k]->font().bold() ? 1 : 0;
            QVERIFY2(bold <= 1, qPrintable(QStringLiteral("several bold numbers") + where));
        }
        // Result rows hold a letter, a key and a score, or nothing.
        if (forms.isLoaded<Form1>()) {
            Form1 &f = forms.get<Form1>();
            for (int k = 1; k <= 23; ++k) {
                const QString score = f.Text3[k]->text();
                QVERIFY2(score.isEmpty() || score == "0" || score == "1", qPrintable(score + where));
                const QString letter = f.Text5[k]->text();
                QVERIFY2(letter.isEmpty() || (QStringLiteral("ABCD").contains(letter) && letter.size() == 1),
                         qPrintable(letter + where));
                QVERIFY2(k <= 20 || (score.isEmpty() && letter.isEmpty()), qPrintable(QStringLiteral("row %1").arg(k) + where));
            }
        }
        // Once the examination is over no option takes an answer, and the
        // answers of the grading rows stay as they were at the end.
        if (!t.app->ExaminationOver || !forms.isLoaded<Form1>()) {
            m_answersAtEnd.reset();
        } else {
            QStringList answers;
            for (int k = 1; k <= 20; ++k)
                answers.append(forms.get<Form1>().Text5[k]->text());
            if (!m_answersAtEnd)
                m_answersAtEnd = answers;
            QVERIFY2(answers == *m_answersAtEnd, qPrintable(QStringLiteral("an answer after the end") + where));
            if (forms.isLoaded<Form11>()) {
                for (vb::OptionButton *option : forms.get<Form11>().Option1)
                    QVERIFY2(!option->isEnabled(), qPrintable(QStringLiteral("an option open after the end") + where));
            }
        }
        // The answer-progress window on screen counts what its cells show.
        if (forms.isLoaded<Form15>() && forms.get<Form15>().isVisible()) {
            Form15 &f = forms.get<Form15>();
            int green = 0;
            for (int k = 1; k <= 25; ++k)
                green += vb::backColor(f.Label3[k]) == QColor(0, 255, 0);
            const QString counts = f.Label21->caption() + QLatin1Char('/') + f.Label24->caption() + QLatin1Char('/')
                                   + f.Label5->caption();
            QVERIFY2(counts == QStringLiteral(" %1/ %2/ %2").arg(green).arg(25 - green),
                     qPrintable(QStringLiteral("counts %1 beside %2 green cells").arg(counts).arg(green) + where));
        }
        // The operation-section window always has a page in front.
        if (forms.isLoaded<Form16>())
            QVERIFY2(forms.get<Form16>().pageShown() >= 1, qPrintable(QStringLiteral("no page") + where));
        // The multiple-choice window on screen: its number and its position
        // name the same question, a bold number on the answer card is that
        // number, and while the program is at one of its twenty questions the
        // stem and the options shown are that question's. (开始作答 on a
        // window brought back leaves the number and position as they were,
        // and the grading window's 退出 sets the program at no question.)
        if (forms.isLoaded<Form11>() && forms.get<Form11>().isVisible()) {
            Form11 &f = forms.get<Form11>();
            const int n = t.app->CurrentQuestionNo;
            const QString shown = f.Label2->caption();
            const QString state = QStringLiteral("question %1, number \"%2\", position \"%3\"")
                                      .arg(n)
                                      .arg(shown, f.Label4->caption());
            QVERIFY2(f.Label4->caption() == shown + QStringLiteral("/20"), qPrintable(state + where));
            for (int k = 1; k <= 20; ++k)
                QVERIFY2(!f.Label3[k]->font().bold() || shown == QString::number(k),
                         qPrintable(QStringLiteral("number %1 bold; ").arg(k) + state + where));
            if (n >= 1 && n <= 20) {
                const PaperItems &items = t.app->items;
                QVERIFY2(f.Text1->text() == items.ItemStem[n],
                         qPrintable(QStringLiteral("stem of another question; ") + state + where));
                const QString options[] = {items.ItemOptionA[n], items.ItemOptionB[n], items.ItemOptionC[n],
                                           items.ItemOptionD[n]};
                for (int i = 0; i < 4; ++i)
                    QVERIFY2(f.Option1[i]->text() == options[i],
                             qPrintable(QStringLiteral("option %1 of another question; ").arg(i) + state + where));
            }
        }
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
