#pragma once

// The stored layouts linked into the program, found by form class name.

#include "vcl/Layout.h"

#include <span>
#include <string_view>

namespace vcl {

struct TFormResource {
    std::string_view ClassName;
    TFormLayout (*Layout)();
};

// Defined by the program: the table of its forms' stored layouts.
std::span<const TFormResource> ProgramResources();

// The layout of a form class; raises EResNotFound ("Resource <name> not
// found") when the program has none.
TFormLayout FindFormLayout(std::string_view className);

} // namespace vcl
