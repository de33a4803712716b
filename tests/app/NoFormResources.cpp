// A program table without any stored layout: linked instead of the
// program's own, it makes building the main window fail at start-up.

#include "vcl/Resources.h"

std::span<const vcl::TFormResource> vcl::ProgramResources() {
    return {};
}

std::span<const vcl::TXpmImage> vcl::ProgramIcon() {
    return {};
}
