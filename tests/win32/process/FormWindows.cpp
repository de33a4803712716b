/*
 * Pairs each row of a form's table with one of the form's descendant windows, and collects in one
 * text whatever did not pair. Every descendant becomes a candidate carrying its parent's caption
 * (empty when the parent is the form), its class and its text. Rows of a fixed text choose first,
 * so a row of any text cannot take a window that another row names by its text. A candidate is
 * taken at most once, and any left untaken after both passes is reported as a window of no row.
 */
#include "FormWindows.h"

#include "WindowReading.h"

#include <algorithm>

namespace {

struct Candidate {
    HWND window;
    std::string parent; // empty for the form itself
    std::wstring className;
    std::string text;
    bool taken = false;
};

// Class and parent caption must both agree; a row with a null parent matches only candidates whose
// parent field is empty, that is, direct children of the form.
bool SamePlace(const ControlRow& row, const Candidate& c) {
    return c.className == row.className && c.parent == (row.parent != nullptr ? row.parent : "");
}

} // namespace

FoundControls FindControls(HWND form, const FormRow& row) {
    std::vector<Candidate> candidates;
    for (HWND window : DescendantsOf(form)) {
        HWND parent = GetParent(window);
        candidates.push_back({window, parent == form ? std::string() : TextOf(parent),
                              ClassOf(window), TextOf(window)});
    }
    FoundControls found;
    found.windows.assign(row.controls.size(), nullptr);
    // Rows of a fixed text first, then those that take what is left.
    for (bool fixedText : {true, false}) {
        for (size_t i = 0; i < row.controls.size(); ++i) {
            const ControlRow& control = row.controls[i];
            // The first pass keeps rows with a text, and the second keeps rows whose text is
            // nullptr.
            if ((control.text != nullptr) != fixedText) {
                continue;
            }
            // The first free candidate in DescendantsOf's order wins; a row of any text accepts
            // only a window whose text is not empty.
            const auto match = std::find_if(candidates.begin(), candidates.end(), [&](auto& c) {
                return !c.taken && SamePlace(control, c) &&
                       (control.text != nullptr ? c.text == control.text : !c.text.empty());
            });
            if (match == candidates.end()) {
                // The row's slot stays nullptr and the search goes on, so one report lists every
                // missing row.
                found.problems += std::string("no window for ") + control.name + "\n";
                continue;
            }
            match->taken = true;
            found.windows[i] = match->window;
        }
    }
    // These are the candidates left over after both passes.
    for (const Candidate& c : candidates) {
        if (!c.taken) {
            found.problems += "a window of no row: class " + Utf8(c.className) + ", text \"" +
                              c.text + "\", on \"" + c.parent + "\"\n";
        }
    }
    return found;
}
