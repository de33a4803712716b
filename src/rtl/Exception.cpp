/*
 * Builds the two run-time errors whose messages quote caller text; callers throw the returned
 * object.
 */
#include "rtl/Exception.h"

namespace rtl {

EConvertError InvalidFloatError(std::string_view text) {
    std::string message;
    // The quotes and the fixed text take 38 characters, so 40 spare avoids any reallocation.
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return EConvertError(std::move(message));
}

EResNotFound ResourceNotFoundError(std::string_view name) {
    std::string message = "Resource ";
    message += name;
    message += " not found";
    return EResNotFound(std::move(message));
}

} // namespace rtl
