// Linked into a program for the start-up benchmark only. When the first
// top-level window has been painted, it writes the monotonic clock (ns) to the
// descriptor named by PALIWEX_PROBE_FD and ends the process at once, so the
// driver measures exec -> first painted window and nothing after it.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

void ReportAndExit() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t ns = std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    if (const char* fd = std::getenv("PALIWEX_PROBE_FD")) {
        const auto written = write(std::atoi(fd), &ns, sizeof ns);
        static_cast<void>(written);
    }
    std::_Exit(0);
}

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow()) {
                painted_ = true;
                // The paint event is delivered before the backing store is
                // flushed; report from the next turn of the loop.
                QTimer::singleShot(0, [] { ReportAndExit(); });
            }
        }
        return false;
    }

private:
    bool painted_ = false;
};

void InstallProbe() {
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
