/*
 * Implements the link label: the constructor gives it an underlined blue font, a hand cursor and
 * mouse detection with a red active colour. MouseEnter and MouseLeave swap the font colour before
 * the label's own handling and the user events, and Click opens Address(), built from the kind,
 * URL, prefix and mail subject. A stored form's properties reach SetProperty one by one; the names
 * in kPublished go to this class's setters, any other to the label.
 */
#include "app/RUrllabel.h"

#include "vcl/Properties.h"
#include "vcl/ShellOpen.h"
#include "vcl/ShowMessage.h"

#include <utility>

namespace {

void WriteUrlType(TRUrllabel& label, const vcl::TValue& value, std::string_view name) {
    const int kind = vcl::ValueAs<int>(value, name);
    // Only ordinals 0 to 3 name a kind; any other value is reported through InvalidPropertyValue.
    if (kind < Http || kind > Custom) {
        vcl::InvalidPropertyValue(name);
    }
    label.SetUrlType(static_cast<TUrlType>(kind));
}

// The published properties, each written through its own write routine.
constexpr vcl::TProperty<TRUrllabel> kPublished[] = {
    {"OnMouseEnter", vcl::WriteEvent<&TRUrllabel::OnMouseEnter>},
    {"OnMouseLeave", vcl::WriteEvent<&TRUrllabel::OnMouseLeave>},
    {"DetectMouse", vcl::Write<&TRUrllabel::SetDetectMouse>},
    {"UrlType", WriteUrlType},
    {"URL", vcl::Write<&TRUrllabel::SetURL>},
    {"CustomUrlType", vcl::Write<&TRUrllabel::SetCustomUrlType>},
    {"ActiveColor", vcl::Write<&TRUrllabel::SetActiveColor>},
    {"MailSubject", vcl::Write<&TRUrllabel::SetMailSubject>},
};

} // namespace

TRUrllabel::TRUrllabel(vcl::TComponent* AOwner) : vcl::TLabel(AOwner) {
    SetFontColor(vcl::clBlue);
    vcl::TFont font = Font();
    font.Style |= vcl::fsUnderline;
    SetFont(font);
    SetCursor(vcl::TCursor::crHandPoint);
    SetDetectMouse(true);
    SetActiveColor(vcl::clRed);
}

void TRUrllabel::SetURL(std::string url) {
    if (url != url_) {
        url_ = std::move(url);
    }
}

void TRUrllabel::SetMailSubject(std::string subject) {
    if (urlType_ == Mail) {
        mailSubject_ = std::move(subject);
    } else {
        vcl::ShowMessage("Must be only on MAIL type");
    }
}

std::string TRUrllabel::Address() const {
    switch (urlType_) {
    case Http:
        return "http://" + url_;
    case Mail:
        // The subject is appended even when it is empty, and nothing in either part is escaped.
        return "mailto:" + url_ + "?Subject=" + mailSubject_;
    case Ftp:
        return "ftp://" + url_;
    case Custom:
        return customUrlType_ + url_;
    }
    // Reached only by a value outside the four kinds; the URL is then given bare.
    return url_;
}

void TRUrllabel::MouseEnter() {
    if (detectMouse_) {
        SetFontColor(activeColor_);
    }
    TLabel::MouseEnter();
    if (OnMouseEnter) {
        OnMouseEnter(this);
    }
}

void TRUrllabel::MouseLeave() {
    // Always the link blue, whatever colour the font had before.
    if (detectMouse_) {
        SetFontColor(vcl::clBlue);
    }
    TLabel::MouseLeave();
    if (OnMouseLeave) {
        OnMouseLeave(this);
    }
}

void TRUrllabel::Click() {
    vcl::ShellOpen(Address());
}

void TRUrllabel::SetProperty(std::string_view name, const vcl::TValue& value) {
    // WriteProperty reports false for a name not in the table, and such a name goes to the label.
    if (!vcl::WriteProperty(kPublished, *this, name, value)) {
        TLabel::SetProperty(name, value);
    }
}

void TRUrllabel::SetFontColor(vcl::TColor color) {
    vcl::TFont font = Font();
    font.Color = color;
    SetFont(font);
}
