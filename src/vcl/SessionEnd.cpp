/*
 * Turns SIGTERM and SIGHUP into a call made from the Qt event loop. A signalfd only receives
 * signals that are blocked, and new threads inherit the mask of the thread that creates them.
 * BlockTerminationSignals must therefore run before other threads are made and before SessionEnd.
 */
#include "vcl/detail/SessionEnd.h"

#include <QSocketNotifier>

#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace vcl::detail {

namespace {

sigset_t TerminationSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    return signals;
}

} // namespace

void BlockTerminationSignals() {
    const sigset_t signals = TerminationSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

SessionEnd::SessionEnd(std::function<void()> terminate) {
    const sigset_t signals = TerminationSignals();
    fd_ = signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
    // With no descriptor no notifier is made, and the destructor closes nothing.
    if (fd_ < 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [fd = fd_, terminate = std::move(terminate)] {
                         signalfd_siginfo info;
                         // Reads until the non-blocking descriptor is empty, so signals that
                         // arrive together lead to one terminate call.
                         while (read(fd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
                         }
                         terminate();
                     });
}

SessionEnd::~SessionEnd() {
    // The notifier goes before the descriptor it watches is closed.
    notifier_.reset();
    if (fd_ >= 0) {
        close(fd_);
    }
}

} // namespace vcl::detail
