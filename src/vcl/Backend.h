#pragma once

// The whole contract of a backend. The build links exactly one backend, in
// src/vcl/<backend>/; nothing above vcl calls it. What a backend provides:
//
// 1. Everything declared below in vcl::backend, and nothing else there (the
//    layers test holds every backend to this list): a peer for each kind of
//    control, the platform with its message loops, the mouse release, the
//    message box, the regional decimal separator, the opener and the
//    process's own facts. Its own helpers live in its own namespace
//    (vcl::qt, vcl::win32) or in an unnamed one.
// 2. The peers' interfaces of vcl/Peer.h, each peer made by CreatePeer.
// 3. Its side of the test interface: the primitives of vcl/testing/Backend.h,
//    in src/vcl/<backend>/testing/, built into the library only tests link
//    (paliwex_vcl_testing); the neutral src/vcl/testing/ composes the rest of
//    vcl/Testing.h over them.
//
// What a backend must call:
// - detail::Guarded (vcl/detail/EventTrap.h) around every call from a
//   platform callback into the toolkit: no exception crosses a platform frame.
// - detail::FormKeyPress (vcl/detail/FormKeys.h) for every key pressed on a
//   form's controls, before the control sees it: the form has Tab, Enter,
//   Escape and the arrows.
// - The controls' input entry points for what the user did: Click,
//   MouseEnter, MouseLeave, MouseDown, MouseUp, TextChanged, PasteText,
//   TMainMenu's items' Click, TForm::Close for a close request,
//   TForm::SelectNext when the platform moves the focus on by itself,
//   TControl::ShownFontChanged and TForm::ScreenChanged when what it shows
//   changed; TApplication::Terminate and SetTerminated for the session's end.
// - ReadRegionalSettings (vcl/RegionalSettings.h) at start-up and whenever
//   the system announces a change of the settings.
// - The pure helpers the neutral layer offers for what both backends draw:
//   ShownBoxText (vcl/BoxText.h) for a box's text, TBevel::Lines,
//   TBitBtn::GlyphLayout and CaptionStrokes.
//
// What a peer may read of its control: a control tells its peer each change
// of its state (Peer.h), so a peer reads back only what it is not told or
// what one of the pure helpers above computes:
// - Caption(), while painting it or telling assistive technology, and
//   AccessibleRole(): the platform asks for these when it needs them, and a
//   peer keeps no copy to go stale;
// - Font(), the font a control shows, its parent's when it has none of its
//   own (ParentFont, Controls()): on a platform without font inheritance the
//   peer finds it there, since a control is told only of its own font;
// - Form() and ActiveControl(), to hand a key or a focus move to the form;
//   TRadioButton::TakesClickAt, whether a click is the control's;
// - Peer() of another control or form (an owner, a child), to reach its
//   window; TMainMenu's Items(), to choose an item; the application's
//   Resources(), for the windows' icon.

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
