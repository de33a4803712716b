// A program without any stored layout: linked instead of the program's own
// resources, it makes building the main window fail at start-up.

#include "app/Resources.h"

vcl::TProgramResources ProgramResources() {
    return {};
}
