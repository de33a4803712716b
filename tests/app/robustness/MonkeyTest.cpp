// Thousands of random but reproducible user actions on the real window: keys
// and characters of every kind, pastes of long texts, editing commands, focus
// moves, clicks on the radio buttons and on "Oblicz". After each one the
// window's rules must hold, and every press of "Oblicz" must do exactly what
// the run time says a calculation of the inputs on screen gives.

#include "CalculationOracle.h"
#include "MainWindowFixture.h"

#include <algorithm>
#include <deque>
#include <random>
#include <sstream>
#include <vector>

namespace {

using vcl::TKey;
using vcl::TShiftState;

// Characters typed one at a time (UTF-8): what a number needs, blanks and
// signs, Polish letters, digits of other scripts, control characters, a
// character outside the BMP and the quote that the conversion error uses.
const char* const kOddCharacters[] = {
    ",", ".", "-", "+", "e", "E",  " ",  "'",    "%",    "\\",   "ą",      "ć",      "ę",
    "ł", "ń", "ó", "ś", "ź", "ż",  "Ą",  "Ł",    "Ż",    "０",   "５",     "９",     "٠",
    "٣", "٩", "५", "€", "😀", "\t", "\n", "\x01", "\x1b", "\x7f", "\u00a0", "\u200b",
};

bool AllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class Monkey;
// Performs one action; true when it must press "Oblicz".
using Act = bool (*)(Monkey&);
// When a key presses "Oblicz": Enter wherever the focus is, Space on it.
enum class Presses { Never, WhenShownAndEnabled, WhenFocused };
// An action is a function of its own, or a key with its modifiers.
struct Action {
    const char* name;
    int weight;
    Act act = nullptr;
    TKey key = TKey::None;
    TShiftState shift = 0;
    Presses presses = Presses::Never;
};

class Monkey : public MainWindow, public testing::WithParamInterface<unsigned> {
protected:
    // What the window looks like before an action.
    struct Snapshot {
        std::string ratio;
        std::string amount;
        std::string result;
        std::string word;
        size_t boxes;
        int clicks;
        std::vector<bool> radios; // each radio button's checked state
    };

    void SetUp() override {
        MainWindow::SetUp();
        CountClicks();
        for (vcl::TEdit* edit : {form->EStosunek, form->EKomponent}) {
            edit->OnChange = [this, edit, original = edit->OnChange](vcl::TObject* sender) {
                lastChanged = edit;
                changed.push_back(edit);
                original(sender);
            };
        }
    }

    unsigned Pick(unsigned n) { return static_cast<unsigned>(rng() % n); }

    std::string RandomCharacter() {
        // Mostly digits, so that calculations run often.
        const unsigned roll = Pick(10);
        if (roll < 5) {
            return std::string(1, static_cast<char>('0' + Pick(10)));
        }
        if (roll < 7) {
            return std::string(1, static_cast<char>(' ' + Pick(95)));
        }
        return kOddCharacters[Pick(std::size(kOddCharacters))];
    }

    std::string RandomPaste() {
        std::string text;
        switch (Pick(4)) {
        case 0: // a long number
            text.assign(1 + Pick(3000), '9');
            for (char& c : text) {
                c = static_cast<char>('0' + Pick(10));
            }
            break;
        case 1: // something that looks like a number
            text = std::to_string(rng()) + ",."[Pick(2)] + std::to_string(rng()) + "E" +
                   (Pick(2) ? "-" : "") + std::to_string(Pick(600));
            break;
        default: // anything
            for (unsigned i = 1 + Pick(500); i > 0; --i) {
                text += RandomCharacter();
            }
        }
        return text;
    }

    // Keys and characters go to the window, which gives them to its focused
    // control (or keeps them when none has the focus), as a keyboard's do.
    static void Key(TKey key, TShiftState shift = 0) { vcl::testing::PressKey(*Form1, key, shift); }
    static bool Type(const std::string& text) {
        vcl::testing::TypeText(*Form1, text);
        return false;
    }

    bool ButtonTakesPresses() const {
        return form->BLicz->Visible() && form->BLicz->Enabled() &&
               vcl::testing::ShownEnabled(*form);
    }

    static bool TypeDigit(Monkey& m) {
        return Type(std::string(1, static_cast<char>('0' + m.Pick(10))));
    }
    static constexpr Action kTypeDigit = {"type a digit", 4, &TypeDigit};

    static const std::vector<Action>& Actions() {
        using enum Presses;
        constexpr TShiftState ctrl = vcl::ssCtrl;
        constexpr TShiftState shift = vcl::ssShift;
        constexpr TShiftState none = 0;
        static const std::vector<Action> actions = {
            {"type", 40,
             [](Monkey& m) {
                 return Type(m.RandomCharacter());
             }},
            kTypeDigit,
            // Selects the text for a number of a few digits to replace it.
            {"retype", 4,
             [](Monkey& m) {
                 m.digitsToType = 1 + static_cast<int>(m.Pick(4));
                 Key(TKey('A'), vcl::ssCtrl);
                 return false;
             }},
            {"paste", 3,
             [](Monkey& m) {
                 vcl::testing::SetClipboardText(m.RandomPaste());
                 Key(TKey('V'), vcl::ssCtrl);
                 return false;
             }},
            {"copy", 1, nullptr, TKey('C'), ctrl},
            {"cut", 1, nullptr, TKey('X'), ctrl},
            {"select all", 5, nullptr, TKey('A'), ctrl},
            {"backspace", 8, nullptr, TKey::Backspace},
            {"delete", 4, nullptr, TKey::Delete},
            {"undo", 3, nullptr, TKey('Z'), ctrl},
            {"redo", 1, nullptr, TKey('Y'), ctrl},
            {"redo (shift)", 1, nullptr, TKey('Z'), ctrl | shift},
            {"home", 1, nullptr, TKey::Home},
            {"end", 1, nullptr, TKey::End},
            {"select to start", 1, nullptr, TKey::Home, shift},
            {"left", 1, nullptr, TKey::Left},
            {"right", 1, nullptr, TKey::Right},
            {"up", 1, nullptr, TKey::Up},
            {"down", 1, nullptr, TKey::Down},
            {"tab", 4, nullptr, TKey::Tab},
            {"shift+tab", 3, nullptr, TKey::Backtab, shift},
            {"enter", 6, nullptr, TKey::Return, none, WhenShownAndEnabled},
            {"keypad enter", 1, nullptr, TKey::Enter, none, WhenShownAndEnabled},
            {"shift+enter", 1, nullptr, TKey::Return, shift},
            {"ctrl+enter", 1, nullptr, TKey::Return, ctrl},
            {"escape", 1, nullptr, TKey::Escape},
            {"space", 2, nullptr, TKey::Space, none, WhenFocused},
            // Clicks go to whatever is on top where the control lies, as a
            // real pointer's do: over a hidden "Oblicz" they meet the warning.
            {"click Oblicz", 5,
             [](Monkey& m) {
                 const bool presses = m.ButtonTakesPresses();
                 vcl::testing::Click(*m.form->BLicz);
                 return presses;
             }},
            {"click a radio button", 6,
             [](Monkey& m) {
                 vcl::TRadioButton* const radios[] = {m.form->R1Litr,    m.form->R1MLitr,
                                                      m.form->RKBenzyna, m.form->RKOlej,
                                                      m.form->R2Litr,    m.form->R2MLitr};
                 vcl::TRadioButton* radio = radios[m.Pick(std::size(radios))];
                 vcl::testing::Click(*radio, vcl::TPoint{5, radio->Height() / 2});
                 return false;
             }},
            {"click an edit", 6,
             [](Monkey& m) {
                 vcl::TEdit* const edits[] = {m.form->EStosunek, m.form->EKomponent,
                                              m.form->EWynik};
                 vcl::TEdit* edit = edits[m.Pick(std::size(edits))];
                 const unsigned width = static_cast<unsigned>(std::max(1, edit->Width() - 4));
                 vcl::testing::Click(
                     *edit, vcl::TPoint{2 + static_cast<int>(m.Pick(width)), edit->Height() / 2});
                 return false;
             }},
        };
        return actions;
    }

    bool Perform(const Action& action) {
        if (action.act != nullptr) {
            return action.act(*this);
        }
        const bool presses =
            (action.presses == Presses::WhenShownAndEnabled && ButtonTakesPresses()) ||
            (action.presses == Presses::WhenFocused && ButtonTakesPresses() &&
             vcl::testing::FocusedControl() == form->BLicz);
        Key(action.key, action.shift);
        return presses;
    }

    const Action& RandomAction() {
        if (digitsToType > 0) {
            --digitsToType;
            return kTypeDigit;
        }
        const auto& actions = Actions();
        int total = 0;
        for (const Action& a : actions) {
            total += a.weight;
        }
        int roll = static_cast<int>(Pick(static_cast<unsigned>(total)));
        for (const Action& a : actions) {
            if ((roll -= a.weight) < 0) {
                return a;
            }
        }
        return actions.back();
    }

    Snapshot Take() const {
        return {form->EStosunek->Text(),
                form->EKomponent->Text(),
                form->EWynik->Text(),
                form->LWynik->Caption(),
                boxes.size(),
                clicks,
                RadioStates()};
    }

    std::vector<bool> RadioStates() const {
        std::vector<bool> states;
        for (const vcl::TRadioButton* radio : {form->R1Litr, form->R1MLitr, form->RKBenzyna,
                                               form->RKOlej, form->R2Litr, form->R2MLitr}) {
            states.push_back(radio->Checked());
        }
        return states;
    }

    TCalculationInputs Inputs() const {
        return {form->EStosunek->Text(), form->EKomponent->Text(), form->RKBenzyna->Checked(),
                form->R1Litr->Checked(), form->R2Litr->Checked(),  separator};
    }

    std::string History() const {
        std::ostringstream out;
        out << "seed " << GetParam() << ", action " << count << ", the last ones:";
        for (const std::string& name : history) {
            out << " " << name << ";";
        }
        return out.str();
    }

    // The window's rules after one action that pressed "Oblicz" or not.
    void CheckAfter(bool pressExpected, const Snapshot& before) {
        const TCalculationInputs inputs = Inputs();
        const auto& b = *form->BLicz;
        ASSERT_NE(b.Visible(), form->Warn1->Visible()) << "button or warning";
        ASSERT_EQ(form->Warn1->Visible(), form->Warn2->Visible()) << "the warning pair";
        ASSERT_EQ(vcl::testing::ShownVisible(b), b.Visible());
        ASSERT_EQ(vcl::testing::ShownVisible(*form->Warn1), form->Warn1->Visible());
        ASSERT_EQ(vcl::testing::ShownVisible(*form->Warn2), form->Warn2->Visible());
        ASSERT_EQ(b.Enabled(), !inputs.ratio.empty() && !inputs.amount.empty());
        ASSERT_EQ(vcl::testing::ShownEnabled(b), b.Enabled());
        if (inputs.ratio != before.ratio) {
            ASSERT_NE(std::find(changed.begin(), changed.end(), form->EStosunek), changed.end())
                << "EStosunek changed without its handler";
        }
        if (inputs.amount != before.amount) {
            ASSERT_NE(std::find(changed.begin(), changed.end(), form->EKomponent), changed.end())
                << "EKomponent changed without its handler";
        }
        ASSERT_EQ(b.Visible(), lastChanged == nullptr || AllDigits(lastChanged->Text()))
            << "the field changed last decides";

        for (size_t i = before.boxes; i < boxes.size(); ++i) {
            ASSERT_TRUE(IsProgramBox(boxes[i], inputs))
                << "a box not of the program's own: '" << boxes[i].Caption << "' '"
                << boxes[i].Text.substr(0, 200) << "'";
        }
        ASSERT_EQ(clicks - before.clicks, pressExpected ? 1 : 0) << "presses of Oblicz";
        const TCalculationOutcome outcome =
            pressExpected ? ExpectedCalculation(inputs) : TCalculationOutcome{};
        if (pressExpected && outcome.Succeeds()) {
            ASSERT_EQ(boxes.size(), before.boxes);
            ASSERT_EQ(form->EWynik->Text(), outcome.result);
            ASSERT_EQ(form->LWynik->Caption(), outcome.word);
        } else {
            ASSERT_EQ(boxes.size() - before.boxes, pressExpected ? 1u : 0u);
            if (pressExpected) {
                ASSERT_EQ(boxes.back().Text, outcome.boxText);
            }
            // A changed input takes a shown result away; nothing else changes it.
            const bool inputChanged = !changed.empty() || RadioStates() != before.radios;
            ASSERT_EQ(form->EWynik->Text(), inputChanged ? "" : before.result)
                << "EWynik after an action without a result, inputs changed: " << inputChanged;
            ASSERT_EQ(form->LWynik->Caption(), inputChanged ? "" : before.word)
                << "LWynik after an action without a result, inputs changed: " << inputChanged;
        }
        ASSERT_TRUE(vcl::testing::ShownEnabled(*form));
    }

    std::mt19937 rng;
    char separator = ',';
    vcl::TEdit* lastChanged = nullptr;
    std::vector<vcl::TEdit*> changed; // change handlers run by the current action
    std::deque<std::string> history;
    int count = 0;
    int digitsToType = 0; // the next actions type digits
};

TEST_P(Monkey, WindowRulesHoldAfterEveryAction) {
    constexpr int kActions = 5000;
    rng.seed(GetParam());
    separator = GetParam() % 2 == 0 ? ',' : '.';
    rtl::SetDecimalSeparator(separator);
    int presses = 0;
    int results = 0;
    for (count = 0; count < kActions; ++count) {
        const Action& action = RandomAction();
        history.emplace_back(action.name);
        if (history.size() > 12) {
            history.pop_front();
        }
        const Snapshot before = Take();
        changed.clear();
        const bool pressExpected = Perform(action);
        vcl::testing::ProcessEvents();
        CheckAfter(pressExpected, before);
        if (HasFatalFailure()) {
            ADD_FAILURE() << History();
            return;
        }
        presses += pressExpected ? 1 : 0;
        results += pressExpected && boxes.size() == before.boxes ? 1 : 0;
    }
    // A run that never reached the calculation would have tested little.
    EXPECT_GT(presses, 20);
    EXPECT_GT(results, 5);
    EXPECT_LT(results, presses) << "no press ever failed";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

} // namespace
