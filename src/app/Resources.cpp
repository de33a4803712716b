// The resources linked into the program: the stored layouts by form class,
// and the application icon in its two drawn sizes.

#include "app/Resources.h"

#include "icons/paliwex-16.xpm"
#include "icons/paliwex-32.xpm"

#include "app/About.h"
#include "app/Main.h"

vcl::TProgramResources ProgramResources() {
    static constexpr vcl::TFormResource kForms[] = {
        {"TForm1", &TForm1Layout},
        {"TForm2", &TForm2Layout},
    };
    static constexpr vcl::TXpmImage kIcon[] = {{paliwex_16}, {paliwex_32}};
    return {kForms, kIcon};
}
