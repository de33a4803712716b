// TForm's keyboard handling: the tab sequence, the arrow keys among the
// controls of one parent, and the default and cancel buttons.

#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/RadioButton.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/detail/FormKeys.h"

#include <QKeyEvent>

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
    return dynamic_cast<TWinControl*>(detail::ControlOf(Widget()->focusWidget()));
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

bool FormKeyPress(TForm& form, TWinControl* focused, const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const auto press = [&](TButton* button) {
        if (modifiers == Qt::NoModifier && button != nullptr && button->CanFocus()) {
            Guarded([button] { button->Click(); });
        }
        return true; // no control keeps Enter or Escape for itself
    };
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return press(form.DefaultButton());
    case Qt::Key_Escape:
        return press(form.CancelButton());
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Only as the focused control's key: one that the control leaves
        // unused (an edit's Up) comes here again from each of its parents,
        // which must not move the focus.
        if (modifiers != Qt::NoModifier || focused == nullptr || focused != form.ActiveControl() ||
            focused->WantsArrows()) {
            return false;
        }
        Guarded([&] {
            form.SelectNextInParent(focused,
                                    event.key() == Qt::Key_Right || event.key() == Qt::Key_Down);
        });
        return true;
    default:
        return false;
    }
}

} // namespace detail

} // namespace vcl
