/*
 * Keeps a component's owned children in creation order and destroys them last first. Before each
 * one goes, ComponentRemoving tells the owner, so the owner can drop any pointer it kept to it.
 */
#include "vcl/Component.h"

#include "rtl/Exception.h"
#include "vcl/Properties.h"

#include <algorithm>

namespace vcl {

TComponent::~TComponent() {
    DestroyComponents();
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    for (const auto& component : components_) {
        if (component->Name() == name) {
            return component.get();
        }
    }
    return nullptr;
}

TComponent* TComponent::InsertComponent(std::unique_ptr<TComponent> component) {
    // Refuses a component built for another owner, so Owner() and the list that destroys it agree.
    // On the throw, the parameter's unique_ptr destroys the rejected component.
    if (component->Owner() != this) {
        throw rtl::Exception("Component " + component->Name() + " has another owner");
    }
    components_.push_back(std::move(component));
    return components_.back().get();
}

void TComponent::FreeComponent(TComponent* component) {
    const auto found =
        std::find_if(components_.begin(), components_.end(),
                     [component](const auto& owned) { return owned.get() == component; });
    if (found == components_.end()) {
        return;
    }
    ComponentRemoving(component);
    // Moved out before erase, so the component is destroyed only at the end of this call, after it
    // has left the list.
    const std::unique_ptr<TComponent> removed = std::move(*found);
    components_.erase(found);
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        ComponentRemoving(components_.back().get());
        components_.back().reset();
        components_.pop_back();
    }
}

void TComponent::SetProperty(std::string_view name, const TValue& value) {
    static constexpr TProperty<TComponent> kProperties[] = {
        {"Name", Write<&TComponent::SetName>},
    };
    if (!WriteProperty(kProperties, *this, name, value)) {
        // A name that no class up the chain recognised ends here, reported with the class's name.
        UnknownProperty(ClassName(), name);
    }
}

void TComponent::SetParentComponent(TComponent* /*parent*/) {}

} // namespace vcl
