#pragma once

// A nested loop on the page: the C++ below it sleeps (Asyncify) while the
// browser runs its own loop, and wakes when told to quit.

#include "vcl/Backend.h"
#include "vcl/web/Dom.h"

namespace vcl::web {

class TWebEventLoop : public backend::TEventLoop {
public:
    void Exec() override { paliwex_web_loop_wait(this); }
    void Quit() override { paliwex_web_loop_quit(this); }
};

} // namespace vcl::web
