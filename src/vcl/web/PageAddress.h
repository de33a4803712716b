#pragma once

// Which addresses the page may open in a new tab.

#include <string_view>

namespace vcl::web {

// Whether the address's scheme would run in the page that opens it
// ("javascript:", "data:", "vbscript:", in any case, after the blanks and
// controls a browser strips from its start and the tabs and line breaks it
// drops anywhere): "JavaScript:alert(1)", " java\tscript:x" and
// "data:text/html,x" do; "http://paliwex.github.io", "paliwex.github.io" and
// "mailto:a@b" do not.
bool RunsInPage(std::string_view address);

} // namespace vcl::web
