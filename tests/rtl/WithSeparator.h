#pragma once

#include <algorithm>
#include <string>

// Test cases are written with "," as the separator; this gives the text for
// another one.
inline std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), ',', separator);
    return text;
}
