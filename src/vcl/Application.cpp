#include "vcl/Application.h"

#include "vcl/ErrorText.h"
#include "vcl/Form.h"
#include "vcl/RegionalSettings.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/DesignFonts.h"
#include "vcl/detail/FormKeys.h"
#include "vcl/qt/QtAccessibility.h"
#include "vcl/qt/QtStart.h"
#include "vcl/qt/SessionEnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleFactory>

#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace vcl {

TApplication* Application = nullptr;

namespace {

// Sees every event first: keys for the forms' keyboard handling, and the
// system's announcement that the regional settings changed.
class EventFilter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* control = dynamic_cast<TWinControl*>(detail::ControlOf(receiver));
            TForm* form = control != nullptr ? control->Form() : nullptr;
            if (form != nullptr) {
                auto* focused = control != form ? control : nullptr;
                return detail::FormKeyPress(*form, focused, *static_cast<QKeyEvent*>(event));
            }
        } else if (event->type() == QEvent::LocaleChange &&
                   receiver == QCoreApplication::instance()) {
            ReadRegionalSettings();
        }
        return false;
    }
};

std::string ModuleName() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("paliwex") : path.filename().string();
}

} // namespace

struct TApplication::Platform {
    Platform(int& argc, char** argv) : qt(detail::StartQt(argc, argv)) {}

    std::unique_ptr<QApplication> qt;
    EventFilter filter;
    std::unique_ptr<detail::SessionEnd> sessionEnd;
};

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr), platform_(std::make_unique<Platform>(argc, argv)) {
    QApplication& qt = *platform_->qt;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setQuitOnLastWindowClosed(false);
    detail::InstallAccessibility();
    detail::LoadDesignFonts();
    ReadRegionalSettings();
    qt.installEventFilter(&platform_->filter);
    platform_->sessionEnd = std::make_unique<detail::SessionEnd>([this] { Terminate(); });
    // The session manager ending the session quits Qt's loop directly.
    QObject::connect(&qt, &QCoreApplication::aboutToQuit, &qt, [this] { terminated_ = true; });
    Application = this;
}

TApplication::~TApplication() {
    // Forms go while Qt still runs: the most recently created first.
    for (int i = 0; i < ComponentCount(); ++i) {
        if (auto* form = dynamic_cast<TForm*>(Components(i))) {
            form->Hide();
        }
    }
    DestroyComponents();
    platform_->sessionEnd.reset();
    if (Application == this) {
        Application = nullptr;
    }
}

void TApplication::Run() {
    if (mainForm_ != nullptr) {
        // Linux launchers pass no show command, so the main form opens in its
        // normal state.
        mainForm_->Show();
    }
    QApplication::exec();
}

void TApplication::Terminate() {
    QMetaObject::invokeMethod(
        platform_->qt.get(),
        [this] {
            terminated_ = true;
            // exit, not quit: quit would first ask every window to close.
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

void TApplication::HandleException(const std::exception& error) {
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    if (dynamic_cast<const rtl::EAbort*>(&error) != nullptr) {
        return;
    }
    if (const auto* exception = dynamic_cast<const rtl::Exception*>(&error)) {
        ShowException(*exception);
    } else {
        ShowUnhandledError(error, nullptr);
    }
}

void TApplication::ShowException(const rtl::Exception& error) {
    ShowMessageBox(
        {nullptr, WithFullStop(error.Message()), title_, TMsgIcon::Error, TMsgButtons::Ok});
}

void TApplication::ComponentRemoving(TComponent* component) {
    if (component == mainForm_) {
        mainForm_ = nullptr;
    }
}

void ShowUnhandledError(const std::exception& error, const void* address) {
    const auto* exception = dynamic_cast<const rtl::Exception*>(&error);
    const std::string className =
        exception != nullptr ? exception->ClassName() : ClassNameOf(typeid(error));
    const std::string message = exception != nullptr ? exception->Message() : error.what();
    // The address within the module, as the module's own tools would show it.
    Dl_info info{};
    if (address != nullptr && dladdr(address, &info) != 0 && info.dli_fbase != nullptr) {
        address = reinterpret_cast<const void*>(reinterpret_cast<const char*>(address) -
                                                static_cast<const char*>(info.dli_fbase));
    }
    ShowMessageBox({nullptr, UnhandledErrorText(className, ModuleName(), address, message),
                    "Application Error", TMsgIcon::Error, TMsgButtons::Ok});
}

namespace detail {

void HandleCurrentException() noexcept {
    try {
        try {
            throw;
        } catch (const std::exception& error) {
            if (Application != nullptr) {
                Application->HandleException(error);
            }
        } catch (...) {
            if (Application != nullptr) {
                Application->HandleException(std::runtime_error("unknown error"));
            }
        }
    } catch (...) {
        // Showing the error failed (out of memory): the loop goes on.
    }
}

} // namespace detail

} // namespace vcl
