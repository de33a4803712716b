#pragma once

// A control's native peer: what the platform shows for it. The backend the
// build selects makes one for each control (Backend.h); the control tells it
// every change of its state, and it reports the user's input back through the
// control's own entry points (Click, MouseEnter, Change, ...), each call
// through the event trap. Every rule of the toolkit stays with the controls:
// a peer only shows, measures and reports. What a peer may read back of its
// control is listed once, in Backend.h.

#include "vcl/Graphics.h"
#include "vcl/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TForm;
class TWinControl;

class TControlPeer {
public:
    TControlPeer() = default;
    TControlPeer(const TControlPeer&) = delete;
    TControlPeer& operator=(const TControlPeer&) = delete;
    virtual ~TControlPeer() = default;

    // Puts the peer on the client area of the parent's peer (nullptr: none).
    // The control then tells it its place, visibility, font and colour.
    virtual void SetParent(TControlPeer* parent) = 0;
    // Stacks it beneath a sibling: graphic controls lie beneath the windowed.
    virtual void StackUnder(TControlPeer& sibling) = 0;
    virtual void SetBounds(const TBounds& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // What the peer shows of the caption: a button's text, a window's title,
    // a painted text repainted (and announced to assistive technology).
    virtual void SetCaption(std::string_view caption) = 0;
    // The font, and its colour as the text colour.
    virtual void SetFont(const TFont& font) = 0;
    virtual void SetColor(TColor color) = 0;
    virtual void SetCursor(TCursor cursor) = 0;
    // The control's name, for tests and accessibility.
    virtual void SetName(std::string_view name) = 0;
    // The name assistive technology reads when the caption is not it.
    virtual void SetAccessibleName(std::string_view name) = 0;
    // Whether the peer can take the keyboard focus at all.
    virtual void SetFocusable(bool focusable) = 0;
    // As the keyboard gives it (an edit selects its text), or a mouse click.
    virtual void SetFocus(bool byKeyboard) = 0;
    virtual bool Focused() const = 0;
    virtual void Invalidate() = 0;
    // The size of one line of text in the font the peer shows.
    virtual TSize TextExtent(std::string_view text) const = 0;
    // The height of a line in `font` as the peer's screen draws it.
    virtual int TextHeight(const TFont& font) const = 0;
};

class TEditPeer : public TControlPeer {
public:
    virtual std::string Text() const = 0;
    // Replaces the text; where the caret and the view go then is the
    // platform's, and TEdit puts them at the start (ShowFromStart).
    virtual void SetText(std::string_view text) = 0;
    // The caret before the first character, nothing selected, and the line
    // scrolled so that the text shows from its first character.
    virtual void ShowFromStart() = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    // Puts `text` in place of the selection, or at the caret, as typing does
    // (the user can undo it).
    virtual void ReplaceSelection(std::string_view text) = 0;
};

class TButtonPeer : public TControlPeer {
public:
    // Only the look: the form presses its default button on Enter.
    virtual void SetDefault(bool isDefault) = 0;
};

class TBitBtnPeer : public TButtonPeer {
public:
    virtual void SetGlyph(const TXpmImage& glyph) = 0;
    virtual TSize GlyphSize() const = 0;
};

class TRadioButtonPeer : public TControlPeer {
public:
    virtual void SetChecked(bool checked) = 0;
};

class TMenuPeer {
public:
    TMenuPeer() = default;
    TMenuPeer(const TMenuPeer&) = delete;
    TMenuPeer& operator=(const TMenuPeer&) = delete;
    virtual ~TMenuPeer() = default;

    // The items' texts in order, "&" before each access key; choosing item
    // i calls the menu's i-th item's Click.
    virtual void SetItems(const std::vector<std::string>& texts) = 0;
};

// What a form's frame shows.
struct TWindowFrame {
    bool Dialog = false;
    bool CloseBox = true;
    bool MinimizeBox = true;
};

class TFormPeer : public TControlPeer {
public:
    // The window holds its client area below its menu bar, if any.
    virtual void SetClientSize(int width, int height) = 0;
    virtual void SetMenu(TMenuPeer* menu) = 0;
    virtual void SetFrame(const TWindowFrame& frame) = 0;
    // Makes the shown window the active one.
    virtual void Activate() = 0;
    // The control that has the focus within the window, if any.
    virtual TWinControl* FocusedControl() const = 0;
    // Device pixels per pixel of the screen the window is on. The peer tells
    // the form of a change (TForm::ScreenChanged).
    virtual double PixelRatio() const = 0;
    // Modal: every other window is disabled until EndModal, which gives the
    // activation back to the window that had it. Meanwhile the window belongs
    // to the one that was active, or to `owner`'s when none of the program's
    // was (nullptr: to none): the system keeps the two together.
    virtual void BeginModal(const TForm* owner) = 0;
    virtual void EndModal() = 0;
};

} // namespace vcl
