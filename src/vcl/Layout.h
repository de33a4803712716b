#pragma once

// A form's stored layout: the form's own settings and one row per component
// in creation order. Each row names the form's field the component goes into
// (which fixes its class and its name), its parent, its place and its
// property values, applied in the order listed.
//
//   VCL_DEF(TForm1, EStosunek, "GroupBox1", vcl::TBounds{32, 21, 49, 21},
//           {{"TabOrder", 0}, {"OnChange", vcl::Handler<&TForm1::EStosunekChange>}})

#include "vcl/Component.h"
#include "vcl/Control.h"
#include "vcl/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vcl {

class TForm;

struct TComponentDef {
    std::unique_ptr<TComponent> (*Create)(TComponent* owner) = nullptr;
    void (*Bind)(TForm& form, TComponent& component) = nullptr;
    std::string Name;
    std::string Parent; // empty: the form itself
    std::optional<TBounds> Bounds;
    std::vector<TPropertyValue> Properties;
};

struct TFormLayout {
    std::vector<TPropertyValue> Form;
    std::vector<TComponentDef> Components;
};

namespace detail {

template <class M> struct FieldOf;
template <class F, class C> struct FieldOf<C * F::*> {
    using Form = F;
    using Component = C;
};

template <class M> struct MethodOf;
template <class F> struct MethodOf<void (F::*)(TObject*)> { using Form = F; };

} // namespace detail

// The row of the component held in form field `Field`.
template <auto Field>
TComponentDef Def(std::string name, std::string parent, std::optional<TBounds> bounds,
                  std::vector<TPropertyValue> properties) {
    using Traits = detail::FieldOf<decltype(Field)>;
    return {
        [](TComponent* owner) -> std::unique_ptr<TComponent> {
            return std::make_unique<typename Traits::Component>(owner);
        },
        [](TForm& form, TComponent& component) {
            static_cast<typename Traits::Form&>(form).*Field =
                static_cast<typename Traits::Component*>(&component);
        },
        std::move(name),
        std::move(parent),
        bounds,
        std::move(properties),
    };
}

// The row of the component held in `FormClass::field`, named after the field:
// the name is written once, so it cannot differ from the field's.
#define VCL_DEF(FormClass, field, ...) ::vcl::Def<&FormClass::field>(#field, __VA_ARGS__)

// A handler method of the form class as a stored property value.
template <auto Method>
inline constexpr TMethod Handler{[](TForm& form, TObject* sender) {
    (static_cast<typename detail::MethodOf<decltype(Method)>::Form&>(form).*Method)(sender);
}};

} // namespace vcl
