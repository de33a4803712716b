// The web peers of the controls on a form: an <input> for an edit, a
// <button> for a button, a labelled radio <input>, a <fieldset> with its
// <legend> for a group box, and plain elements for the texts and the bevel.

#include "vcl/Backend.h"
#include "vcl/Bevel.h"
#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/GroupBox.h"
#include "vcl/Label.h"
#include "vcl/RadioButton.h"
#include "vcl/StaticText.h"
#include "vcl/web/WebPeer.h"

#include <cstdlib>
#include <memory>

namespace vcl::backend {

namespace {

using web::TElementKind;
using web::TElementPeer;

// --- Edit -------------------------------------------------------------------

class EditPeer : public TElementPeer<TEditPeer> {
public:
    // Keeps the edit so that text changed on the page, or by these methods, can be reported back
    // to it through TextChanged.
    explicit EditPeer(TEdit& edit) : TElementPeer(TElementKind::Edit, edit), edit_(edit) {}

    std::string Text() const override {
        // The page hands back a C string that this side must free; the unique_ptr frees it on
        // every path. A null result reads as an empty text.
        const std::unique_ptr<char, decltype(&std::free)> text(paliwex_web_edit_text(Id()),
                                                               &std::free);
        return text != nullptr ? std::string(text.get()) : std::string();
    }
    // As a native edit does, a text set that differs is a change.
    void SetText(std::string_view text) override {
        // The page returns true only when the new text differs, so setting the same text raises no
        // change.
        if (paliwex_web_edit_set_text(Id(), std::string(text).c_str())) {
            edit_.TextChanged();
        }
    }
    void ShowFromStart() override { paliwex_web_edit_show_from_start(Id()); }
    void SetReadOnly(bool readOnly) override { paliwex_web_edit_set_read_only(Id(), readOnly); }
    // As with SetText, the change is reported only when the page says the text actually changed.
    void ReplaceSelection(std::string_view text) override {
        if (paliwex_web_edit_replace_selection(Id(), std::string(text).c_str())) {
            edit_.TextChanged();
        }
    }

    // Input from the user's typing reports a change. Every other event goes to the shared handling
    // of clicks and the pointer.
    void Handle(web::TElementEvent event, TPoint at) override {
        if (event == web::TElementEvent::Input) {
            edit_.TextChanged();
        } else {
            TWebPeer::Handle(event, at);
        }
    }

private:
    TEdit& edit_;
};

// --- Buttons ----------------------------------------------------------------

template <class Interface> class PushButtonPeer : public TElementPeer<Interface> {
public:
    using TElementPeer<Interface>::TElementPeer;

    // Shared by plain and bitmap buttons; beyond the generic element peer it adds only the
    // default-button flag.
    void SetDefault(bool isDefault) override {
        paliwex_web_button_set_default(this->Id(), isDefault);
    }
};

// The glyph and the caption go where the control lays them out; the page
// moves both a pixel down and right while the button is held down.
class BitBtnPeer : public PushButtonPeer<TBitBtnPeer> {
public:
    explicit BitBtnPeer(TBitBtn& button)
        : PushButtonPeer(TElementKind::BitBtn, button), button_(button) {}

    void SetGlyph(const TXpmImage& glyph) override {
        // A glyph with no data is ignored, so the last size and placement stay as they were.
        if (glyph.Data == nullptr) {
            return;
        }
        // The page returns both sides packed as high * 65536 + low. For example, 1048600 splits
        // into {16, 24}.
        const int size = paliwex_web_button_set_glyph(Id(), glyph.Data);
        glyphSize_ = {size / 65536, size % 65536};
        Layout();
    }
    TSize GlyphSize() const override { return glyphSize_; }

    // Anything that can move the glyph or the caption lays them out again, after the base call has
    // applied the new value.
    void SetBounds(const TBounds& bounds) override {
        PushButtonPeer::SetBounds(bounds);
        Layout();
    }
    void SetCaption(std::string_view caption) override {
        PushButtonPeer::SetCaption(caption);
        Layout();
    }
    void SetFont(const TFont& font) override {
        PushButtonPeer::SetFont(font);
        Layout();
    }

private:
    // Asks the control where each part goes. Child 0 on the page is the glyph and child 1 the
    // caption.
    void Layout() {
        const auto [glyph, caption] = button_.GlyphLayout();
        paliwex_web_place_child(Id(), 0, glyph.Left, glyph.Top);
        paliwex_web_place_child(Id(), 1, caption.Left, caption.Top);
    }

    TBitBtn& button_;
    // Reported until a glyph with data has been set.
    TSize glyphSize_{16, 16};
};

// --- Radio button -----------------------------------------------------------

class RadioButtonPeer : public TElementPeer<TRadioButtonPeer> {
public:
    explicit RadioButtonPeer(TRadioButton& radio)
        : TElementPeer(TElementKind::RadioButton, radio) {}

    void SetChecked(bool checked) override { paliwex_web_radio_set_checked(Id(), checked); }
};

// --- Bevel ------------------------------------------------------------------

class BevelPeer : public TElementPeer<TControlPeer> {
public:
    explicit BevelPeer(TBevel& bevel) : TElementPeer(TElementKind::Bevel, bevel), bevel_(bevel) {}

    // The bevel's lines depend on its size, so they are drawn again once the new bounds are
    // applied.
    void SetBounds(const TBounds& bounds) override {
        TElementPeer::SetBounds(bounds);
        Invalidate();
    }
    // Clearing first means each call draws the current lines only, without adding to those already
    // drawn.
    void Invalidate() override {
        paliwex_web_bevel_clear(Id());
        for (const TBevelLine& line : bevel_.Lines()) {
            paliwex_web_bevel_line(Id(), line.From.X, line.From.Y, line.To.X, line.To.Y,
                                   web::CssColor(line.Color).c_str(), line.Outline);
        }
    }

private:
    TBevel& bevel_;
};

} // namespace

std::unique_ptr<TEditPeer> CreatePeer(TEdit& edit) {
    return std::make_unique<EditPeer>(edit);
}

// The button, the group box and the texts need nothing beyond the generic element peer, apart from
// their element kind.
std::unique_ptr<TButtonPeer> CreatePeer(TButton& button) {
    return std::make_unique<PushButtonPeer<TButtonPeer>>(TElementKind::Button, button);
}

std::unique_ptr<TBitBtnPeer> CreatePeer(TBitBtn& button) {
    return std::make_unique<BitBtnPeer>(button);
}

std::unique_ptr<TRadioButtonPeer> CreatePeer(TRadioButton& radio) {
    return std::make_unique<RadioButtonPeer>(radio);
}

std::unique_ptr<TControlPeer> CreatePeer(TGroupBox& box) {
    return std::make_unique<TElementPeer<TControlPeer>>(TElementKind::GroupBox, box);
}

std::unique_ptr<TControlPeer> CreatePeer(TLabel& label) {
    return std::make_unique<TElementPeer<TControlPeer>>(TElementKind::Label, label);
}

std::unique_ptr<TControlPeer> CreatePeer(TStaticText& text) {
    return std::make_unique<TElementPeer<TControlPeer>>(TElementKind::StaticText, text);
}

std::unique_ptr<TControlPeer> CreatePeer(TBevel& bevel) {
    return std::make_unique<BevelPeer>(bevel);
}

} // namespace vcl::backend
