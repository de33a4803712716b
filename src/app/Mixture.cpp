/*
 * Reads both texts as numbers, divides the amount by the ratio for known petrol or multiplies it
 * for known oil, rescales by 1000 when the units differ, and writes the result as text.
 */
#include "app/Mixture.h"

#include "rtl/ExtendedMath.h"
#include "rtl/FloatText.h"

TMixtureResult CalculateMixture(std::string_view ratio, std::string_view amount,
                                const TMixtureChoice& choice, char separator) {
    const double N = rtl::TextToFloat(ratio, separator);
    const double A = rtl::TextToFloat(amount, separator);
    double R = 0;
    TMixtureResult result;
    if (choice.KnownIsPetrol) {
        R = rtl::StoreDouble(rtl::Divide(A, N));
        result.Word = "oleju.";
    }
    if (choice.KnownIsOil) {
        R = rtl::StoreDouble(rtl::Multiply(A, N));
        result.Word = "benzyny.";
    }
    // Example: 5 litres of petrol at ratio 40 gives 0.125, then 125 when the result is in
    // millilitres.
    if (choice.AmountInLitres && choice.ResultInMillilitres) {
        R = rtl::StoreDouble(rtl::Multiply(R, 1000));
    }
    if (choice.AmountInMillilitres && choice.ResultInLitres) {
        R = rtl::StoreDouble(rtl::Divide(R, 1000));
    }
    result.Text = rtl::FloatToText(R, separator);
    return result;
}
