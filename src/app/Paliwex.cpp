// The program block.

#include "app/About.h"
#include "app/Main.h"
#include "app/Resources.h"
#include "vcl/Application.h"
#include "vcl/Program.h"

int main(int argc, char** argv) {
    // Runs the body below with the linked layouts and icon; the two texts are a usage line and a
    // version line, and RunProgram's result becomes the exit status.
    return vcl::RunProgram(argc, argv, ProgramResources(),
                           [] {
                               vcl::Application->Initialize();
                               vcl::Application->SetTitle("Paliwex");
                               // Form1 is created before Form2, each from its stored layout.
                               vcl::Application->CreateForm(Form1);
                               vcl::Application->CreateForm(Form2);
                               vcl::Application->Run();
                           },
                           {"Użycie: paliwex (bez argumentów: otwiera okno kalkulatora mieszanki)",
                            "Paliwex " PALIWEX_VERSION});
}
