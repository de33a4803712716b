#pragma once

// The resources a program links in: its forms' stored layouts, found by form
// class name, and its icon. The program hands them to RunProgram, which gives
// them to the application object.

#include "vcl/Layout.h"

#include <span>
#include <string_view>

namespace vcl {

struct TFormResource {
    std::string_view ClassName;
    TFormLayout (*Layout)();
};

struct TProgramResources {
    std::span<const TFormResource> Forms;
    // One picture per drawn size, which every window shows in its caption
    // bar and the taskbar shows. May be empty.
    std::span<const TXpmImage> Icon;
};

// The layout of a form class; raises EResNotFound ("Resource <name> not
// found") when the resources have none.
TFormLayout FindFormLayout(const TProgramResources& resources, std::string_view className);

} // namespace vcl
