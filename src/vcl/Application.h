#pragma once

// The application object: one per process, created before the program block
// runs and destroyed after it. It owns the forms, runs the message loop, and
// is the standard display of an error that escapes an event handler.

#include "rtl/Exception.h"
#include "vcl/Component.h"
#include "vcl/MessageBox.h"
#include "vcl/Resources.h"
#include "vcl/ShellOpen.h"

#include <exception>
#include <memory>
#include <string>

namespace vcl {

class TForm;

namespace backend {
class TPlatform;
}

class TApplication : public TComponent {
public:
    // Starts the platform's application; `argc` must outlive the object.
    // The forms are built from `resources`, which must outlive it too.
    TApplication(int& argc, char** argv, TProgramResources resources = {});
    ~TApplication() override;

    // The platform's start-up hook; none is registered, so nothing happens.
    void Initialize() {}

    const std::string& Title() const noexcept { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

    // Creates a form of class T owned by the application, builds it from its
    // stored layout, stores it in `reference` (nullptr again when building
    // fails, and the error passes on) and makes the first one the main form.
    // The form stays hidden.
    template <class T> void CreateForm(T*& reference) {
        T* form = Create<T>(this);
        reference = form;
        try {
            form->Load();
        } catch (...) {
            reference = nullptr;
            FreeComponent(form);
            throw;
        }
        if (mainForm_ == nullptr) {
            mainForm_ = form;
        }
    }
    TForm* MainForm() const noexcept { return mainForm_; }
    // The form shown modally now (the innermost while one opens over
    // another), nullptr when none is. TForm::ShowModal keeps it: its form
    // while it runs, the one before once it returns.
    TForm* ModalForm() const noexcept { return modalForm_; }
    void SetModalForm(TForm* form) noexcept { modalForm_ = form; }
    const TProgramResources& Resources() const noexcept { return resources_; }

    // Shows the main form and runs the message loop until Terminate.
    void Run();
    // Asks for the end of the run and returns at once: messages already
    // waiting are still handled, then every loop ends.
    void Terminate();
    bool Terminated() const noexcept { return terminated_; }
    // The platform's report that it ended the loop itself (the session
    // manager quitting it).
    void SetTerminated() noexcept { terminated_ = true; }

    // The standard error display: nothing for EAbort, the message box of
    // ShowException for the Exception family, the plain report otherwise.
    void HandleException(const std::exception& error);
    // Caption the title, stop icon, one OK button, the message with its full
    // stop (WithFullStop).
    void ShowException(const rtl::Exception& error);

    const TMessageBoxHook& MessageBoxHook() const noexcept { return messageBoxHook_; }
    void SetMessageBoxHook(TMessageBoxHook hook) { messageBoxHook_ = std::move(hook); }
    const TShellOpenHook& ShellOpenHook() const noexcept { return shellOpenHook_; }
    void SetShellOpenHook(TShellOpenHook hook) { shellOpenHook_ = std::move(hook); }

protected:
    void ComponentRemoving(TComponent* component) override;

private:
    TProgramResources resources_;
    std::unique_ptr<backend::TPlatform> platform_;
    std::string title_;
    TForm* mainForm_ = nullptr;
    TForm* modalForm_ = nullptr;
    bool terminated_ = false;
    TMessageBoxHook messageBoxHook_;
    TShellOpenHook shellOpenHook_;
};

extern TApplication* Application;

// The plain report of an error that nothing else handled, in a box captioned
// "Application Error" (see UnhandledErrorText); `address` stands for the code
// that failed.
void ShowUnhandledError(const std::exception& error, const void* address);

} // namespace vcl
