#include "vcl/Form.h"

#include "rtl/Exception.h"
#include "vcl/Application.h"
#include "vcl/Backend.h"
#include "vcl/Button.h"
#include "vcl/Menus.h"
#include "vcl/Properties.h"
#include "vcl/Resources.h"

namespace vcl {

namespace {

int MulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

// The sizes deferred while the form was hidden (TControl::SetBoundsDeferred);
// a hidden control's wait until it shows.
void ApplyDeferredBoundsWithin(const TWinControl& parent) {
    for (TControl* control : parent.Controls()) {
        if (control->Visible()) {
            control->ApplyDeferredBounds();
        }
        if (const auto* windowed = dynamic_cast<const TWinControl*>(control)) {
            ApplyDeferredBoundsWithin(*windowed);
        }
    }
}

} // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, backend::CreatePeer(*this)) {
    Peer().SetFocusable(false);
    SetTabStop(false);
    UpdateWindowFlags();
    SetColor(clBtnFace);
    SetVisible(false); // a form is created hidden
}

TForm::~TForm() {
    destroying_ = true;
    FormPeer().SetVisible(false);
    DestroyComponents();
}

void TForm::Load() {
    Load(FindFormLayout(Application != nullptr ? Application->Resources() : TProgramResources{},
                        ClassName()));
}

void TForm::Load(const TFormLayout& layout) {
    // A stored handler becomes an event bound to this form.
    const auto resolve = [this](const TValue& value) -> TValue {
        if (const auto* method = std::get_if<TMethod>(&value)) {
            return TNotifyEvent(
                [this, call = method->Call](TObject* sender) { call(*this, sender); });
        }
        return value;
    };
    SetLoading(true);
    for (const TPropertyValue& property : layout.Form) {
        SetProperty(property.Name, resolve(property.Value));
    }
    for (const TComponentDef& def : layout.Components) {
        TComponent* component = InsertComponent(def.Create(this));
        component->SetLoading(true);
        component->SetName(def.Name);
        TComponent* parent = def.Parent.empty() ? this : FindComponent(def.Parent);
        if (parent == nullptr) {
            throw rtl::Exception("Parent " + def.Parent + " of " + def.Name + " not found");
        }
        // Placed before it has a parent: its window is then made at its place
        // and size, not made empty and resized (each resize has Windows work
        // out the frame anew, which makes and measures the system's fonts).
        if (auto* control = dynamic_cast<TControl*>(component); control != nullptr && def.Bounds) {
            control->SetBounds(*def.Bounds);
        }
        component->SetParentComponent(parent);
        for (const TPropertyValue& property : def.Properties) {
            component->SetProperty(property.Name, resolve(property.Value));
        }
        def.Bind(*this, *component);
    }
    for (int i = 0; i < ComponentCount(); ++i) {
        Components(i)->SetLoading(false);
    }
    SetLoading(false);
    Loaded();
}

void TForm::Loaded() {
    if (!menuName_.empty()) {
        SetMenu(dynamic_cast<TMainMenu*>(FindComponent(menuName_)));
    }
    const int textHeight = Peer().TextHeight(Font());
    if (textHeight != kDesignTextHeight) {
        ScaleBy(textHeight, kDesignTextHeight);
    }
    for (int i = 0; i < ComponentCount(); ++i) {
        Components(i)->Loaded();
    }
    UpdateWindowSize();
    fontPixelRatio_ = FormPeer().PixelRatio(); // the controls' fonts were made for it
}

void TForm::ScaleBy(int actual, int designed) {
    const auto scale = [&](int value) {
        return MulDiv(value, actual, designed);
    };
    clientWidth_ = scale(clientWidth_);
    clientHeight_ = scale(clientHeight_);
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* control = dynamic_cast<TControl*>(Components(i));
        if (control == nullptr) {
            continue;
        }
        const TBounds& b = control->Bounds();
        control->SetBounds({scale(b.Left), scale(b.Top), scale(b.Width), scale(b.Height)});
        if (!control->ParentFont()) {
            TFont font = control->Font();
            font.Height = scale(font.Height);
            control->SetFont(font);
        }
    }
}

void TForm::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    UpdateWindowSize();
}

void TForm::SetMenu(TMainMenu* menu) {
    menu_ = menu;
    if (menu != nullptr) {
        FormPeer().SetMenu(&menu->Peer());
    }
    UpdateWindowSize();
}

void TForm::UpdateWindowSize() {
    // Sized once loaded (Loaded): each resize of a window has Windows work
    // out its frame and menu bar anew, with the system's fonts.
    if (Loading()) {
        return;
    }
    FormPeer().SetClientSize(clientWidth_, clientHeight_);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    UpdateWindowFlags();
}

void TForm::SetBorderIcons(int icons) {
    borderIcons_ = icons;
    UpdateWindowFlags();
}

void TForm::UpdateWindowFlags() {
    // The system menu carries the close box; a dialog has no minimize box.
    const bool systemMenu = (borderIcons_ & biSystemMenu) != 0;
    FormPeer().SetFrame({
        .Dialog = borderStyle_ == bsDialog,
        .CloseBox = systemMenu,
        .MinimizeBox = systemMenu && borderStyle_ != bsDialog && (borderIcons_ & biMinimize) != 0,
    });
}

void TForm::SetVisible(bool visible) {
    TWinControl::SetVisible(visible);
    if (!visible) {
        FormPeer().SetVisible(false);
        return;
    }
    ApplyDeferredBoundsWithin(*this);
    if (ActiveControl() == nullptr) {
        SelectFirst();
    }
    FormPeer().SetVisible(true);
    FollowScreen();
    FormPeer().Activate();
}

void TForm::FollowScreen() {
    if (followingScreen_) {
        return;
    }
    followingScreen_ = true;
    if (fontPixelRatio_ == 0) {
        fontPixelRatio_ = FormPeer().PixelRatio(); // a form built without a layout
    }
    ApplyFontsForPixelRatio();
}

void TForm::ScreenChanged() {
    if (followingScreen_ && !destroying_) {
        ApplyFontsForPixelRatio();
    }
}

void TForm::ApplyFontsForPixelRatio() {
    const double ratio = FormPeer().PixelRatio();
    if (ratio == fontPixelRatio_) {
        return;
    }
    fontPixelRatio_ = ratio;
    // Setting a control's own font again chooses its face anew; the others
    // take their parent's.
    if (!ParentFont()) {
        SetFont(Font());
    }
    for (int i = 0; i < ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<TControl*>(Components(i));
            control != nullptr && !control->ParentFont()) {
            control->SetFont(control->Font());
        }
    }
}

void TForm::SetBounds(const TBounds& bounds) {
    // A form's place is its frame's top-left corner on the screen; its size
    // follows its client area.
    TControl::SetBounds(bounds);
    UpdateWindowSize();
}

void TForm::ComponentRemoving(TComponent* component) {
    if (component == menu_) {
        menu_ = nullptr;
    }
}

void TForm::Close() {
    if (modalLoop_ != nullptr) {
        SetModalResult(mrCancel);
    } else if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
    } else {
        Hide();
    }
}

int TForm::ShowModal() {
    if (Visible() || modalLoop_ != nullptr) {
        throw rtl::Exception("Cannot make a visible window modal");
    }
    modalResult_ = mrNone;
    // A dialog opened while none of the program's windows is active still
    // belongs to the main window.
    const TForm* mainForm = Application != nullptr ? Application->MainForm() : nullptr;
    TForm* const outer = Application != nullptr ? Application->ModalForm() : nullptr;
    if (Application != nullptr) {
        Application->SetModalForm(this);
    }
    FormPeer().BeginModal(mainForm != this && mainForm != nullptr && mainForm->Visible() ? mainForm
                                                                                         : nullptr);
    Show();
    const std::unique_ptr<backend::TEventLoop> loop = backend::CreateEventLoop();
    modalLoop_ = loop.get();
    while (modalResult_ == mrNone && (Application == nullptr || !Application->Terminated())) {
        loop->Exec();
    }
    modalLoop_ = nullptr;
    if (modalResult_ == mrNone) {
        modalResult_ = mrCancel;
    }
    Hide();
    FormPeer().EndModal();
    if (Application != nullptr) {
        Application->SetModalForm(outer);
    }
    return modalResult_;
}

void TForm::SetModalResult(int result) {
    modalResult_ = result;
    if (modalLoop_ != nullptr && result != mrNone) {
        modalLoop_->Quit();
    }
}

void TForm::SetProperty(std::string_view name, const TValue& value) {
    static constexpr TProperty<TForm> kProperties[] = {
        {"ClientWidth",
         [](TForm& form, const TValue& stored, std::string_view property) {
             form.SetClientSize(ValueAs<int>(stored, property), form.clientHeight_);
         }},
        {"ClientHeight",
         [](TForm& form, const TValue& stored, std::string_view property) {
             form.SetClientSize(form.clientWidth_, ValueAs<int>(stored, property));
         }},
        // The menu is found by name once every component exists (Loaded).
        {"Menu",
         [](TForm& form, const TValue& stored, std::string_view property) {
             form.menuName_ = ValueAs<std::string>(stored, property);
         }},
        {"BorderStyle", WriteEnum<&TForm::SetBorderStyle>},
        {"BorderIcons", Write<&TForm::SetBorderIcons>},
    };
    if (!WriteProperty(kProperties, *this, name, value)) {
        TWinControl::SetProperty(name, value);
    }
}

} // namespace vcl
