/*
 * Predicts what one press of the calculate button should show by running CalculateMixture on the
 * same inputs, and decides whether a captured message box is the program's own. IsProgramBox
 * accepts only texts those same inputs could produce.
 */
#include "CalculationOracle.h"

#include "app/Mixture.h"
#include "rtl/Exception.h"
#include "vcl/ErrorText.h"

#include <initializer_list>
#include <utility>

namespace {

const char kFillAll[] = "Wypełnij wszystkie pola!";
const char kOverflow[] = "Floating point overflow.";
const char kZeroDivide[] = "Floating point division by zero.";
const char kInvalidOp[] = "Invalid floating point operation.";

std::string ConversionError(const std::string& text) {
    return "'" + text + "' is not a valid floating point value.";
}

} // namespace

TCalculationOutcome ExpectedCalculation(const TCalculationInputs& in) {
    TCalculationOutcome out;
    // An empty field stops before any conversion: only the fill-all text is set, and result and
    // word stay empty.
    if (in.ratio.empty() || in.amount.empty()) {
        out.boxText = kFillAll;
        return out;
    }
    try {
        // Each flag pair is built as opposites from one input boolean, so exactly one choice of
        // each pair is set.
        TMixtureResult result = CalculateMixture(in.ratio, in.amount,
                                                 {.KnownIsPetrol = in.petrolKnown,
                                                  .KnownIsOil = !in.petrolKnown,
                                                  .AmountInLitres = in.amountInLitres,
                                                  .AmountInMillilitres = !in.amountInLitres,
                                                  .ResultInLitres = in.resultInLitres,
                                                  .ResultInMillilitres = !in.resultInLitres},
                                                 in.separator);
        out.result = std::move(result.Text);
        out.word = std::move(result.Word);
    } catch (const rtl::Exception& error) {
        // As the standard error display shows it.
        out.boxText = vcl::WithFullStop(error.Message());
    }
    return out;
}

bool IsProgramBox(const vcl::TMessageBoxRequest& box, const TCalculationInputs& inputs) {
    if (box.Icon != vcl::TMsgIcon::Error || box.Buttons != vcl::TMsgButtons::Ok) {
        return false;
    }
    // This box must also have an owner.
    if (box.Caption == "Błąd!") {
        return box.Text == kFillAll && box.Owner != nullptr;
    }
    if (box.Caption != "Paliwex") {
        return false;
    }
    // Conversion errors quote the field's current text, so the accepted list is rebuilt from these
    // inputs on every call.
    for (const std::string& known :
         {ConversionError(inputs.ratio), ConversionError(inputs.amount), std::string(kOverflow),
          std::string(kZeroDivide), std::string(kInvalidOp)}) {
        if (box.Text == known) {
            return true;
        }
    }
    return false;
}
