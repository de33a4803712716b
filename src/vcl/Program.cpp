/*
 * Answers a "--help" or "--version" first argument on standard output and ends there. Otherwise it
 * builds the application object from the resources, with only the program's name as arguments, and
 * runs the block inside a trap. A failure before the application exists is printed to standard
 * error; a later one goes to the error report, and to standard error if that report throws too.
 */
#include "vcl/Program.h"

#include "vcl/Application.h"
#include "vcl/Backend.h"

#include <cstdio>
#include <exception>
#include <memory>

namespace vcl {

namespace {

// The line the first argument asks for, or empty.
std::string_view Answer(int argc, char** argv, const TProgramAnswers& answers) {
    // With no argument, or on a backend whose programs have no terminal, nothing is answered and
    // the run goes on.
    if (argc < 2 || !backend::AnswersCommandLine()) {
        return {};
    }
    const std::string_view option = argv[1];
    // Any other first argument gives an empty line, as does an option whose answer is empty, so
    // the window path is taken.
    return option == "--help" ? answers.Help : option == "--version" ? answers.Version : "";
}

} // namespace

int RunProgram(int argc, char** argv, const TProgramResources& resources, void (*block)(),
               const TProgramAnswers& answers) {
    if (const std::string_view line = Answer(argc, argv, answers); !line.empty()) {
        std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
        // The exit code tells whether the line really reached standard output.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    backend::RequireDisplay();
    // The platform may keep references to both.
    int platformArgc = argc > 0 ? 1 : 0;
    char* platformArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    std::unique_ptr<TApplication> application;
    try {
        application = std::make_unique<TApplication>(platformArgc, platformArgv, resources);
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
