#pragma once

// The end of the desktop session, and SIGTERM or SIGHUP, end the program as
// its "Koniec" command does. The signals are blocked before any thread exists
// and read from a signalfd on the GUI thread, so no handler runs at a random
// point and no state outside the application object is needed.

#include <functional>
#include <memory>

class QSocketNotifier;

namespace vcl::detail {

// Call first thing, before Qt starts threads of its own.
void BlockTerminationSignals();

class SessionEnd {
public:
    explicit SessionEnd(std::function<void()> terminate);
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace vcl::detail
