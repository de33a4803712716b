#pragma once

// Runs the program block the way the run time does: with the application
// object around it, and a last-resort trap that reports a failure during
// start-up ("Application Error") and ends the process with code 1.

#include "vcl/Resources.h"

#include <string_view>

namespace vcl {

// The one line each that "--help" and "--version" print, as the first
// argument, on a platform whose programs have a terminal; the run then ends
// with code 0 before any window. Empty: the option is not answered.
struct TProgramAnswers {
    std::string_view Help;
    std::string_view Version;
};

// Returns the process's exit code: 0 after a normal end, 1 when the block
// failed or no display could be opened. The application object builds the
// forms from `resources`. The program takes no arguments: the platform is
// handed only the program's name, so that none of its own options (a
// mirrored layout, another display or style) changes the windows.
int RunProgram(int argc, char** argv, const TProgramResources& resources, void (*block)(),
               const TProgramAnswers& answers = {});

} // namespace vcl
