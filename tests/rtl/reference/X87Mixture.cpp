/*
 * Computes the mixture result on the x87 reference: it parses ratio and amount, divides or
 * multiplies them by the chosen known fluid, scales by 1000 between litres and millilitres, and
 * formats the result, storing each step to double.
 */
#include "X87Mixture.h"

#include "X87ExtendedMath.h"
#include "X87FloatText.h"

namespace x87reference {

TMixtureResult CalculateMixture(std::string_view ratio, std::string_view amount,
                                const TMixtureChoice& choice, char separator) {
    const double N = x87reference::TextToFloat(ratio, separator);
    const double A = x87reference::TextToFloat(amount, separator);
    // Stays 0 if neither known flag is set, so the text is "0".
    double R = 0;
    TMixtureResult result;
    if (choice.KnownIsPetrol) {
        R = x87reference::StoreDouble(x87reference::Divide(A, N));
        result.Word = "oleju.";
    }
    // If both flags are set, this product and word replace the petrol ones.
    if (choice.KnownIsOil) {
        R = x87reference::StoreDouble(x87reference::Multiply(A, N));
        result.Word = "benzyny.";
    }
    if (choice.AmountInLitres && choice.ResultInMillilitres) {
        R = x87reference::StoreDouble(x87reference::Multiply(R, 1000));
    }
    if (choice.AmountInMillilitres && choice.ResultInLitres) {
        R = x87reference::StoreDouble(x87reference::Divide(R, 1000));
    }
    result.Text = x87reference::FloatToText(R, separator);
    return result;
}

} // namespace x87reference
