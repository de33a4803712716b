#pragma once

// What one press of "Oblicz" must do, by the calculation the window's inputs
// ask for (the handler must show exactly that), and which message boxes are
// the program's own. Shared by the monkey test and the calculation fuzzer.

#include "vcl/MessageBox.h"

#include <string>

struct TCalculationInputs {
    std::string ratio;  // EStosunek
    std::string amount; // EKomponent
    bool petrolKnown = true;
    bool amountInLitres = true;
    bool resultInLitres = true;
    char separator = ',';
};

struct TCalculationOutcome {
    // The box the press opens (its text as shown), or empty for none.
    std::string boxText;
    // On success: the new texts of EWynik and LWynik.
    std::string result;
    std::string word;

    bool Succeeds() const { return boxText.empty(); }
};

TCalculationOutcome ExpectedCalculation(const TCalculationInputs& inputs);

// True for the program's own boxes: the "Wypełnij wszystkie pola!" box of the
// main window, or the standard error display (caption "Paliwex", stop icon,
// one OK button) with one of the messages a calculation of these inputs can
// raise, full stop included.
bool IsProgramBox(const vcl::TMessageBoxRequest& box, const TCalculationInputs& inputs);
