// The C++ side of the exchange with the page and the runner: each wait is
// the backend's nested loop, quit by the page when its time has come or the
// runner has answered, so that the browser runs its own loop meanwhile.

#include "vcl/web/testing/Driver.h"

#include "vcl/web/WebEventLoop.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace vcl::web::testing {

int ElementOf(const TControl& control) {
    return web::ElementOf(control.Peer());
}

TControl* ControlOf(const TWebPeer* peer) {
    return peer != nullptr ? peer->Control() : nullptr;
}

std::string Take(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string();
}

std::string Drive(const std::string& request) {
    TWebEventLoop loop;
    paliwex_test_send(&loop, request.c_str());
    loop.Exec();
    std::string answer = Take(paliwex_test_answer());
    if (answer.starts_with("error: ")) {
        std::fprintf(stderr, "web test driver: %s: %s\n", request.c_str(), answer.c_str());
    }
    return answer;
}

void Sleep(int ms) {
    TWebEventLoop loop;
    paliwex_test_wake_after(&loop, ms);
    loop.Exec();
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

} // namespace vcl::web::testing
