#pragma once
// What the benchmarks on the program's windows share: quiet stand-ins for the
// outside world, letting queued work run, medians.
#include "bench_common.h"

#include "platform/desktop.h"
#include "platform/message_boxes.h"
#include "platform/office_suite.h"

#include <algorithm>
#include <vector>

namespace bench {

// Every box is answered with its first button and counted; its text is
// printed, for a box in a benchmark means something went wrong.
class CountingMessageBoxes : public MessageBoxes {
public:
    MsgAnswer ask(QWidget *, const MessageRequest &request) override
    {
        ++count;
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return request.buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    int count = 0;
};

class QuietDesktop : public Desktop {
public:
    bool open(const QString &, QWidget *, int) override { return true; }
    bool openFolder(const QString &) override { return true; }
};

class QuietOffice : public OfficeSuite {
public:
    bool newDocument() override { return true; }
    bool newWorkbook(int) override { return true; }
    bool newPresentation() override { return true; }
};

// Lets queued work run: destruction of unloaded windows, deferred deletes.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace bench
