/*
 * Builds the two error texts, each adding a final full stop by its own rule.
 */
#include "vcl/ErrorText.h"

#include <cstdint>
#include <cstdio>

namespace vcl {

std::string WithFullStop(std::string_view message) {
    std::string text(message);
    // Compared as unsigned, so bytes of 0x80 and above rank above '.' and get the stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

std::string UnhandledErrorText(std::string_view className, std::string_view module,
                               const void* address, std::string_view message) {
    // Two hex digits per pointer byte plus the terminator: 17 bytes with 8-byte pointers, printed
    // as 16 zero-padded digits.
    char hex[2 * sizeof(void*) + 1];
    std::snprintf(hex, sizeof hex, "%0*llX", static_cast<int>(2 * sizeof(void*)),
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address)));
    std::string text = "Exception ";
    text += className;
    text += " in module ";
    text += module;
    text += " at ";
    text += hex;
    text += ".\n";
    text += message;
    if (!message.empty() && message.back() != '.') {
        text += '.';
    }
    return text;
}

} // namespace vcl
