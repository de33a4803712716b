// The whole calculation through the real mixture window on the headless
// display: any two texts in the fields, any choice of the three radio
// groups, either decimal separator, then "Oblicz" clicked. Only the program's
// own boxes may open, each the one the run time gives for the inputs, and
// EWynik and LWynik change exactly when the calculation succeeds; anything
// else aborts.
//
// Input: one byte of choices (bit 0 oil known, bit 1 amount in millilitres,
// bit 2 result in millilitres, bit 3 "." as the separator, bit 4 the amount
// typed first), then the ratio, a zero byte and the amount.

#include "CalculationOracle.h"
#include "RecordBoxes.h"

#include "app/Main.h"
#include "app/Resources.h"
#include "rtl/DecimalSeparator.h"
#include "vcl/Application.h"
#include "vcl/MessageBox.h"
#include "vcl/Testing.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The boxes the current input opened.
std::vector<vcl::TMessageBoxRequest>& Boxes() {
    static std::vector<vcl::TMessageBoxRequest> boxes;
    return boxes;
}

[[noreturn]] void Fail(const char* what, const TCalculationInputs& in, const std::string& seen) {
    std::fprintf(stderr,
                 "fuzz_calculation: %s\n  ratio '%.200s'\n  amount '%.200s'\n  got '%.200s'\n",
                 what, in.ratio.c_str(), in.amount.c_str(), seen.c_str());
    std::abort();
}

void Check(bool condition, const char* what, const TCalculationInputs& in,
           const std::string& seen) {
    if (!condition) {
        Fail(what, in, seen);
    }
}

} // namespace

// Fontconfig keeps what it loads when a text first needs a fallback font in
// ways the leak checker cannot follow; the leaks it reports are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    vcl::testing::UseHeadlessDisplay();
    static int argc = 1;
    static char name[] = "fuzz_calculation";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the fuzzer ends the process with exit(), after the
    // thread's storage that the windows need to close is gone.
    [[clang::no_destroy]] static std::optional<vcl::TApplication> application;
    application.emplace(argc, argv, ProgramResources());
    vcl::Application->SetTitle("Paliwex");
    RecordBoxes(Boxes());
    vcl::Application->CreateForm(Form1);
    Form1->Show();
    vcl::testing::ProcessEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const unsigned choices = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t split = rest.find('\0');
    const std::string_view ratio = rest.substr(0, split);
    const std::string_view amount = split == rest.npos ? "" : rest.substr(split + 1);

    TForm1& form = *Form1;
    const char separator = (choices & 8) != 0 ? '.' : ',';
    rtl::SetDecimalSeparator(separator);
    if ((choices & 16) != 0) {
        form.EKomponent->SetText(std::string(amount));
        form.EStosunek->SetText(std::string(ratio));
    } else {
        form.EStosunek->SetText(std::string(ratio));
        form.EKomponent->SetText(std::string(amount));
    }
    ((choices & 1) != 0 ? form.RKOlej : form.RKBenzyna)->SetChecked(true);
    ((choices & 2) != 0 ? form.R1MLitr : form.R1Litr)->SetChecked(true);
    ((choices & 4) != 0 ? form.R2MLitr : form.R2Litr)->SetChecked(true);

    // Writing the inputs took any result away: outputs on show, as the
    // program writes them, for a failing calculation to leave alone.
    form.EWynik->SetText("6");
    form.LWynik->SetCaption("benzyny.");

    // The texts as the fields hold them: bytes that are not UTF-8 are replaced.
    const TCalculationInputs inputs{form.EStosunek->Text(),    form.EKomponent->Text(),
                                    form.RKBenzyna->Checked(), form.R1Litr->Checked(),
                                    form.R2Litr->Checked(),    separator};
    const std::string result = form.EWynik->Text();
    const std::string word = form.LWynik->Caption();
    const bool enabled = !inputs.ratio.empty() && !inputs.amount.empty();
    Check(form.BLicz->Enabled() == enabled, "Oblicz enabled wrongly", inputs, "");

    std::vector<vcl::TMessageBoxRequest>& boxes = Boxes();
    boxes.clear();
    // The button's own click, as a click does it, through the event trap;
    // hidden behind the warning it is pressed all the same.
    vcl::testing::NativeClick(*form.BLicz);
    // The window repaints now and then: painting after every input would
    // cost five times the calculation.
    static unsigned runs = 0;
    if (++runs % 256 == 0) {
        vcl::testing::ProcessEvents();
    }

    for (const auto& box : boxes) {
        Check(IsProgramBox(box, inputs), "a box not of the program's own", inputs,
              box.Caption + ": " + box.Text);
    }
    const TCalculationOutcome expected =
        enabled ? ExpectedCalculation(inputs) : TCalculationOutcome{"", result, word};
    if (expected.Succeeds()) {
        Check(boxes.empty(), "a box for a calculation that succeeds", inputs,
              boxes.empty() ? "" : boxes[0].Text);
        Check(form.EWynik->Text() == expected.result, "EWynik", inputs, form.EWynik->Text());
        Check(form.LWynik->Caption() == expected.word, "LWynik", inputs, form.LWynik->Caption());
    } else {
        Check(boxes.size() == 1 && boxes[0].Text == expected.boxText, "the error box", inputs,
              boxes.empty() ? "no box" : boxes[0].Text);
        Check(form.EWynik->Text() == result, "EWynik changed by a failure", inputs,
              form.EWynik->Text());
        Check(form.LWynik->Caption() == word, "LWynik changed by a failure", inputs,
              form.LWynik->Caption());
    }
    return 0;
}
