#pragma once

// A label that behaves as a hyperlink: it takes its active colour while the
// mouse pointer is over it, and a click hands the address composed from its
// link kind and URL to the system's opener for that kind of address.

#include "vcl/Label.h"

#include <string>
#include <string_view>
#include <utility>

// The link kinds, in their declared order (a stored form gives the ordinal).
enum TUrlType : int { Http, Mail, Ftp, Custom };

class TRUrllabel : public vcl::TLabel {
public:
    explicit TRUrllabel(vcl::TComponent* AOwner);

    // The published properties, in their declared order: a stored form lists
    // them in this order and they are applied in it (SetProperty), so a kind
    // is set before the subject that needs it.
    vcl::TNotifyEvent OnMouseEnter;
    vcl::TNotifyEvent OnMouseLeave;
    bool DetectMouse() const noexcept { return detectMouse_; }
    void SetDetectMouse(bool detectMouse) noexcept { detectMouse_ = detectMouse; }
    TUrlType UrlType() const noexcept { return urlType_; }
    void SetUrlType(TUrlType urlType) noexcept { urlType_ = urlType; }
    const std::string& URL() const noexcept { return url_; }
    void SetURL(std::string url);
    const std::string& CustomUrlType() const noexcept { return customUrlType_; }
    void SetCustomUrlType(std::string prefix) { customUrlType_ = std::move(prefix); }
    vcl::TColor ActiveColor() const noexcept { return activeColor_; }
    void SetActiveColor(vcl::TColor color) noexcept { activeColor_ = color; }
    const std::string& MailSubject() const noexcept { return mailSubject_; }
    // Stored only while the kind is Mail; otherwise refused with a message.
    void SetMailSubject(std::string subject);

    // The declared default of UrlType: a stored form lists the kind only when
    // it is another. DetectMouse and ActiveColor declare none.
    static constexpr TUrlType kDefaultUrlType = Http;

    // The address a click hands over: the parts joined as they are.
    std::string Address() const;

    void MouseEnter() override;
    void MouseLeave() override;
    // Replaces the label's click entirely: OnClick is never called.
    void Click() override;
    vcl::TAccessibleRole AccessibleRole() const noexcept override { return vcl::arLink; }
    void SetProperty(std::string_view name, const vcl::TValue& value) override;

private:
    void SetFontColor(vcl::TColor color);

    bool detectMouse_ = false;
    TUrlType urlType_ = kDefaultUrlType;
    std::string url_;
    std::string customUrlType_;
    vcl::TColor activeColor_ = vcl::clBlack;
    std::string mailSubject_;
};
