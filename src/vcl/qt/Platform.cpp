// The Qt application behind TApplication: Qt started with the toolkit's
// style, fonts and accessibility, one filter that sees every event first, the
// end of the desktop session, nested loops, and the process's own facts.

#include "vcl/Application.h"
#include "vcl/Backend.h"
#include "vcl/Form.h"
#include "vcl/RegionalSettings.h"
#include "vcl/detail/EventTrap.h"
#include "vcl/detail/FormKeys.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/DesignFonts.h"
#include "vcl/qt/QtAccessibility.h"
#include "vcl/qt/QtStart.h"
#include "vcl/qt/SessionEnd.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QStyleFactory>

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace vcl::backend {

namespace {

// Only the keys the form's keyboard handling acts on are told apart; any other Qt key reaches
// FormKeyPress as TKey::None, its modifiers still passed along.
TKey KeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Tab:
        return TKey::Tab;
    case Qt::Key_Backtab:
        return TKey::Backtab;
    case Qt::Key_Return:
        return TKey::Return;
    case Qt::Key_Enter:
        return TKey::Enter;
    case Qt::Key_Escape:
        return TKey::Escape;
    case Qt::Key_Left:
        return TKey::Left;
    case Qt::Key_Up:
        return TKey::Up;
    case Qt::Key_Right:
        return TKey::Right;
    case Qt::Key_Down:
        return TKey::Down;
    default:
        return TKey::None; // no key the form handles
    }
}

// Each Qt modifier sets its own bit independently of the others, so Shift+Ctrl held together gives
// ssShift | ssCtrl.
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers) {
    TShiftState shift = 0;
    shift |= (modifiers & Qt::ShiftModifier) ? ssShift : 0u;
    shift |= (modifiers & Qt::ControlModifier) ? ssCtrl : 0u;
    shift |= (modifiers & Qt::AltModifier) ? ssAlt : 0u;
    shift |= (modifiers & Qt::MetaModifier) ? ssMeta : 0u;
    return shift;
}

// Sees every event first: keys for the forms' keyboard handling, and the
// system's announcement that the regional settings changed.
class EventFilter : public QObject {
public:
    // Returning true swallows the event before its receiver sees it. Only key presses aimed at a
    // control inside a form can be swallowed; every other event goes on to Qt.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            // ControlOf maps the receiving widget back to its control; a widget with no control,
            // or a control outside any form, is left to Qt.
            auto* control = dynamic_cast<TWinControl*>(qt::ControlOf(receiver));
            TForm* form = control != nullptr ? control->Form() : nullptr;
            if (form != nullptr) {
                const auto& key = *static_cast<QKeyEvent*>(event);
                // A key sent to the form's own window counts as having no focused control.
                TWinControl* focused = control != form ? control : nullptr;
                // A key whose handler failed was the form's all the same.
                bool consumed = true;
                detail::Guarded([&] {
                    consumed = detail::FormKeyPress(*form, focused, KeyOf(key.key()),
                                                    ShiftOf(key.modifiers()));
                });
                return consumed;
            }
        } else if (event->type() == QEvent::LocaleChange &&
                   receiver == QCoreApplication::instance()) {
            // The change is answered only when it reaches the application object, so other
            // receivers of the same event cause no second read.
            ReadRegionalSettings();
        }
        return false;
    }
};

class QtPlatform : public TPlatform {
public:
    // StartQt makes the application first, since the style, the accessibility factory and the
    // fonts all need it and must be in place before any window exists.
    QtPlatform(int& argc, char** argv, TApplication& application)
        : qt_(qt::StartQt(argc, argv, application.Resources().Icon)) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        // Forms decide when the program ends, so hiding the last window does not end the loop.
        QApplication::setQuitOnLastWindowClosed(false);
        qt::InstallAccessibility();
        qt::LoadDesignFonts();
        ReadRegionalSettings();
        qt_->installEventFilter(&filter_);
        // The desktop session ending calls back into the application through Terminate.
        sessionEnd_ = std::make_unique<qt::SessionEnd>([&application] { application.Terminate(); });
        // The session manager ending the session quits Qt's loop directly.
        QObject::connect(qt_.get(), &QCoreApplication::aboutToQuit, qt_.get(),
                         [&application] { application.SetTerminated(); });
    }

    // Blocks until the main loop is told to exit, by ExitLoops or by the session ending.
    void Run() override { QApplication::exec(); }

    void Post(std::function<void()> call) override {
        // The call runs later on the application object's thread, after the events already queued.
        QMetaObject::invokeMethod(qt_.get(), std::move(call), Qt::QueuedConnection);
    }

    // exit, not quit: quit would first ask every window to close.
    void ExitLoops() override { QCoreApplication::exit(0); }

private:
    // Declared first so it is destroyed last, after the filter installed on it and the session
    // object.
    std::unique_ptr<QApplication> qt_;
    EventFilter filter_;
    std::unique_ptr<qt::SessionEnd> sessionEnd_;
};

class QtEventLoop : public TEventLoop {
public:
    // Runs nested inside whichever loop called it and returns once Quit is called on this loop.
    void Exec() override { loop_.exec(); }
    void Quit() override { loop_.quit(); }

private:
    QEventLoop loop_;
};

} // namespace

std::unique_ptr<TPlatform> StartPlatform(int& argc, char** argv, TApplication& application) {
    return std::make_unique<QtPlatform>(argc, argv, application);
}

std::unique_ptr<TEventLoop> CreateEventLoop() {
    return std::make_unique<QtEventLoop>();
}

// Ends whatever mouse grab a widget holds; with no grabber nothing happens.
void ReleaseMouse() {
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
}

// Ends the process through ExitForNoDisplay when no display is configured, before anything tries
// to open a window.
void RequireDisplay() {
    if (!qt::DisplayConfigured()) {
        qt::ExitForNoDisplay();
    }
}

bool AnswersCommandLine() {
    return true;
}

// The executable's file name, read from the link the kernel keeps for the running process; if it
// cannot be read, a fixed name is returned.
std::string ModuleName() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("paliwex") : path.filename().string();
}

// Turns an address into its offset from the base of the loaded module that holds it, so the number
// does not depend on where the module is loaded. A base of 0x400000 and an address of 0x401234
// give 0x1234. An address dladdr cannot place comes back unchanged.
const void* ModuleAddress(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) != 0 && info.dli_fbase != nullptr) {
        return reinterpret_cast<const void*>(reinterpret_cast<const char*>(address) -
                                             static_cast<const char*>(info.dli_fbase));
    }
    return address;
}

} // namespace vcl::backend
