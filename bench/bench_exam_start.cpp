// Times the start of an examination: from the click on the instructions
// window's start picture to the operation-section window on screen, for every
// paper 1 to 40, on a real examinee folder under a temporary drive C:.
// Prints the first start of the process (cold: nothing rendered or cached
// yet), then the median and the worst of each paper and of all runs (warm).
//
//   bench_exam_start [runs per paper, default 15; 0: the cold start only]
//
// Run it in a Release build on a real display (for example under xvfb-run).
#include "bench_services.h"

#include "common/app_context.h"
#include "common/paper_label.h"
#include "exam/form10_paper_chooser.h"
#include "exam/form14_instructions.h"
#include "exam/form16_operation_sections.h"
#include "platform/desktop.h"
#include "platform/drive.h"
#include "platform/message_boxes.h"
#include "platform/office_suite.h"
#include "platform/random.h"
#include "runtime/units.h"
#include "shell/application_setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
class FixedRandom : public Random {
public:
    void seedFromTimeOfDay() override {}
    double next() override { return 0.0; }
};
} // namespace

using namespace bench;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setUpApplication(application);
    const int runs = argc > 1 ? std::max(0, atoi(argv[1])) : 15;
    const bool coldOnly = runs == 0;

    QTemporaryDir driveRoot;
    Drive drive(driveRoot.path());
    CountingMessageBoxes messages;
    QuietDesktop desktop;
    QuietOffice office;
    FixedRandom random;

    std::vector<double> all;
    double cold = -1;
    if (!coldOnly)
        std::printf("paper      median ms   worst ms\n");
    for (int paper = 1; paper <= PaperCount; ++paper) {
        std::vector<double> times;
        for (int run = 0; run < std::max(1, runs); ++run) {
            auto app = std::make_unique<AppContext>(messages, desktop, &drive, &office);
            app->random = &random;
            Form14 &instructions = app->forms.show<Form14>();
            instructions.Timer1->setEnabled(false);
            app->forms.get<Form10>().Combo1->setText(paperLabel(paper));
            instructions.Check1->setChecked(true);
            settle();

            QElapsedTimer clock;
            clock.start();
            instructions.Image3_Click();
            QCoreApplication::processEvents();  // the window goes on screen and paints
            const double ms = clock.nsecsElapsed() / 1e6;
            if (!app->forms.isLoaded<Form16>() || !app->forms.get<Form16>().isVisible()) {
                std::fprintf(stderr, "paper %d: the operation-section window is not shown\n", paper);
                return 1;
            }
            if (cold < 0) {
                cold = ms;  // the first start in this process
                if (coldOnly) {
                    std::printf("cold (first start in the process): %.2f ms   target <= 50 ms\n", cold);
                    return 0;
                }
            } else {
                times.push_back(ms);
                all.push_back(ms);
            }
            app->forms.endProgram();
            app.reset();
            settle();
        }
        if (times.empty())
            continue;
        std::printf("%-8s %10.2f %10.2f\n", qPrintable(paperLabel(paper)), median(times),
                    *std::max_element(times.begin(), times.end()));
    }
    std::printf("cold (first start in the process): %.2f ms   target <= 50 ms\n", cold);
    std::printf("warm, all %d starts: median %.2f ms, worst %.2f ms   target: median <= 18 ms\n", int(all.size()),
                median(all), *std::max_element(all.begin(), all.end()));
    if (messages.count)
        std::printf("%d message boxes were asked\n", messages.count);
    return 0;
}
