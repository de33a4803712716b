// The stored layouts linked into the program, by form class.

#include "vcl/Resources.h"

#include "app/About.h"
#include "app/Main.h"

std::span<const vcl::TFormResource> vcl::ProgramResources() {
    static constexpr vcl::TFormResource kResources[] = {
        {"TForm1", &TForm1Layout},
        {"TForm2", &TForm2Layout},
    };
    return kResources;
}
