#pragma once

// The values a stored layout gives a component's properties. Each is applied
// after the component is constructed, in the order the layout lists them,
// through the component's SetProperty and from there its property setters.

#include "vcl/Graphics.h"
#include "vcl/Object.h"

#include <string>
#include <string_view>
#include <variant>

namespace vcl {

class TForm;

// A handler stored in a layout: a method of the form class, bound to the
// form instance when the form is built.
struct TMethod {
    void (*Call)(TForm& form, TObject* sender) = nullptr;
};

// A picture in XPM form (the program keeps its glyphs as XPM data).
struct TXpmImage {
    const char* const* Data = nullptr;
};

using TValue =
    std::variant<bool, int, TColor, std::string, TFont, TCursor, TMethod, TNotifyEvent, TXpmImage>;

struct TPropertyValue {
    std::string Name;
    TValue Value;
};

// The value as the type a setter takes; raises rtl::Exception ("Invalid
// property value for <name>") when the layout gave another type.
template <class T> const T& ValueAs(const TValue& value, std::string_view property);

// Raised for a value a property cannot take: "Invalid property value for
// <name>".
[[noreturn]] void InvalidPropertyValue(std::string_view property);

// Raised for a property a component does not have.
[[noreturn]] void UnknownProperty(std::string_view className, std::string_view property);

} // namespace vcl
