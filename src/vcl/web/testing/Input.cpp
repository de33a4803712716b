// The test driver's input in the browser: trusted keys and pointer actions
// given by the runner (playwright's keyboard and mouse, through
// run-in-chromium.mjs), so that the browser types, moves the focus and
// routes the pointer to what lies under it as it does for a user; and what
// the page does itself: an element's own click, the close box, the
// clipboard.

#include "vcl/Form.h"
#include "vcl/Menus.h"
#include "vcl/testing/Backend.h"
#include "vcl/web/testing/Driver.h"

#include <algorithm>
#include <array>

namespace vcl::testing::backend {

namespace web = vcl::web::testing;

namespace {

struct TKeyName {
    TKey Key;
    const char* Name;
};

// The browser's names of the keys that are no characters.
constexpr std::array kKeyNames{
    TKeyName{TKey::Backspace, "Backspace"},
    TKeyName{TKey::Tab, "Tab"},
    TKeyName{TKey::Return, "Enter"},
    TKeyName{TKey::Escape, "Escape"},
    TKeyName{TKey::Space, "Space"},
    TKeyName{TKey::Left, "ArrowLeft"},
    TKeyName{TKey::Up, "ArrowUp"},
    TKeyName{TKey::Right, "ArrowRight"},
    TKeyName{TKey::Down, "ArrowDown"},
    TKeyName{TKey::Enter, "NumpadEnter"},
    TKeyName{TKey::Delete, "Delete"},
    TKeyName{TKey::Home, "Home"},
    TKeyName{TKey::End, "End"},
    TKeyName{TKey::Insert, "Insert"},
    TKeyName{TKey::Backtab, "Tab"},
};

std::string KeyName(TKey key) {
    const auto named = std::find_if(kKeyNames.begin(), kKeyNames.end(),
                                    [key](const TKeyName& name) { return name.Key == key; });
    if (named != kKeyNames.end()) {
        return named->Name;
    }
    const int code = static_cast<int>(key);
    if (code >= 'A' && code <= 'Z') {
        return std::string("Key") + static_cast<char>(code);
    }
    if (code >= '0' && code <= '9') {
        return std::string("Digit") + static_cast<char>(code);
    }
    return std::string(1, static_cast<char>(code));
}

// "Control+Shift+KeyA", as the runner's keyboard takes it.
std::string Chord(TKey key, TShiftState shift) {
    std::string chord;
    if ((shift & ssCtrl) != 0) {
        chord += "Control+";
    }
    if ((shift & ssAlt) != 0) {
        chord += "Alt+";
    }
    if ((shift & ssMeta) != 0) {
        chord += "Meta+";
    }
    if ((shift & ssShift) != 0 || key == TKey::Backtab) {
        chord += "Shift+";
    }
    return chord + KeyName(key);
}

// A key for a window that a modal one blocks goes nowhere.
bool Blocked(const TControl* windowOf) {
    return windowOf != nullptr && paliwex_test_blocked(web::ElementOf(*windowOf));
}

} // namespace

void KeyPress(const TControl* windowOf, TKey key, TShiftState shift) {
    if (!Blocked(windowOf)) {
        web::Drive(R"({"op":"key","key":)" + web::Quoted(Chord(key, shift)) + "}");
    }
}

void TypeText(const TControl* windowOf, std::string_view text) {
    if (!Blocked(windowOf)) {
        web::Drive(R"({"op":"type","text":)" + web::Quoted(text) + "}");
    }
}

void Pointer(const TControl& control, std::optional<TPoint> at,
             std::initializer_list<TPointerAction> actions) {
    std::array<int, 2> point{};
    paliwex_test_page_point(web::ElementOf(control), at ? at->X : -1, at ? at->Y : -1,
                            point.data());
    std::string request = R"({"op":"mouse","x":)" + std::to_string(point[0]) + R"(,"y":)" +
                          std::to_string(point[1]) + R"(,"actions":[)";
    int clicks = 1;
    const char* separator = "";
    for (const TPointerAction action : actions) {
        request += separator;
        separator = ",";
        switch (action) {
        case TPointerAction::Move:
            request += R"("move")";
            break;
        case TPointerAction::Down:
            clicks = 1;
            request += R"("down1")";
            break;
        case TPointerAction::SecondDown:
            clicks = 2;
            request += R"("down2")";
            break;
        case TPointerAction::Up:
            request += clicks == 2 ? R"("up2")" : R"("up1")";
            break;
        }
    }
    web::Drive(request + "]}");
}

TMenuItemPlace MenuItemPlace(const TMenuItem& item) {
    const TMainMenu* menu = item.Menu();
    if (menu == nullptr) {
        return {};
    }
    const int bar = dynamic_cast<const vcl::web::TWebPeer&>(menu->Peer()).Id();
    const auto* form = dynamic_cast<const TForm*>(web::ControlOf(paliwex_test_window_of_bar(bar)));
    if (form == nullptr) {
        return {};
    }
    const auto& items = menu->Items();
    const auto index = std::find(items.begin(), items.end(), &item) - items.begin();
    std::array<int, 2> centre{};
    paliwex_test_menu_item_centre(bar, static_cast<int>(index), centre.data());
    return {form, {centre[0], centre[1]}};
}

void NativeClick(const TControl& control) {
    paliwex_test_native_click(web::ElementOf(control));
}

void CloseWindow(const TForm& form) {
    paliwex_test_close_window(web::ElementOf(form));
}

// The page places its windows itself: a window is not dragged.
void MoveWindow(const TForm& /*form*/, TPoint /*topLeft*/) {}

std::string ClipboardText() {
    return web::Drive(R"({"op":"clipboard-read"})");
}

void SetClipboardText(std::string_view text) {
    web::Drive(R"({"op":"clipboard-write","text":)" + web::Quoted(text) + "}");
}

} // namespace vcl::testing::backend
