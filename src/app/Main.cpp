#include "app/Main.h"

#include "app/About.h"
#include "app/Mixture.h"
#include "rtl/DecimalSeparator.h"
#include "vcl/Application.h"
#include "vcl/MessageBox.h"

#include <algorithm>

TForm1* Form1 = nullptr;

namespace {

// Shows the button, or the warning pair in its place.
void ShowButtonOrWarning(TForm1& form, bool digitsOnly) {
    form.BLicz->SetVisible(digitsOnly);
    form.Warn1->SetVisible(!digitsOnly);
    form.Warn2->SetVisible(!digitsOnly);
}

} // namespace

TForm1::TForm1(vcl::TComponent* Owner) : vcl::TForm(Owner) {}

bool TylkoCyfry(std::string_view text) {
    // The text is UTF-8: every byte of a non-ASCII character is 0x80 or more,
    // so a byte outside "0"-"9" always belongs to a non-digit character.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void TForm1::Koniec1Click(vcl::TObject* /*Sender*/) {
    vcl::Application->Terminate();
}

void TForm1::BLiczClick(vcl::TObject* /*Sender*/) {
    if (EStosunek->Text().empty() || EKomponent->Text().empty()) {
        vcl::ShowMessageBox({this, "Wypełnij wszystkie pola!", "Błąd!", vcl::TMsgIcon::Error,
                             vcl::TMsgButtons::Ok});
        return;
    }
    // Both outputs are written only once every step has succeeded, so a
    // failing step never leaves a new word beside an old number.
    const TMixtureResult result = CalculateMixture(EStosunek->Text(), EKomponent->Text(),
                                                   {.KnownIsPetrol = RKBenzyna->Checked(),
                                                    .KnownIsOil = RKOlej->Checked(),
                                                    .AmountInLitres = R1Litr->Checked(),
                                                    .AmountInMillilitres = R1MLitr->Checked(),
                                                    .ResultInLitres = R2Litr->Checked(),
                                                    .ResultInMillilitres = R2MLitr->Checked()},
                                                   rtl::DecimalSeparator());
    if (!result.Word.empty()) {
        LWynik->SetCaption(result.Word);
    }
    EWynik->SetText(result.Text);
}

void TForm1::OProgramie1Click(vcl::TObject* /*Sender*/) {
    Form2->ShowModal();
}

void TForm1::EStosunekChange(vcl::TObject* Sender) {
    BLicz->SetEnabled(!EStosunek->Text().empty() && !EKomponent->Text().empty());
    ShowButtonOrWarning(*this, TylkoCyfry(EStosunek->Text()));
    ClearResult(Sender);
}

void TForm1::EKomponentChange(vcl::TObject* Sender) {
    BLicz->SetEnabled(!EKomponent->Text().empty() && !EStosunek->Text().empty());
    ShowButtonOrWarning(*this, TylkoCyfry(EKomponent->Text()));
    ClearResult(Sender);
}

void TForm1::ClearResult(vcl::TObject* /*Sender*/) {
    // Not recalculated: an input half typed would raise a box at each key.
    EWynik->SetText("");
    LWynik->SetCaption("");
}
