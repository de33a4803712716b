// Linked into a program for the start-up benchmark and the same-window test.
// When the first top-level window has been painted, it writes the monotonic
// clock (ns) to the descriptor named by PALIWEX_PROBE_FD, or saves what the
// display shows of that window as the PNG named by PALIWEX_PROBE_SHOT, and
// ends the process at once, so that the driver measures exec -> first painted
// window and nothing after it. With neither set the program runs as built.
// A shot waits for the window to be active and painted so, its edit's caret
// steady: what the display shows is then the same from run to run.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

void Report(const QWidget& window) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t ns = std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    int status = 0;
    if (const char* fd = std::getenv("PALIWEX_PROBE_FD")) {
        const auto written = write(std::atoi(fd), &ns, sizeof ns);
        static_cast<void>(written);
    }
    if (const char* shot = std::getenv("PALIWEX_PROBE_SHOT")) {
        // The display's own pixels of the window, not a fresh rendering.
        const QPixmap pixels = window.screen()->grabWindow(window.winId());
        status = pixels.save(QString::fromLocal8Bit(shot), "PNG") ? 0 : 3;
    }
    std::_Exit(status);
}

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            auto* widget = qobject_cast<QWidget*>(watched);
            QWidget* window = widget != nullptr ? widget->window() : nullptr;
            if (window != nullptr && (shot_ ? window->isActiveWindow() : widget == window)) {
                painted_ = true;
                // The paint event is delivered before the backing store is
                // flushed; report from the next turn of the loop.
                QTimer::singleShot(0, [window] { Report(*window); });
            }
        }
        return false;
    }

private:
    bool shot_ = std::getenv("PALIWEX_PROBE_SHOT") != nullptr;
    bool painted_ = false;
};

void InstallProbe() {
    if (std::getenv("PALIWEX_PROBE_SHOT") != nullptr) {
        QGuiApplication::styleHints()->setCursorFlashTime(0); // a caret that never blinks
    }
    if (std::getenv("PALIWEX_PROBE_FD") != nullptr ||
        std::getenv("PALIWEX_PROBE_SHOT") != nullptr) {
        QCoreApplication::instance()->installEventFilter(
            new FirstPaintProbe(QCoreApplication::instance()));
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
