// The web peers of a form and of its menu bar: the form is a window drawn
// on the page (caption bar, menu bar, client area), put in a modal <dialog>
// while it is shown modally.

#include "vcl/Application.h"
#include "vcl/Backend.h"
#include "vcl/Form.h"
#include "vcl/Menus.h"
#include "vcl/detail/EventTrap.h"
#include "vcl/web/WebPeer.h"

#include <vector>

namespace vcl::backend {

namespace {

using web::TElementEvent;
using web::TElementKind;

class MenuPeer : public TMenuPeer, public web::TWebPeer {
public:
    explicit MenuPeer(TMainMenu& menu) : TWebPeer(TElementKind::MenuBar, nullptr), menu_(menu) {}

    void SetItems(const std::vector<std::string>& texts) override {
        std::vector<const char*> items;
        items.reserve(texts.size());
        for (const std::string& text : texts) {
            items.push_back(text.c_str());
        }
        paliwex_web_menu_set_items(Id(), items.data(), static_cast<int>(items.size()));
    }

    void Handle(TElementEvent event, TPoint at) override {
        const auto index = static_cast<std::size_t>(at.X);
        if (event == TElementEvent::MenuItem && index < menu_.Items().size()) {
            menu_.Items()[index]->Click();
        }
    }

private:
    TMainMenu& menu_;
};

class FormPeer : public web::TElementPeer<TFormPeer> {
public:
    explicit FormPeer(TForm& form) : TElementPeer(TElementKind::Form, form), form_(form) {}

    void SetVisible(bool visible) override {
        if (visible && Application != nullptr && Application->MainForm() == &form_) {
            paliwex_web_form_set_main(Id());
        }
        TElementPeer::SetVisible(visible);
    }
    void SetClientSize(int width, int height) override {
        paliwex_web_set_client_size(Id(), width, height);
    }
    void SetMenu(TMenuPeer* menu) override {
        const auto* bar = dynamic_cast<const MenuPeer*>(menu);
        paliwex_web_form_set_menu(Id(), bar != nullptr ? bar->Id() : 0);
    }
    void SetFrame(const TWindowFrame& frame) override {
        paliwex_web_form_set_frame(Id(), frame.Dialog, frame.CloseBox);
    }
    // The page has one window at a time in front: the focus goes into it.
    void Activate() override {
        if (FocusedControl() == nullptr) {
            paliwex_web_focus(Id(), false);
        }
    }
    TWinControl* FocusedControl() const override {
        const web::TWebPeer* peer = paliwex_web_focused_peer(Id());
        return peer != nullptr ? dynamic_cast<TWinControl*>(peer->Control()) : nullptr;
    }
    // The page's pixels are CSS pixels: the browser scales them to the
    // device, and the window keeps its designed size in them.
    double PixelRatio() const override { return 1; }
    // The page shows one modal window over the rest, which it makes inert.
    void BeginModal(const TForm* /*owner*/) override { paliwex_web_form_begin_modal(Id()); }
    void EndModal() override { paliwex_web_form_end_modal(Id()); }

    void Handle(TElementEvent event, TPoint at) override {
        if (event == TElementEvent::Close) {
            form_.Close();
        } else {
            TElementPeer::Handle(event, at);
        }
    }

private:
    TForm& form_;
};

} // namespace

std::unique_ptr<TFormPeer> CreatePeer(TForm& form) {
    return std::make_unique<FormPeer>(form);
}

std::unique_ptr<TMenuPeer> CreatePeer(TMainMenu& menu) {
    return std::make_unique<MenuPeer>(menu);
}

} // namespace vcl::backend
