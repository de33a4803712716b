#include "app/RUrllabel.h"

#include "rtl/Exception.h"
#include "vcl/ShellOpen.h"
#include "vcl/ShowMessage.h"

#include <utility>

namespace {

// Writes a stored value through the property's own write routine.
struct TPublishedProperty {
    std::string_view Name;
    void (*Write)(TRUrllabel& label, const vcl::TValue& value, std::string_view name);
};

template <class T, auto Setter>
void Write(TRUrllabel& label, const vcl::TValue& value, std::string_view name) {
    (label.*Setter)(vcl::ValueAs<T>(value, name));
}

template <auto Event>
void WriteEvent(TRUrllabel& label, const vcl::TValue& value, std::string_view name) {
    label.*Event = vcl::ValueAs<vcl::TNotifyEvent>(value, name);
}

void WriteUrlType(TRUrllabel& label, const vcl::TValue& value, std::string_view name) {
    const int kind = vcl::ValueAs<int>(value, name);
    if (kind < Http || kind > Custom) {
        throw rtl::Exception("Invalid property value for " + std::string(name));
    }
    label.SetUrlType(static_cast<TUrlType>(kind));
}

constexpr TPublishedProperty kPublished[] = {
    {"OnMouseEnter", WriteEvent<&TRUrllabel::OnMouseEnter>},
    {"OnMouseLeave", WriteEvent<&TRUrllabel::OnMouseLeave>},
    {"DetectMouse", Write<bool, &TRUrllabel::SetDetectMouse>},
    {"UrlType", WriteUrlType},
    {"URL", Write<std::string, &TRUrllabel::SetURL>},
    {"CustomUrlType", Write<std::string, &TRUrllabel::SetCustomUrlType>},
    {"ActiveColor", Write<vcl::TColor, &TRUrllabel::SetActiveColor>},
    {"MailSubject", Write<std::string, &TRUrllabel::SetMailSubject>},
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
        return "mailto:" + url_ + "?Subject=" + mailSubject_;
    case Ftp:
        return "ftp://" + url_;
    case Custom:
        return customUrlType_ + url_;
    }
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
    for (const TPublishedProperty& property : kPublished) {
        if (property.Name == name) {
            property.Write(*this, value, name);
            return;
        }
    }
    TLabel::SetProperty(name, value);
}

void TRUrllabel::SetFontColor(vcl::TColor color) {
    vcl::TFont font = Font();
    font.Color = color;
    SetFont(font);
}
