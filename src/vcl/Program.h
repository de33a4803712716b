#pragma once

// Runs the program block the way the run time does: with the application
// object around it, and a last-resort trap that reports a failure during
// start-up ("Application Error") and ends the process with code 1.

#include "vcl/Resources.h"

namespace vcl {

// Returns the process's exit code: 0 after a normal end, 1 when the block
// failed or no display could be opened. The application object builds the
// forms from `resources`.
int RunProgram(int argc, char** argv, const TProgramResources& resources, void (*block)());

} // namespace vcl
