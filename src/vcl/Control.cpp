#include "vcl/Control.h"

#include "vcl/WinControl.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/QtGraphics.h"
#include "vcl/qt/QtText.h"

#include <QPalette>
#include <QWidget>

#include <utility>

namespace vcl {

TControl::TControl(TComponent* AOwner, std::unique_ptr<QWidget> widget)
    : TComponent(AOwner), widget_(std::move(widget)) {}

TControl::~TControl() {
    if (auto* link = dynamic_cast<detail::ControlLink*>(widget_.get())) {
        link->Unlink();
    }
    if (parent_ != nullptr) {
        parent_->RemoveControl(this);
    }
}

void TControl::NameChanged() {
    widget_->setObjectName(detail::ToQt(Name()));
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) {
        return;
    }
    if (parent_ != nullptr) {
        parent_->RemoveControl(this);
    }
    parent_ = parent;
    widget_->setParent(parent != nullptr ? parent->ClientWidget() : nullptr);
    if (parent != nullptr) {
        parent->InsertControl(this);
        // A graphic control is drawn on its parent's surface, beneath every
        // windowed control of that parent.
        if (!IsWindowed()) {
            for (TControl* sibling : parent->Controls()) {
                if (sibling->IsWindowed()) {
                    widget_->stackUnder(sibling->Widget());
                    break;
                }
            }
        }
    }
    widget_->setGeometry(bounds_.Left, bounds_.Top, bounds_.Width, bounds_.Height);
    widget_->setVisible(visible_ && parent != nullptr);
    ApplyFont();
    ApplyColor();
}

TForm* TControl::Form() const noexcept {
    auto* control = const_cast<TControl*>(this);
    while (control != nullptr && control->AsForm() == nullptr) {
        control = control->Parent();
    }
    return control != nullptr ? control->AsForm() : nullptr;
}

void TControl::SetBounds(const TBounds& bounds) {
    bounds_ = bounds;
    widget_->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    if (parent_ != nullptr) {
        widget_->setVisible(visible);
    }
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void TControl::SetCaption(std::string caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = std::move(caption);
    CaptionChanged();
}

TFont TControl::Font() const {
    if (font_) {
        return *font_;
    }
    return parent_ != nullptr ? parent_->Font() : TFont{};
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    ApplyFont();
    FontChanged();
}

void TControl::ApplyFont() {
    if (!font_) {
        return;
    }
    widget_->setFont(detail::ToQt(*font_, *widget_));
    QPalette palette = widget_->palette();
    const QColor text = detail::ToQt(font_->Color);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
    }
    widget_->setPalette(palette);
}

void TControl::SetColor(TColor color) {
    color_ = color;
    ApplyColor();
}

void TControl::ApplyColor() {
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, detail::ToQt(color_));
    widget_->setPalette(palette);
}

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    if (cursor == TCursor::crHandPoint) {
        widget_->setCursor(Qt::PointingHandCursor);
    } else {
        widget_->unsetCursor();
    }
}

void TControl::MouseEnter() {
    if (parent_ != nullptr) {
        parent_->ControlMouseEnter(this);
    }
}

void TControl::MouseLeave() {
    if (parent_ != nullptr) {
        parent_->ControlMouseLeave(this);
    }
}

void TControl::Click() {
    if (OnClick) {
        OnClick(this);
    }
}

void TControl::SetProperty(std::string_view name, const TValue& value) {
    static constexpr std::pair<std::string_view, int TBounds::*> kEdges[] = {
        {"Left", &TBounds::Left},
        {"Top", &TBounds::Top},
        {"Width", &TBounds::Width},
        {"Height", &TBounds::Height}};
    for (const auto& [edge, field] : kEdges) {
        if (name == edge) {
            TBounds bounds = bounds_;
            bounds.*field = ValueAs<int>(value, name);
            SetBounds(bounds);
            return;
        }
    }
    if (name == "Caption") {
        SetCaption(ValueAs<std::string>(value, name));
    } else if (name == "Visible") {
        SetVisible(ValueAs<bool>(value, name));
    } else if (name == "Enabled") {
        SetEnabled(ValueAs<bool>(value, name));
    } else if (name == "Font") {
        SetFont(ValueAs<TFont>(value, name));
    } else if (name == "Color") {
        SetColor(ValueAs<TColor>(value, name));
    } else if (name == "Cursor") {
        SetCursor(ValueAs<TCursor>(value, name));
    } else if (name == "OnClick") {
        OnClick = ValueAs<TNotifyEvent>(value, name);
    } else {
        TComponent::SetProperty(name, value);
    }
}

void TControl::SetParentComponent(TComponent* parent) {
    SetParent(dynamic_cast<TWinControl*>(parent));
}

} // namespace vcl
