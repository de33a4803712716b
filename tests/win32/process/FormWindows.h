#pragma once
// The control windows of a form, one for each row of its table.

#include "FormRows.h"

#include <string>
#include <vector>

struct FoundControls {
    std::vector<HWND> windows; // one per row, nullptr for a row without a window
    std::string problems;      // rows without a window, windows without a row
};

// Matches each row by its parent's caption, its class and its text; a row
// of any text takes the one window of its parent and class left over.
FoundControls FindControls(HWND form, const FormRow& row);
