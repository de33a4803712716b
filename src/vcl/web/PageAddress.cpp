/*
 * Decides whether an address's scheme is one that would run inside the page. Leading bytes up to
 * 0x20 are skipped, tabs and line breaks are ignored anywhere, and letters are compared in lower
 * case. A non-scheme character before the colon means no scheme at all.
 */
#include "vcl/web/PageAddress.h"

#include <string>

namespace vcl::web {

namespace {

constexpr std::string_view kSchemesRunInPage[] = {"javascript", "data", "vbscript"};

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SchemeCharacter(char c, bool first) {
    const char lower = Lower(c);
    return (lower >= 'a' && lower <= 'z') ||
           (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
}

} // namespace

bool RunsInPage(std::string_view address) {
    // As a browser reads it: controls and blanks at the start go, tabs and
    // line breaks anywhere.
    std::size_t start = 0;
    // The unsigned cast keeps bytes of 0x80 and above from reading as negative and being skipped.
    while (start < address.size() && static_cast<unsigned char>(address[start]) <= 0x20) {
        ++start;
    }
    std::string scheme;
    for (std::size_t i = start; i < address.size(); ++i) {
        const char c = address[i];
        if (c == '\t' || c == '\n' || c == '\r') {
            continue;
        }
        if (c == ':') {
            for (const std::string_view unsafe : kSchemesRunInPage) {
                if (scheme == unsafe) {
                    return true;
                }
            }
            return false;
        }
        // Only a letter may come first, so "1data:x" gives false.
        if (!SchemeCharacter(c, scheme.empty())) {
            return false;
        }
        scheme.push_back(Lower(c));
    }
    // No colon means no scheme, as in a relative address.
    return false;
}

} // namespace vcl::web
