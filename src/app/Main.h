#pragma once

// The mixture window: the ratio, the known amount with its unit and kind,
// the "Oblicz" button with the warning that takes its place, and the result.

#include "vcl/Bevel.h"
#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/GroupBox.h"
#include "vcl/Label.h"
#include "vcl/Layout.h"
#include "vcl/Menus.h"
#include "vcl/RadioButton.h"

#include <string_view>

class TForm1 : public vcl::TForm {
public:
    explicit TForm1(vcl::TComponent* Owner);

    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem* Koniec1 = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TEdit* EStosunek = nullptr;
    vcl::TGroupBox* GroupBox2 = nullptr;
    vcl::TEdit* EKomponent = nullptr;
    vcl::TRadioButton* R1Litr = nullptr;
    vcl::TRadioButton* R1MLitr = nullptr;
    vcl::TGroupBox* GroupBox3 = nullptr;
    vcl::TRadioButton* RKBenzyna = nullptr;
    vcl::TRadioButton* RKOlej = nullptr;
    vcl::TBitBtn* BLicz = nullptr;
    vcl::TGroupBox* GroupBox4 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TEdit* EWynik = nullptr;
    vcl::TRadioButton* R2Litr = nullptr;
    vcl::TRadioButton* R2MLitr = nullptr;
    vcl::TLabel* LWynik = nullptr;
    vcl::TMenuItem* OProgramie1 = nullptr;
    vcl::TLabel* Warn1 = nullptr;
    vcl::TBevel* Warn2 = nullptr;

    void Koniec1Click(vcl::TObject* Sender);
    void BLiczClick(vcl::TObject* Sender);
    void OProgramie1Click(vcl::TObject* Sender);
    void EStosunekChange(vcl::TObject* Sender);
    void EKomponentChange(vcl::TObject* Sender);
    // Any input changed: a result on show was computed from other inputs, so
    // it goes; the next "Oblicz" computes anew.
    void ClearResult(vcl::TObject* Sender);
};

// True when the text is empty or holds only the characters "0" to "9".
bool TylkoCyfry(std::string_view text);

// The stored layout of TForm1.
vcl::TFormLayout TForm1Layout();

extern TForm1* Form1;
