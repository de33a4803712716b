#include "app/About.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(vcl::TComponent* Owner) : vcl::TForm(Owner) {}

void TForm2::Button1Click(vcl::TObject* /*Sender*/) {
    // The dialog held in Form2, whichever button was pressed.
    Form2->Close();
}
