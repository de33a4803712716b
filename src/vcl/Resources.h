#pragma once

// The resources linked into the program: the stored layouts, found by form
// class name, and the application icon.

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

// Defined by the program: its icon, one picture per drawn size, which every
// window shows in its caption bar and the taskbar shows. May be empty.
std::span<const TXpmImage> ProgramIcon();

// The layout of a form class; raises EResNotFound ("Resource <name> not
// found") when the program has none.
TFormLayout FindFormLayout(std::string_view className);

} // namespace vcl
