#include "vcl/Form.h"

#include "rtl/Exception.h"
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/Menus.h"
#include "vcl/Resources.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/QtGraphics.h"
#include "vcl/qt/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

namespace vcl {

namespace {

class FormWindow : public detail::ControlWidget<QWidget> {
public:
    using ControlWidget::ControlWidget;

protected:
    // Tab and Shift+Tab go through the form's own tab sequence.
    bool focusNextPrevChild(bool next) override {
        if (auto* form = As<TForm>()) {
            detail::Guarded([form, next] { form->SelectNext(form->ActiveControl(), next); });
        }
        return true;
    }

    // Closing the window in any way the desktop offers asks the form to close.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (auto* form = As<TForm>()) {
            detail::Guarded([form] { form->Close(); });
        }
    }
};

int MulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

} // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, std::make_unique<FormWindow>(*this)) {
    QWidget* window = Widget();
    window->setFocusPolicy(Qt::NoFocus);
    window->setAutoFillBackground(true);
    client_ = new QWidget(window); // owned by the window
    client_->show();
    SetTabStop(false);
    UpdateWindowFlags();
    SetColor(clBtnFace);
    SetVisible(false); // a form is created hidden
}

TForm::~TForm() {
    if (QWindow* handle = Widget()->windowHandle()) {
        QObject::disconnect(handle, &QWindow::screenChanged, Widget(), nullptr);
    }
    Widget()->hide();
    DestroyComponents();
}

void TForm::Load() {
    Load(FindFormLayout(ClassName()));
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
        component->SetParentComponent(parent);
        if (auto* control = dynamic_cast<TControl*>(component); control != nullptr && def.Bounds) {
            control->SetBounds(*def.Bounds);
        }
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
    const int textHeight = QFontMetrics(detail::ToQt(Font(), *Widget())).height();
    if (textHeight != kDesignTextHeight) {
        ScaleBy(textHeight, kDesignTextHeight);
    }
    for (int i = 0; i < ComponentCount(); ++i) {
        Components(i)->Loaded();
    }
    UpdateWindowSize();
    fontPixelRatio_ = Widget()->devicePixelRatioF(); // the controls' fonts were made for it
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
        menu->AttachTo(Widget());
    }
    UpdateWindowSize();
}

void TForm::UpdateWindowSize() {
    int menuHeight = 0;
    if (menu_ != nullptr && menu_->Bar() != nullptr) {
        menuHeight = menu_->Bar()->heightForWidth(clientWidth_);
        if (menuHeight <= 0) {
            menuHeight = menu_->Bar()->sizeHint().height();
        }
        menu_->Bar()->setGeometry(0, 0, clientWidth_, menuHeight);
    }
    client_->setGeometry(0, menuHeight, clientWidth_, clientHeight_);
    Widget()->setFixedSize(clientWidth_, clientHeight_ + menuHeight);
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
    Qt::WindowFlags flags = (borderStyle_ == bsDialog ? Qt::Dialog : Qt::Window) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if ((borderIcons_ & biSystemMenu) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderStyle_ != bsDialog && (borderIcons_ & biMinimize) != 0) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
    }
    const bool shown = Widget()->isVisible();
    Widget()->setWindowFlags(flags);
    if (shown) {
        Widget()->show();
    }
}

void TForm::SetVisible(bool visible) {
    TWinControl::SetVisible(visible);
    QWidget* window = Widget();
    if (!visible) {
        window->hide();
        return;
    }
    if (ActiveControl() == nullptr) {
        SelectFirst();
    }
    window->show();
    FollowScreen();
    window->activateWindow();
}

void TForm::FollowScreen() {
    QWindow* handle = Widget()->windowHandle();
    if (followingScreen_ || handle == nullptr) {
        return;
    }
    followingScreen_ = true;
    if (fontPixelRatio_ == 0) {
        fontPixelRatio_ = Widget()->devicePixelRatioF(); // a form built without a layout
    }
    // Qt 6.4 tells of no change of pixel ratio but by a change of screen.
    QObject::connect(handle, &QWindow::screenChanged, Widget(),
                     [this] { detail::Guarded([this] { ApplyFontsForPixelRatio(); }); });
    ApplyFontsForPixelRatio();
}

void TForm::ApplyFontsForPixelRatio() {
    const double ratio = Widget()->devicePixelRatioF();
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
    Widget()->move(bounds.Left, bounds.Top);
    UpdateWindowSize();
}

void TForm::CaptionChanged() {
    Widget()->setWindowTitle(detail::ToQt(Caption()));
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
    QWidget* window = Widget();
    // The window that was active gets the keyboard back when the form closes
    // (a desktop without a window manager would leave it nowhere).
    const QPointer<QWidget> previous = QApplication::activeWindow();
    modalResult_ = mrNone;
    window->setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    while (modalResult_ == mrNone && (Application == nullptr || !Application->Terminated())) {
        loop.exec();
    }
    modalLoop_ = nullptr;
    if (modalResult_ == mrNone) {
        modalResult_ = mrCancel;
    }
    Hide();
    window->setWindowModality(Qt::NonModal);
    if (previous != nullptr && previous->isVisible()) {
        previous->activateWindow();
    }
    return modalResult_;
}

void TForm::SetModalResult(int result) {
    modalResult_ = result;
    if (modalLoop_ != nullptr && result != mrNone) {
        modalLoop_->quit();
    }
}

void TForm::SetProperty(std::string_view name, const TValue& value) {
    if (name == "ClientWidth") {
        SetClientSize(ValueAs<int>(value, name), clientHeight_);
    } else if (name == "ClientHeight") {
        SetClientSize(clientWidth_, ValueAs<int>(value, name));
    } else if (name == "Menu") {
        menuName_ = ValueAs<std::string>(value, name);
    } else if (name == "BorderStyle") {
        SetBorderStyle(static_cast<TFormBorderStyle>(ValueAs<int>(value, name)));
    } else if (name == "BorderIcons") {
        SetBorderIcons(ValueAs<int>(value, name));
    } else {
        TWinControl::SetProperty(name, value);
    }
}

} // namespace vcl
