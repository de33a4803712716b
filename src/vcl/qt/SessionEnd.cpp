/*
 * Turns SIGTERM and SIGHUP into a call made from the Qt event loop. The constructor opens a
 * non-blocking pipe, watches its read end with a QSocketNotifier, and installs a handler that only
 * writes one byte to the write end, which it finds through the atomic signalPipe. When the
 * notifier fires, the lambda empties the pipe and calls terminate. The destructor restores the
 * default handlers and clears signalPipe before it closes the pipe.
 */
#include "vcl/qt/SessionEnd.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vcl::qt {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};

// A signal handler gets no context: the pipe's write end is the one piece of
// state it needs, and all it does is write to it.
std::atomic<int> signalPipe{-1};

void OnTerminationSignal(int /*signal*/) {
    // write can change errno, so it is put back for the code the signal interrupted.
    const int savedErrno = errno;
    if (const int fd = signalPipe.load(); fd >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
    }
    errno = savedErrno;
}

void SetHandler(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) {
        sigaction(signal, &action, nullptr);
    }
}

} // namespace

SessionEnd::SessionEnd(std::function<void()> terminate) {
    int ends[2];
    // On failure nothing is installed, both ends stay -1, and the destructor returns at once.
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) {
        return;
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [fd = readEnd_, terminate = std::move(terminate)] {
                         char buffer[16];
                         // Reads until the non-blocking pipe is empty, so signals that arrive
                         // close together end in one terminate call.
                         while (read(fd, buffer, sizeof buffer) > 0) {
                         }
                         terminate();
                     });
    signalPipe = writeEnd_;
    SetHandler(OnTerminationSignal);
}

SessionEnd::~SessionEnd() {
    if (readEnd_ < 0) {
        return;
    }
    SetHandler(SIG_DFL);
    signalPipe = -1;
    notifier_.reset();
    close(readEnd_);
    close(writeEnd_);
}

} // namespace vcl::qt
