// Clicks visible, enabled controls at random for a bounded number of steps and
// checks that nothing crashes and no window is left in an impossible state.
// The seed is printed; set SOAK_SEED to repeat a run.
#include "fakes.h"

#include "runtime/controls.h"
#include "shell/form70_welcome.h"

#include <QRandomGenerator>
#include <QtTest>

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
} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void randomClicks()
    {
        const quint32 seed = qEnvironmentVariableIsSet("SOAK_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("SOAK_SEED"))
                                 : QRandomGenerator::global()->generate();
        qInfo("soak seed %u", seed);
        QRandomGenerator random(seed);
        const int steps = 400;
        auto t = std::make_unique<TestApp>();
        t->forms().show<Form70>();
        int restarts = 0;
        int deadEnds = 0;
        for (int step = 0; step < steps; ++step) {
            std::vector<QWidget *> targets;
            for (Form *form : t->forms().loaded()) {
                if (!form->isVisible())
                    continue;
                for (QWidget *w : form->findChildren<QWidget *>())
                    if (clickable(w))
                        targets.push_back(w);
            }
            if (targets.empty()) {
                // A window whose way on is not built yet: start again.
                ++deadEnds;
                t = std::make_unique<TestApp>();
                t->forms().show<Form70>();
                continue;
            }
            QWidget *target = targets[random.bounded(int(targets.size()))];
            QTest::mouseClick(target, Qt::LeftButton);
            settle();
            if (t->ended) {
                ++restarts;
                t = std::make_unique<TestApp>();
                t->forms().show<Form70>();
                continue;
            }
            // A running program always has a window on screen, and no unloaded window shows.
            QVERIFY2(t->forms().anyShown(), qPrintable(QStringLiteral("no window shown at step %1 (seed %2)").arg(step).arg(seed)));
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *form = qobject_cast<Form *>(top);
                if (form && form->isVisible()) {
                    const auto loaded = t->forms().loaded();
                    QVERIFY(std::find(loaded.begin(), loaded.end(), form) != loaded.end());
                }
            }
        }
        qInfo("soak restarts %d, dead ends %d", restarts, deadEnds);
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
