#pragma once

// The user's regional settings, as far as the program uses them: the decimal
// separator. Where the settings come from is the platform's
// (backend::RegionalDecimalSeparator); what the program makes of them is
// written here once.

#include <string_view>

namespace vcl {

// The separator the program uses for the one the settings give: that one
// when it is a single ASCII character, else ".".
char UsableDecimalSeparator(std::string_view separator);

// Whether a locale name, as a program's environment gives it, names the C
// (POSIX) locale, whose separator is ".": "C", "POSIX", "C.<codeset>", or
// no name at all.
bool NamesCLocale(std::string_view localeName);

// Reads the separator of the current settings into the run time's
// conversions. The backend calls it at start-up and whenever the system
// announces a change.
void ReadRegionalSettings();

} // namespace vcl
