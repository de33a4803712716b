#pragma once

// A named part of a form or of the application, owned by another component
// that destroys it with itself, the last created first.

#include "vcl/Object.h"
#include "vcl/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner) : owner_(AOwner) {}
    ~TComponent() override;

    TComponent* Owner() const noexcept { return owner_; }
    const std::string& Name() const noexcept { return name_; }
    void SetName(std::string name) {
        name_ = std::move(name);
        NameChanged();
    }

    int ComponentCount() const noexcept { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const {
        return components_.at(static_cast<size_t>(index)).get();
    }
    TComponent* FindComponent(std::string_view name) const;

    // Takes ownership of a component constructed with this one as owner.
    TComponent* InsertComponent(std::unique_ptr<TComponent> component);
    // Destroys one owned component now.
    void FreeComponent(TComponent* component);

    // True while the component is being built from a stored layout.
    bool Loading() const noexcept { return loading_; }
    void SetLoading(bool loading) noexcept { loading_ = loading; }

    // Applies one stored property value through its setter.
    virtual void SetProperty(std::string_view name, const TValue& value);
    // Puts the component under the parent its stored layout names.
    virtual void SetParentComponent(TComponent* parent);
    // Runs once the whole form has been built and every value applied.
    virtual void Loaded() {}

protected:
    // Destroys every owned component, the last created first.
    void DestroyComponents();
    virtual void NameChanged() {}
    // Told before an owned component is destroyed.
    virtual void ComponentRemoving(TComponent* /*component*/) {}

private:
    TComponent* owner_;
    std::string name_;
    std::vector<std::unique_ptr<TComponent>> components_;
    bool loading_ = false;
};

// Constructs a T owned by `owner` (which destroys it) and returns it.
template <class T> T* Create(TComponent* owner) {
    auto component = std::make_unique<T>(owner);
    T* created = component.get();
    owner->InsertComponent(std::move(component));
    return created;
}

} // namespace vcl
