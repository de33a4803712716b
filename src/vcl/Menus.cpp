/*
 * Keeps a main menu's item list and the native bar's texts in step: adding, removing or
 * recaptioning an item reruns UpdateAccessKeys, which marks access keys in list order and hands
 * every text to the peer. An item is on at most one menu, since Add first takes it off any earlier
 * one, and either side's destructor unlinks the other.
 */
#include "vcl/Menus.h"

#include "vcl/Backend.h"
#include "vcl/Properties.h"

#include <algorithm>

namespace vcl {

// For captions "File" then "Find", the first becomes "&File" and takes F; the second skips F and
// marks I, giving "F&ind". A literal '&' is doubled, and a caption with no free letter or digit
// gets no marker.
std::string WithAccessKey(const std::string& caption, std::string& taken) {
    std::string text;
    bool marked = false;
    for (const char c : caption) {
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        const bool candidate = (upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9');
        if (!marked && candidate && taken.find(upper) == std::string::npos) {
            text += '&';
            taken += upper;
            marked = true;
        }
        text += c;
        if (c == '&') {
            text += '&'; // a literal ampersand, not a marker
        }
    }
    return text;
}

TMenuItem::~TMenuItem() {
    if (menu_ != nullptr) {
        menu_->Remove(this);
    }
}

void TMenuItem::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    if (menu_ != nullptr) {
        menu_->UpdateAccessKeys();
    }
}

void TMenuItem::Click() {
    if (OnClick) {
        OnClick(this);
    }
}

void TMenuItem::SetProperty(std::string_view name, const TValue& value) {
    static constexpr TProperty<TMenuItem> kProperties[] = {
        {"Caption", Write<&TMenuItem::SetCaption>},
        {"OnClick", WriteEvent<&TMenuItem::OnClick>},
    };
    if (!WriteProperty(kProperties, *this, name, value)) {
        TComponent::SetProperty(name, value);
    }
}

void TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* menu = dynamic_cast<TMainMenu*>(parent)) {
        menu->Add(this);
    }
}

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner), peer_(backend::CreatePeer(*this)) {}

// Removing from the back one item at a time clears each item's menu pointer, so none refers to
// this menu once it is gone.
TMainMenu::~TMainMenu() {
    while (!items_.empty()) {
        Remove(items_.back());
    }
}

void TMainMenu::Add(TMenuItem* item) {
    if (item->menu_ != nullptr) {
        item->menu_->Remove(item);
    }
    item->menu_ = this;
    items_.push_back(item);
    UpdateAccessKeys();
}

void TMainMenu::Remove(TMenuItem* item) {
    std::erase(items_, item);
    item->menu_ = nullptr;
    UpdateAccessKeys();
}

void TMainMenu::UpdateAccessKeys() {
    std::string taken;
    std::vector<std::string> texts;
    texts.reserve(items_.size());
    for (const TMenuItem* item : items_) {
        texts.push_back(WithAccessKey(item->Caption(), taken));
    }
    peer_->SetItems(texts);
}

} // namespace vcl
