#include "vcl/Program.h"

#include "vcl/Application.h"
#include "vcl/Backend.h"

#include <cstdio>
#include <exception>
#include <memory>

namespace vcl {

int RunProgram(int argc, char** argv, const TProgramResources& resources, void (*block)()) {
    backend::RequireDisplay();
    int platformArgc = argc; // the platform may keep a reference to it
    std::unique_ptr<TApplication> application;
    try {
        application = std::make_unique<TApplication>(platformArgc, argv, resources);
        block();
    } catch (const std::exception& error) {
        if (application == nullptr) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        try {
            ShowUnhandledError(error, reinterpret_cast<const void*>(block));
        } catch (...) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        return 1;
    }
    // Shutdown: the application destroys its forms, the last created first.
    application.reset();
    return 0;
}

} // namespace vcl
