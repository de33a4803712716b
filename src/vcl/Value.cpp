/*
 * Checks a layout value's type against the type a setter takes, and raises the toolkit's property
 * errors. ValueAs is defined here and instantiated only for the listed types, so a setter taking
 * any other type fails to link.
 */
#include "vcl/Value.h"

#include "rtl/Exception.h"

namespace vcl {

template <class T> const T& ValueAs(const TValue& value, std::string_view property) {
    // get_if yields null when the variant holds another type, and nothing is converted: an int
    // value for a bool setter raises.
    if (const T* typed = std::get_if<T>(&value)) {
        return *typed;
    }
    // InvalidPropertyValue never returns, so no value follows it.
    InvalidPropertyValue(property);
}

void InvalidPropertyValue(std::string_view property) {
    throw rtl::Exception("Invalid property value for " + std::string(property));
}

template const bool& ValueAs<bool>(const TValue&, std::string_view);
template const int& ValueAs<int>(const TValue&, std::string_view);
template const TColor& ValueAs<TColor>(const TValue&, std::string_view);
template const TCursor& ValueAs<TCursor>(const TValue&, std::string_view);
template const std::string& ValueAs<std::string>(const TValue&, std::string_view);
template const TFont& ValueAs<TFont>(const TValue&, std::string_view);
template const TNotifyEvent& ValueAs<TNotifyEvent>(const TValue&, std::string_view);
template const TXpmImage& ValueAs<TXpmImage>(const TValue&, std::string_view);

void UnknownProperty(std::string_view className, std::string_view property) {
    // For example, class "TEdit" and property "Foo" give "TEdit.Foo: property does not exist".
    throw rtl::Exception(std::string(className) + "." + std::string(property) +
                         ": property does not exist");
}

} // namespace vcl
