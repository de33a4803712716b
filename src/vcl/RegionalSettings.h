#pragma once

// The user's regional settings, as far as the program uses them: the decimal
// separator.

#include <string_view>

namespace vcl {

// The decimal separator of a locale name such as "pl_PL.UTF-8"; "." for the
// C locale, an unknown name, or a separator that is not one ASCII character.
char DecimalSeparatorOf(std::string_view localeName);

// The numeric locale the process runs in: LC_ALL, else LC_NUMERIC, else LANG
// (the first one set and not empty).
std::string_view NumericLocaleName();

// Reads the separator of the current settings into the run time's
// conversions. Runs at start-up and whenever the system announces a change.
void ReadRegionalSettings();

} // namespace vcl
