// The Qt peers of a form and of its menu bar.

#include "vcl/Backend.h"
#include "vcl/Form.h"
#include "vcl/Menus.h"
#include "vcl/qt/MenuPeer.h"
#include "vcl/qt/QtPeer.h"
#include "vcl/qt/Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace vcl {

namespace qt {

QtMenuPeer::QtMenuPeer(TMainMenu& menu) : menu_(menu), bar_(std::make_unique<QMenuBar>()) {}

void QtMenuPeer::SetItems(const std::vector<std::string>& texts) {
    while (actions_.size() > texts.size()) {
        bar_->removeAction(actions_.back().get());
        actions_.pop_back();
    }
    while (actions_.size() < texts.size()) {
        auto action = std::make_unique<QAction>();
        QObject::connect(action.get(), &QAction::triggered, action.get(),
                         [this, index = actions_.size()] {
                             detail::Guarded([this, index] {
                                 if (index < menu_.Items().size()) {
                                     menu_.Items()[index]->Click();
                                 }
                             });
                         });
        bar_->addAction(action.get());
        actions_.push_back(std::move(action));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        actions_[i]->setText(qt::ToQt(texts[i]));
    }
}

} // namespace qt

namespace backend {

namespace {

// A place in the screens' own pixels in Qt's scaled coordinates: each screen
// keeps its top-left corner and scales what lies right of and below it.
QPoint FromScreenPixels(QPoint place) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect scaled = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        if (QRect(scaled.topLeft(), (QSizeF(scaled.size()) * ratio).toSize()).contains(place)) {
            return scaled.topLeft() + (QPointF(place - scaled.topLeft()) / ratio).toPoint();
        }
    }
    return place;
}

class FormWindow : public qt::ControlWidget<QWidget> {
public:
    FormWindow(TControl& form, QWidget* parent) : ControlWidget(form, parent) {
        setAutoFillBackground(true);
    }

protected:
    // The form has Tab and Shift+Tab before Qt does (FormKeyPress); Qt moves
    // the focus on by itself when the focused control is hidden or disabled,
    // and that too goes through the form's own tab sequence.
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

class FormPeer : public qt::QtPeer<TFormPeer, FormWindow> {
public:
    explicit FormPeer(TForm& form) : QtPeer(form), client_(new QWidget(&Native())) {
        client_->show(); // owned by the window
    }

    QWidget& ClientArea() const override { return *client_; }

    // A form's place is its frame's top-left corner on the screen, in the
    // screen's own pixels, whatever the scale; its size follows its client
    // area.
    void SetBounds(const TBounds& bounds) override {
        SetGeometry(bounds);
        Native().move(FromScreenPixels(QPoint(bounds.Left, bounds.Top)));
    }

    void SetVisible(bool visible) override {
        QWidget& window = Native();
        if (!visible) {
            window.hide();
            return;
        }
        window.show();
        QWindow* handle = window.windowHandle();
        if (!followingScreen_ && handle != nullptr) {
            followingScreen_ = true;
            // Qt 6.4 tells of no change of pixel ratio but by a change of screen.
            QObject::connect(handle, &QWindow::screenChanged, &window, [this] {
                if (auto* form = Native().As<TForm>()) {
                    detail::Guarded([form] { form->ScreenChanged(); });
                }
            });
        }
    }

    void SetCaption(std::string_view caption) override {
        Native().setWindowTitle(qt::ToQt(caption));
    }

    void SetClientSize(int width, int height) override {
        int menuHeight = 0;
        if (menuBar_ != nullptr) {
            menuHeight = menuBar_->heightForWidth(width);
            if (menuHeight <= 0) {
                menuHeight = menuBar_->sizeHint().height();
            }
            menuBar_->setGeometry(0, 0, width, menuHeight);
        }
        client_->setGeometry(0, menuHeight, width, height);
        Native().setFixedSize(width, height + menuHeight);
    }

    void SetMenu(TMenuPeer* menu) override {
        auto* qtMenu = dynamic_cast<qt::QtMenuPeer*>(menu);
        menuBar_ = qtMenu != nullptr ? &qtMenu->Bar() : nullptr;
        if (menuBar_ != nullptr) {
            menuBar_->setParent(&Native());
            menuBar_->show();
        }
    }

    void SetFrame(const TWindowFrame& frame) override {
        Qt::WindowFlags flags = (frame.Dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                                Qt::WindowTitleHint;
        if (frame.CloseBox) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        }
        if (frame.MinimizeBox) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        QWidget& window = Native();
        if (!window.testAttribute(Qt::WA_WState_Created)) {
            // No native window yet: the flags are read when it is made, and
            // Qt's setWindowFlags would re-parent the widget to apply them
            // (a form's frame is set three times while it loads).
            window.overrideWindowFlags(flags);
            return;
        }
        const bool shown = window.isVisible();
        window.setWindowFlags(flags);
        if (shown) {
            window.show();
        }
    }

    void Activate() override { Native().activateWindow(); }

    TWinControl* FocusedControl() const override {
        return dynamic_cast<TWinControl*>(qt::ControlOf(Native().focusWidget()));
    }

    double PixelRatio() const override { return Native().devicePixelRatioF(); }

    void BeginModal(const TForm* owner) override {
        // The window that was active gets the keyboard back when the form
        // closes (a desktop without a window manager would leave it nowhere).
        previous_ = QApplication::activeWindow();
        Native().setWindowModality(Qt::ApplicationModal);
        QWidget* over = previous_ != nullptr ? previous_.data()
                        : owner != nullptr   ? qt::WidgetOf(*owner)
                                             : nullptr;
        if (over != nullptr && over != &Native() && over->isVisible()) {
            SetOwner(*over);
        }
    }

    void EndModal() override {
        Native().setWindowModality(Qt::NonModal);
        if (QWindow* handle = Native().windowHandle()) {
            handle->setTransientParent(nullptr);
        }
        if (previous_ != nullptr && previous_->isVisible()) {
            previous_->activateWindow();
        }
        previous_ = nullptr;
    }

private:
    // A modal form is transient for the window it was opened over (or the
    // main form's): the window manager then keeps the two together and
    // offers no minimising of the dialog alone, as Windows does with an
    // owned window. Set before the window maps, when the manager reads it;
    // `owner` is shown.
    void SetOwner(QWidget& owner) {
        Native().winId(); // the window's handle, before it shows
        owner.winId();
        Native().windowHandle()->setTransientParent(owner.windowHandle());
    }

    QWidget* client_; // a child of the window
    QPointer<QMenuBar> menuBar_;
    QPointer<QWidget> previous_;
    bool followingScreen_ = false;
};

} // namespace

std::unique_ptr<TFormPeer> CreatePeer(TForm& form) {
    return std::make_unique<FormPeer>(form);
}

std::unique_ptr<TMenuPeer> CreatePeer(TMainMenu& menu) {
    return std::make_unique<qt::QtMenuPeer>(menu);
}

} // namespace backend

} // namespace vcl
