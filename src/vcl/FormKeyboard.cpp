// TForm's keyboard handling: the tab sequence, the arrow keys among the
// controls of one parent, and the default and cancel buttons.
//
// The form owns the keyboard's navigation: each key that moves the focus or
// presses a button goes to the form's rules before the focused control sees
// it, and no platform's own traversal or default button takes part. So Tab
// goes by TabOrder and TabStop on every backend alike.

#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/RadioButton.h"
#include "vcl/detail/FormKeys.h"

#include <algorithm>

namespace vcl {

namespace {

void AppendTabSequence(const TWinControl& parent, std::vector<TWinControl*>& sequence) {
    for (TWinControl* child : parent.TabList()) {
        sequence.push_back(child);
        AppendTabSequence(*child, sequence);
    }
}

// The control after (or before) `current` in `list`, going round, that passes
// `accept`; from the start (or the end) when current is not listed.
template <class Accept>
TWinControl* NextInCycle(const std::vector<TWinControl*>& list, const TWinControl* current,
                         bool forward, Accept accept) {
    const size_t count = list.size();
    const auto found = std::find(list.begin(), list.end(), current);
    const size_t start =
        found != list.end() ? static_cast<size_t>(found - list.begin()) : (forward ? count - 1 : 0);
    for (size_t step = 1; step <= count; ++step) {
        TWinControl* candidate = list[(forward ? start + step : start + count - step) % count];
        if (accept(*candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

template <class Predicate> TButton* FindButton(const TForm& form, Predicate predicate) {
    for (TWinControl* control : form.TabSequence()) {
        if (auto* button = dynamic_cast<TButton*>(control);
            button != nullptr && predicate(*button)) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

TWinControl* TForm::ActiveControl() const {
    return FormPeer().FocusedControl();
}

std::vector<TWinControl*> TForm::TabSequence() const {
    std::vector<TWinControl*> sequence;
    AppendTabSequence(*this, sequence);
    return sequence;
}

void TForm::SelectNext(TWinControl* current, bool forward) {
    const auto sequence = TabSequence();
    if (sequence.empty()) {
        return;
    }
    if (TWinControl* next = NextInCycle(sequence, current, forward, [](const TWinControl& c) {
            return c.TabStop() && c.CanFocus();
        })) {
        next->SetFocus();
    }
}

void TForm::SelectFirst() {
    SelectNext(nullptr, true);
}

void TForm::SelectNextInParent(TWinControl* current, bool forward) {
    if (current == nullptr || current->Parent() == nullptr) {
        return;
    }
    TWinControl* next = NextInCycle(current->Parent()->TabList(), current, forward,
                                    [](const TWinControl& c) { return c.CanFocus(); });
    if (next == nullptr) {
        return;
    }
    next->SetFocus();
    if (auto* radio = dynamic_cast<TRadioButton*>(next)) {
        radio->SetChecked(true);
    }
}

TButton* TForm::DefaultButton() const {
    return FindButton(*this, [](const TButton& b) { return b.Default(); });
}

TButton* TForm::CancelButton() const {
    return FindButton(*this, [](const TButton& b) { return b.Cancel(); });
}

namespace detail {

bool FormKeyPress(TForm& form, TWinControl* focused, TKey key, TShiftState shift) {
    const auto press = [&](TButton* button) {
        if (shift == 0 && button != nullptr && button->CanFocus()) {
            button->Click();
        }
        return true; // no control keeps Enter or Escape for itself
    };
    switch (key) {
    case TKey::Tab:
    case TKey::Backtab:
        if ((shift & (ssCtrl | ssAlt)) != 0) {
            return false;
        }
        form.SelectNext(form.ActiveControl(), key == TKey::Tab && (shift & ssShift) == 0);
        return true;
    case TKey::Return:
    case TKey::Enter:
        return press(form.DefaultButton());
    case TKey::Escape:
        return press(form.CancelButton());
    case TKey::Left:
    case TKey::Up:
    case TKey::Right:
    case TKey::Down:
        // Only as the focused control's key: one that the control leaves
        // unused (an edit's Up) comes here again from each of its parents,
        // which must not move the focus.
        if (shift != 0 || focused == nullptr || focused != form.ActiveControl() ||
            focused->WantsArrows()) {
            return false;
        }
        form.SelectNextInParent(focused, key == TKey::Right || key == TKey::Down);
        return true;
    default:
        return false;
    }
}

} // namespace detail

} // namespace vcl
