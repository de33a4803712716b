#pragma once

// The About dialog: what the program is for and on what terms it may be used,
// the name and version in the group's frame, and a link to the maker's site.
// One instance, created hidden at start-up and shown modally from the main
// window's menu; "OK" hides it again.

#include "app/RUrllabel.h"
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/GroupBox.h"
#include "vcl/Label.h"
#include "vcl/Layout.h"
#include "vcl/StaticText.h"

class TForm2 : public vcl::TForm {
public:
    explicit TForm2(vcl::TComponent* Owner);

    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TStaticText* StaticText1 = nullptr;
    vcl::TStaticText* StaticText2 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    TRUrllabel* RUrllabel1 = nullptr;
    vcl::TButton* Button1 = nullptr;

    void Button1Click(vcl::TObject* Sender);
};

// The stored layout of TForm2.
vcl::TFormLayout TForm2Layout();

extern TForm2* Form2;
