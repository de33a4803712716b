#pragma once

// A top-level window of the program, built from its class's stored layout.
// It owns its components, lays out a client area below its menu bar, and
// handles the keyboard as a dialog does: Tab and Shift+Tab through the tab
// sequence, arrow keys among the controls of one parent, Enter pressing the
// default button, Escape pressing the cancel button (if any).

#include "vcl/Layout.h"
#include "vcl/WinControl.h"

#include <string>
#include <vector>

namespace vcl {

namespace backend {
class TEventLoop;
}

class TButton;
class TMainMenu;

inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

enum TFormBorderStyle : int { bsSingle, bsDialog };
enum TBorderIcon : int { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Builds the form from the stored layout of its class (raises
    // EResNotFound when there is none). No change event runs meanwhile.
    void Load();
    void Load(const TFormLayout& layout);

    int ClientWidth() const noexcept { return clientWidth_; }
    int ClientHeight() const noexcept { return clientHeight_; }
    void SetClientSize(int width, int height);
    TMainMenu* Menu() const noexcept { return menu_; }
    void SetMenu(TMainMenu* menu);
    void SetBorderStyle(TFormBorderStyle style);
    void SetBorderIcons(int icons);

    void SetVisible(bool visible) override;
    void SetBounds(const TBounds& bounds) override;

    // The peer's report that the window went to another screen: a design
    // face may give way to another on a screen of another pixel ratio, so
    // the fonts follow the window from screen to screen.
    void ScreenChanged();

    // Asks the form to close: a modal form ends its modal showing with
    // mrCancel, the main form ends the program, any other form hides.
    void Close();
    // Shows the form with every other window disabled and returns the modal
    // result once it is set (mrCancel when the program ends meanwhile).
    int ShowModal();
    int ModalResult() const noexcept { return modalResult_; }
    void SetModalResult(int result);

    // Keyboard handling.
    TWinControl* ActiveControl() const;
    // Every windowed control, each followed by its own children, in tab order.
    std::vector<TWinControl*> TabSequence() const;
    // Focuses the next (or previous) tab stop that can take the focus.
    void SelectNext(TWinControl* current, bool forward);
    void SelectFirst();
    // Focuses the next (or previous) control of current's parent that can take
    // the focus, tab stop or not; a radio button so reached is checked.
    void SelectNextInParent(TWinControl* current, bool forward);
    TButton* DefaultButton() const;
    TButton* CancelButton() const;

    // The text height of "0" in the font the layout was designed for; a form
    // whose font measures otherwise scales itself by the ratio.
    static constexpr int kDesignTextHeight = 13;

    void SetProperty(std::string_view name, const TValue& value) override;
    void Loaded() override;
    bool Focusable() const noexcept override { return false; }
    TForm* AsForm() noexcept override { return this; }
    TAccessibleRole AccessibleRole() const noexcept override {
        return borderStyle_ == bsDialog ? arDialog : arWindow;
    }

protected:
    void ComponentRemoving(TComponent* component) override;

private:
    TFormPeer& FormPeer() const noexcept { return static_cast<TFormPeer&>(Peer()); }
    void ScaleBy(int actual, int designed);
    void UpdateWindowSize();
    void UpdateWindowFlags();
    void FollowScreen();
    void ApplyFontsForPixelRatio();

    int clientWidth_ = 0;
    int clientHeight_ = 0;
    TMainMenu* menu_ = nullptr;
    std::string menuName_;
    TFormBorderStyle borderStyle_ = bsSingle;
    int borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    int modalResult_ = mrNone;
    backend::TEventLoop* modalLoop_ = nullptr;
    bool followingScreen_ = false;
    bool destroying_ = false;
    double fontPixelRatio_ = 0; // what the fonts were chosen for; 0: the first screen's
};

} // namespace vcl
