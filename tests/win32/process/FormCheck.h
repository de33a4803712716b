#pragma once
// Checks a form's window and its controls against its table of rows.

#include "FormRows.h"
#include "FormWindows.h"
#include "WindowProbe.h"

// Each control against its row: class, place, size, text, state, style and
// font. Returns the windows found, one per row.
std::vector<HWND> ExpectFormAsDesigned(HWND form, const FormRow& row, WindowProbe& probe);
// A label that sizes itself to its text, shown: its size is its text's.
void ExpectFitsItsText(const ControlRow& row, HWND window);
