// The page behind TApplication: the keyboard's and the elements' events
// from the page into the toolkit, each through the event trap, posted
// calls, the loops, and the process's own facts.

#include "vcl/Application.h"
#include "vcl/Backend.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/RadioButton.h"
#include "vcl/RegionalSettings.h"
#include "vcl/detail/EventTrap.h"
#include "vcl/detail/FormKeys.h"
#include "vcl/web/WebEventLoop.h"
#include "vcl/web/WebPeer.h"

#include <cstdlib>
#include <emscripten/emscripten.h>
#include <functional>
#include <memory>

namespace vcl::backend {

namespace {

class WebPlatform : public TPlatform {
public:
    WebPlatform() {
        paliwex_web_start();
        ReadRegionalSettings();
    }

    // The program's run sleeps here while the page handles its events.
    void Run() override { loop_.Exec(); }

    void Post(std::function<void()> call) override {
        paliwex_web_post(std::make_unique<std::function<void()>>(std::move(call)).release());
    }

    void ExitLoops() override { paliwex_web_loop_quit(nullptr); }

private:
    web::TWebEventLoop loop_;
};

} // namespace

std::unique_ptr<TPlatform> StartPlatform(int& /*argc*/, char** /*argv*/,
                                         TApplication& /*application*/) {
    return std::make_unique<WebPlatform>();
}

std::unique_ptr<TEventLoop> CreateEventLoop() {
    return std::make_unique<web::TWebEventLoop>();
}

// The page is the display.
void RequireDisplay() {}

// The page holds no pointer grab of its own.
void ReleaseMouse() {}

// A page has no terminal.
bool AnswersCommandLine() {
    return false;
}

// The page may load any program's module: the name is the file it fetched.
std::string ModuleName() {
    const std::unique_ptr<char, decltype(&std::free)> name(paliwex_web_module_name(), &std::free);
    return name.get();
}

// A function's address in WebAssembly is its index in the module's table.
const void* ModuleAddress(const void* address) {
    return address;
}

} // namespace vcl::backend

using vcl::web::TElementEvent;
using vcl::web::TWebPeer;

extern "C" {

EMSCRIPTEN_KEEPALIVE void paliwex_web_event(TWebPeer* peer, int event, int x, int y) {
    vcl::detail::Guarded([=] { peer->Handle(static_cast<TElementEvent>(event), {x, y}); });
}

// A key pressed on a control's element: the form's keys (Tab among them) go
// to the form's own keyboard rules. True when consumed.
EMSCRIPTEN_KEEPALIVE int paliwex_web_key(TWebPeer* peer, int key, int shift) {
    auto* control = dynamic_cast<vcl::TWinControl*>(peer->Control());
    vcl::TForm* form = control != nullptr ? control->Form() : nullptr;
    if (form == nullptr) {
        return 0;
    }
    vcl::TWinControl* focused = control != form ? control : nullptr;
    // A key whose handler failed was the form's all the same.
    bool consumed = true;
    vcl::detail::Guarded([&] {
        consumed = vcl::detail::FormKeyPress(*form, focused, static_cast<vcl::TKey>(key),
                                             static_cast<vcl::TShiftState>(shift));
    });
    return consumed ? 1 : 0;
}

// Every paste into an edit goes to the control, which keeps the first line.
EMSCRIPTEN_KEEPALIVE void paliwex_web_paste(TWebPeer* peer, char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    if (auto* edit = dynamic_cast<vcl::TEdit*>(peer->Control())) {
        vcl::detail::Guarded([&] { edit->PasteText(owned.get()); });
    }
}

// Whether a click at the point of a radio button's element is its.
EMSCRIPTEN_KEEPALIVE int paliwex_web_takes_click(TWebPeer* peer, int x, int y) {
    const auto* radio = dynamic_cast<const vcl::TRadioButton*>(peer->Control());
    return radio == nullptr || radio->TakesClickAt({x, y}) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void paliwex_web_run_posted(std::function<void()>* call) {
    const std::unique_ptr<std::function<void()>> owned(call);
    vcl::detail::Guarded([&] { (*owned)(); });
}

EMSCRIPTEN_KEEPALIVE void paliwex_web_language_changed() {
    vcl::detail::Guarded([] { vcl::ReadRegionalSettings(); });
}

} // extern "C"
