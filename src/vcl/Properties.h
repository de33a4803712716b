#pragma once

// A class's stored properties as one typed table: each row names a property
// and writes a layout's value through the property's own setter, so that a
// value of the wrong type raises "Invalid property value for <name>".
//
//   static constexpr TProperty<TEdit> kProperties[] = {
//       {"ReadOnly", Write<&TEdit::SetReadOnly>},
//       {"OnChange", WriteEvent<&TEdit::OnChange>},
//   };
//   if (!WriteProperty(kProperties, *this, name, value)) TWinControl::SetProperty(name, value);

#include "vcl/Value.h"

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace vcl {

template <class C> struct TProperty {
    std::string_view Name;
    void (*Write)(C& object, const TValue& value, std::string_view name);
};

namespace detail {

template <class M> struct SetterOf;
template <class C, class Arg> struct SetterOf<void (C::*)(Arg)> {
    using Class = C;
    using Value = std::remove_cvref_t<Arg>;
};
template <class C, class Arg>
struct SetterOf<void (C::*)(Arg) noexcept> : SetterOf<void (C::*)(Arg)> {};

template <class M> struct EventOf;
template <class C> struct EventOf<TNotifyEvent C::*> { using Class = C; };

} // namespace detail

// Writes through `Setter`, which takes the value as the layout stores it.
template <auto Setter, class C = typename detail::SetterOf<decltype(Setter)>::Class>
void Write(C& object, const TValue& value, std::string_view name) {
    using Value = typename detail::SetterOf<decltype(Setter)>::Value;
    (object.*Setter)(ValueAs<Value>(value, name));
}

// Writes through `Setter`, whose enumeration the layout stores as a number.
template <auto Setter, class C = typename detail::SetterOf<decltype(Setter)>::Class>
void WriteEnum(C& object, const TValue& value, std::string_view name) {
    using Enum = typename detail::SetterOf<decltype(Setter)>::Value;
    (object.*Setter)(static_cast<Enum>(ValueAs<int>(value, name)));
}

// Stores a handler in the event field.
template <auto Event, class C = typename detail::EventOf<decltype(Event)>::Class>
void WriteEvent(C& object, const TValue& value, std::string_view name) {
    object.*Event = ValueAs<TNotifyEvent>(value, name);
}

// Applies the value through the table's row of that name; false when the
// table has none (the base class's table comes next).
template <class C, std::size_t N, class Object>
bool WriteProperty(const TProperty<C> (&table)[N], Object& object, std::string_view name,
                   const TValue& value) {
    for (const TProperty<C>& property : table) {
        if (property.Name == name) {
            property.Write(object, value, name);
            return true;
        }
    }
    return false;
}

} // namespace vcl
