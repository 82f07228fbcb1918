// Memory through whole examinations and training runs, round after round, on
// the real windows and a temporary drive C:. A round: an examination from the
// instructions' start to the grading window and back to the mode chooser,
// every page and window painted; then a training run through the
// multiple-choice section. Prints the peak resident memory after the first
// round and after the last, against the bare window's (bench_bare_window),
// and what is resident between rounds: mapped font files and anonymous memory.
//
//   bench_rounds [rounds, default 30]
//
// Run it in a Release build on a display (for example under xvfb-run).
#include "bench_services.h"

#include "common/app_context.h"
#include "exam/form10_paper_chooser.h"
#include "exam/form11_choice_section.h"
#include "exam/form14_instructions.h"
#include "exam/form15_answer_progress.h"
#include "exam/form16_operation_sections.h"
#include "exam/form1_grading.h"
#include "exam/form20_toolbar.h"
#include "exam/form21_mode_chooser.h"
#include "platform/desktop.h"
#include "platform/drive.h"
#include "platform/message_boxes.h"
#include "platform/office_suite.h"
#include "platform/random.h"
#include "runtime/units.h"
#include "shell/application_setup.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>

#include <memory>

namespace {
using namespace bench;

class CyclingRandom : public Random {
public:
    void seedFromTimeOfDay() override {}
    double next() override { return (n++ % 40) / 40.0 + 0.001; }
    int n = 0;
};

// Paints every window on screen, as the window system would have them painted.
void paintAll(AppContext &app)
{
    for (Form *form : app.forms.loaded()) {
        if (form->isVisible())
            form->grab();
    }
}

void examination(AppContext &app, CyclingRandom &random)
{
    Forms &forms = app.forms;
    forms.get<Form21>().Option1[1]->setValue(true);
    Form14 &instructions = forms.show<Form14>();
    instructions.Timer1->setEnabled(false);
    forms.get<Form10>().Combo1->setText(QStringLiteral("第%1套").arg(1 + random.n++ % 40));
    instructions.Check1->setChecked(true);
    instructions.Image3_Click();
    settle();
    Form16 &sections = forms.get<Form16>();
    for (int page = 1; page <= 6; ++page) {
        sections.Tab_Click(page);
        paintAll(app);
    }
    sections.Image3_Click();
    Form11 &choice = forms.get<Form11>();
    for (int k = 1; k <= 20; ++k) {
        choice.Option1[k % 4]->setValue(true);
        if (k < 20)
            choice.Image2_Click(1);  // on to the next question; the last one stays
    }
    paintAll(app);
    forms.get<Form20>().Label8_Click();
    paintAll(app);
    forms.get<Form15>().Command1_Click();
    settle();
    paintAll(app);
    forms.get<Form1>().Command1_Click();
    settle();
}

void training(AppContext &app, CyclingRandom &random)
{
    Forms &forms = app.forms;
    forms.get<Form21>().Option1[0]->setValue(true);
    Form10 &chooser = forms.show<Form10>();
    chooser.Combo1->setText(QStringLiteral("第%1套").arg(1 + random.n++ % 40));
    chooser.Command2_Click();
    settle();
    paintAll(app);
    forms.get<Form16>().Image3_Click();
    paintAll(app);
    forms.get<Form20>().Label8_Click();  // 退出
    settle();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setUpApplication(application);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    QTemporaryDir driveRoot;
    Drive drive(driveRoot.path());
    CountingMessageBoxes messages;
    QuietDesktop desktop;
    QuietOffice office;
    CyclingRandom random;
    long firstPeak = 0;
    long secondPeak = 0;
    for (int round = 1; round <= rounds; ++round) {
        auto app = std::make_unique<AppContext>(messages, desktop, &drive, &office);
        app->random = &random;
        examination(*app, random);
        training(*app, random);
        app->forms.endProgram();
        app.reset();
        settle();
        if (round == 1)
            firstPeak = bench::statusKb("VmHWM");
        if (round == 2)
            secondPeak = bench::statusKb("VmHWM");
        if (round == 1 || round == 2 || round == 5 || round % 10 == 0)
            std::printf("after round %d: peak RSS %ld kB, RSS now %ld kB (font files %ld kB, anonymous %ld kB)\n",
                        round, bench::statusKb("VmHWM"), bench::statusKb("VmRSS"), bench::fontFilesKb(),
                        bench::statusKb("RssAnon"));
    }
    const long peak = bench::statusKb("VmHWM");
    std::printf("after round %d: peak RSS %ld kB (%+.1f %% of the first round's), RSS now %ld kB\n", rounds, peak,
                100.0 * (peak - firstPeak) / double(firstPeak), bench::statusKb("VmRSS"));
    // The first round's peak comes before its training run has loaded that
    // run's fonts; the second round is the first to hold everything a round uses.
    if (rounds > 2)
        std::printf("after round %d: %+.1f %% of the second round's peak (%ld kB)\n", rounds,
                    100.0 * (peak - secondPeak) / double(secondPeak), secondPeak);
    std::printf("targets: peak <= 3 x the bare window's; after %d rounds within 10 %% of the first round's\n", rounds);
    return 0;
}
