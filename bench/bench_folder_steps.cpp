// Folder steps of a paper with a large home folder: drive C: on a temporary
// folder that holds many other entries beside wexam, then the folder
// preparation of paper 21 again and again. Prints the time per folder step and
// per paper load.
//
//   bench_folder_steps [entries in the home folder, default 2000] [loads, default 200]
#include "bench_services.h"

#include "common/app_context.h"
#include "exam/form10_paper_chooser.h"
#include "papers/form19_operation_loader.h"
#include "papers/paper_loader.h"
#include "platform/desktop.h"
#include "platform/drive.h"
#include "platform/message_boxes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace bench;

int main(int argc, char *argv[])
{
    // Nothing is shown: the windows the loader uses need no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int entries = argc > 1 ? std::max(0, atoi(argv[1])) : 2000;
    const int loads = argc > 2 ? std::max(1, atoi(argv[2])) : 200;
    QTemporaryDir home;
    for (int i = 0; i < entries; ++i)
        QDir(home.path()).mkdir(QStringLiteral("entry%1").arg(i));
    Drive drive(home.path());
    CountingMessageBoxes messages;
    QuietDesktop desktop;
    AppContext app(messages, desktop, &drive);
    app.forms.get<Form10>().Combo1->setText(QStringLiteral("第21套"));
    const int steps = 16;  // paper 21: six resets and ten folders made
    std::vector<double> times;
    for (int i = 0; i < loads; ++i) {
        QElapsedTimer clock;
        clock.start();
        runPaperLoader<Form19>(app.forms);
        times.push_back(clock.nsecsElapsed() / 1e6);
        unloadPaperLoaders(app.forms);
        settle();
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("%d entries in the home folder: paper load median %.3f ms, %.3f ms per folder step "
                "(target <= 1 ms), %d listings in all\n",
                entries, median, median / steps, drive.listings());
    return 0;
}
