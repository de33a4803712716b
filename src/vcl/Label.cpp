/*
 * Turns a left press and release within the label into Click, and adds AccessibleRole to the
 * properties a stored layout can set.
 */
#include "vcl/Label.h"

#include "vcl/Backend.h"
#include "vcl/Properties.h"

namespace vcl {

TLabel::TLabel(TComponent* AOwner) : TTextControl(AOwner, backend::CreatePeer(*this)) {}

void TLabel::MouseDown(TMouseButton button, TPoint /*at*/, bool doubleClick) {
    pressed_ = button == mbLeft && !doubleClick;
}

void TLabel::MouseUp(TMouseButton button, TPoint at) {
    // A release at (5, 3) on a 40-by-13 label clicks; one at (40, 3), or after a press that was a
    // double click's second, does not.
    const bool click =
        pressed_ && button == mbLeft && at.X >= 0 && at.Y >= 0 && at.X < Width() && at.Y < Height();
    pressed_ = false;
    if (click) {
        Click();
    }
}

void TLabel::SetProperty(std::string_view name, const TValue& value) {
    static constexpr TProperty<TLabel> kProperties[] = {
        {"AccessibleRole", WriteEnum<&TLabel::SetAccessibleRole>},
    };
    if (!WriteProperty(kProperties, *this, name, value)) {
        TTextControl::SetProperty(name, value);
    }
}

} // namespace vcl
