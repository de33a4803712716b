/*
 * Predicts what the program shows for one calculation and recognises the message boxes it raises.
 * ExpectedCalculation checks for empty fields, then converts the ratio and then the amount,
 * stopping at the first error text. It then computes and converts units through rtl arithmetic,
 * mapping each run-time exception to its message. IsProgramBox accepts only error boxes with an OK
 * button whose caption and text the program can produce for the given inputs.
 */
#include "CalculationOracle.h"

#include "rtl/Exception.h"
#include "rtl/ExtendedMath.h"
#include "rtl/FloatText.h"

#include <initializer_list>

namespace {

const char kFillAll[] = "Wypełnij wszystkie pola!";
const char kOverflow[] = "Floating point overflow.";
const char kZeroDivide[] = "Floating point division by zero.";
const char kInvalidOp[] = "Invalid floating point operation.";

std::string ConversionError(const std::string& text) {
    return "'" + text + "' is not a valid floating point value.";
}

// On failure this returns 0 and sets error. On success error is left untouched, so the caller
// tests it to learn the outcome.
double Convert(const std::string& text, char separator, std::string& error) {
    try {
        return rtl::TextToFloat(text, separator);
    } catch (const rtl::EConvertError&) {
        error = ConversionError(text);
    } catch (const rtl::EOverflow&) {
        error = kOverflow;
    }
    return 0;
}

} // namespace

TCalculationOutcome ExpectedCalculation(const TCalculationInputs& in) {
    TCalculationOutcome out;
    if (in.ratio.empty() || in.amount.empty()) {
        out.boxText = kFillAll;
        return out;
    }
    const double n = Convert(in.ratio, in.separator, out.boxText);
    if (!out.Succeeds()) {
        return out;
    }
    const double a = Convert(in.amount, in.separator, out.boxText);
    if (!out.Succeeds()) {
        return out;
    }
    try {
        // Known petrol divides the amount by the ratio; otherwise the two are multiplied. For
        // example, 5 / 50 gives 0.1. StoreDouble follows each step.
        double r = rtl::StoreDouble(in.petrolKnown ? rtl::Divide(a, n) : rtl::Multiply(a, n));
        // Litres and the other unit differ by a factor of 1000, applied only when the two units
        // differ.
        if (in.amountInLitres && !in.resultInLitres) {
            r = rtl::StoreDouble(rtl::Multiply(r, 1000));
        } else if (!in.amountInLitres && in.resultInLitres) {
            r = rtl::StoreDouble(rtl::Divide(r, 1000));
        }
        out.result = rtl::FloatToText(r, in.separator);
        out.word = in.petrolKnown ? "oleju." : "benzyny.";
    } catch (const rtl::EOverflow&) {
        out.boxText = kOverflow;
    } catch (const rtl::EZeroDivide&) {
        out.boxText = kZeroDivide;
    } catch (const rtl::EInvalidOp&) {
        out.boxText = kInvalidOp;
    }
    return out;
}

bool IsProgramBox(const vcl::TMessageBoxRequest& box, const TCalculationInputs& inputs) {
    if (box.Icon != vcl::TMsgIcon::Error || box.Buttons != vcl::TMsgButtons::Ok) {
        return false;
    }
    if (box.Caption == "Błąd!") {
        // Only the empty-field box has this caption, and it must have an owner.
        return box.Text == kFillAll && box.Owner != nullptr;
    }
    if (box.Caption != "Paliwex") {
        return false;
    }
    for (const std::string& known :
         {ConversionError(inputs.ratio), ConversionError(inputs.amount), std::string(kOverflow),
          std::string(kZeroDivide), std::string(kInvalidOp)}) {
        if (box.Text == known) {
            return true;
        }
    }
    return false;
}
