#pragma once

// What a backend implements besides the peers' interfaces (Peer.h): one
// function to make each kind of peer, the platform's application with its
// message loop, and the platform's own message box, opener and start-up
// checks. The build links exactly one backend; nothing above vcl calls these.

#include "vcl/Peer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vcl {

class TApplication;
class TBevel;
class TBitBtn;
class TButton;
class TEdit;
class TForm;
class TGroupBox;
class TLabel;
class TMainMenu;
class TRadioButton;
class TStaticText;
struct TMessageBoxRequest;

namespace backend {

std::unique_ptr<TFormPeer> CreatePeer(TForm& form);
std::unique_ptr<TEditPeer> CreatePeer(TEdit& edit);
std::unique_ptr<TButtonPeer> CreatePeer(TButton& button);
std::unique_ptr<TBitBtnPeer> CreatePeer(TBitBtn& button);
std::unique_ptr<TRadioButtonPeer> CreatePeer(TRadioButton& radio);
std::unique_ptr<TControlPeer> CreatePeer(TGroupBox& box);
std::unique_ptr<TControlPeer> CreatePeer(TLabel& label);
std::unique_ptr<TControlPeer> CreatePeer(TStaticText& text);
std::unique_ptr<TControlPeer> CreatePeer(TBevel& bevel);
std::unique_ptr<TMenuPeer> CreatePeer(TMainMenu& menu);

// The platform's side of the application object: made before any form and
// gone after the last. It reports the end of the desktop session through
// application.Terminate, and a loop the platform ended itself through
// application.SetTerminated.
class TPlatform {
public:
    TPlatform() = default;
    TPlatform(const TPlatform&) = delete;
    TPlatform& operator=(const TPlatform&) = delete;
    virtual ~TPlatform() = default;

    // Runs the message loop until ExitLoops.
    virtual void Run() = 0;
    // Runs `call` from the message loop, after the messages already waiting.
    virtual void Post(std::function<void()> call) = 0;
    // Ends every running loop, the nested ones too.
    virtual void ExitLoops() = 0;
};

std::unique_ptr<TPlatform> StartPlatform(int& argc, char** argv, TApplication& application);

// A nested message loop, as a modal form runs it.
class TEventLoop {
public:
    TEventLoop() = default;
    TEventLoop(const TEventLoop&) = delete;
    TEventLoop& operator=(const TEventLoop&) = delete;
    virtual ~TEventLoop() = default;

    // Handles messages until Quit (or ExitLoops).
    virtual void Exec() = 0;
    virtual void Quit() = 0;
};

std::unique_ptr<TEventLoop> CreateEventLoop();

// Ends a mouse button held down or a drag in progress: the neutral layer
// calls it before any box opens.
void ReleaseMouse();

// The platform's message box, modal, every other window disabled; returns
// the button chosen.
int ShowMessageBox(const TMessageBoxRequest& request);

// The decimal separator of the user's present regional settings as the
// platform gives it (UTF-8), "." for the C locale (NamesCLocale), empty when
// the platform gives none; ReadRegionalSettings makes the rest of it.
std::string RegionalDecimalSeparator();

// Hands the address to the platform's opener, as it is, without waiting.
void ShellOpen(std::string_view address);

// Exits with code 1 and one line on standard error when no display can be
// opened at all, before the platform would abort.
void RequireDisplay();

// Whether the program's "--help" and "--version" have a terminal to print
// on: a Windows GUI program has none.
bool AnswersCommandLine();

// The program's file name, and an address within the program as its own
// tools show it (relative to where it was loaded).
std::string ModuleName();
const void* ModuleAddress(const void* address);

} // namespace backend

} // namespace vcl
