/*
 * Implements the single application object and the error display that event handlers fall back on.
 * The constructor starts the platform and publishes itself in the global Application. Run shows
 * the main form and hands control to the platform's loop until Terminate ends it. Errors come in
 * through detail::HandleCurrentException, which rethrows the active exception and routes it to
 * HandleException. HandleException then chooses silence, the Exception message box or the plain
 * ShowUnhandledError report. ComponentRemoving keeps the main and modal form pointers from
 * outliving their forms.
 */
#include "vcl/Application.h"

#include "vcl/Backend.h"
#include "vcl/ErrorText.h"
#include "vcl/Form.h"

#include <stdexcept>

namespace vcl {

TApplication* Application = nullptr;

// resources_ is declared before platform_, so it is already set when StartPlatform receives *this;
// Application is assigned only after the platform has started.
TApplication::TApplication(int& argc, char** argv, TProgramResources resources)
    : TComponent(nullptr), resources_(resources),
      platform_(backend::StartPlatform(argc, argv, *this)) {
    Application = this;
}

TApplication::~TApplication() {
    // Forms go while the platform still runs: the most recently created first.
    for (int i = 0; i < ComponentCount(); ++i) {
        // Forms are hidden while the platform still exists, before DestroyComponents frees them.
        if (auto* form = dynamic_cast<TForm*>(Components(i))) {
            form->Hide();
        }
    }
    DestroyComponents();
    // Another application object may have replaced the global since; only clear it if it still
    // points here.
    if (Application == this) {
        Application = nullptr;
    }
    // The platform goes last, with the members.
}

void TApplication::Run() {
    if (mainForm_ != nullptr) {
        mainForm_->Show();
    }
    platform_->Run();
}

void TApplication::Terminate() {
    // Posting rather than exiting at once lets the messages already queued run first.
    platform_->Post([this] {
        terminated_ = true;
        platform_->ExitLoops();
    });
}

void TApplication::HandleException(const std::exception& error) {
    // Releasing the mouse first keeps a held button or drag from outliving the box that follows.
    backend::ReleaseMouse();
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
    if (component == modalForm_) {
        modalForm_ = nullptr;
    }
}

void ShowUnhandledError(const std::exception& error, const void* address) {
    const auto* exception = dynamic_cast<const rtl::Exception*>(&error);
    const std::string className =
        exception != nullptr ? exception->ClassName() : ClassNameOf(typeid(error));
    const std::string message = exception != nullptr ? exception->Message() : error.what();
    ShowMessageBox({nullptr,
                    UnhandledErrorText(
                        className, backend::ModuleName(),
                        address != nullptr ? backend::ModuleAddress(address) : nullptr, message),
                    "Application Error", TMsgIcon::Error, TMsgButtons::Ok});
}

namespace detail {

// Must be called while an exception is being handled; the bare throw rethrows it, and with none
// active the program terminates.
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
