#pragma once

// The end of the desktop session, and SIGTERM or SIGHUP, end the program as
// its "Koniec" command does. The signal handler only writes a byte to a pipe
// that the GUI thread watches; the run ends from the event loop. The signals
// stay unblocked, so programs started from here (the link's opener) get the
// usual signal mask.

#include <functional>
#include <memory>

class QSocketNotifier;

namespace vcl::qt {

class SessionEnd {
public:
    explicit SessionEnd(std::function<void()> terminate);
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    int readEnd_ = -1;
    int writeEnd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace vcl::qt
