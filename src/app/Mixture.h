#pragma once

// The mixture calculation behind "Oblicz", apart from any window: the two
// texts and the six radio buttons' checked states as the handler reads them,
// with the run time's conversions and arithmetic.
//
//   CalculateMixture("50", "5", {.KnownIsPetrol = true, .AmountInLitres = true,
//                    .ResultInLitres = true}, ',')  ->  {"0,1", "oleju."}

#include <string>
#include <string_view>

// Checked states: RKBenzyna, RKOlej, R1Litr, R1MLitr, R2Litr, R2MLitr. The
// window keeps one of each pair checked; the calculation takes any states.
struct TMixtureChoice {
    bool KnownIsPetrol = false;
    bool KnownIsOil = false;
    bool AmountInLitres = false;
    bool AmountInMillilitres = false;
    bool ResultInLitres = false;
    bool ResultInMillilitres = false;
};

struct TMixtureResult {
    std::string Text; // EWynik's new text
    std::string Word; // LWynik's new caption; empty when neither kind is checked
};

// Reads both texts with the separator, divides the amount by the ratio for a
// known amount of petrol and multiplies them for one of oil (both checked:
// the oil's product wins), then converts litres to millilitres or back where
// the two units differ, each step stored to binary64. Raises EConvertError,
// EOverflow, EZeroDivide or EInvalidOp as the run time does; the texts are
// not empty (the handler asks for both first).
TMixtureResult CalculateMixture(std::string_view ratio, std::string_view amount,
                                const TMixtureChoice& choice, char separator);
