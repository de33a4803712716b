// The Win32 peers of the controls on a form: native controls where they give
// the look and the behaviour, the toolkit's own painting for the glyph button
// and the bevel.

#include "vcl/Backend.h"
#include "vcl/Bevel.h"
#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/GroupBox.h"
#include "vcl/Label.h"
#include "vcl/RadioButton.h"
#include "vcl/StaticText.h"
#include "vcl/win32/ClipboardText.h"
#include "vcl/win32/ControlWindow.h"
#include "vcl/win32/RoleAccessible.h"
#include "vcl/win32/Win32Text.h"

#include <oleacc.h>
#include <windowsx.h>

namespace vcl::backend {

namespace {

using win32::ColorRef;
using win32::Win32Peer;

// --- Edit -------------------------------------------------------------------

class EditPeer : public Win32Peer<TEditPeer> {
public:
    using Win32Peer::Win32Peer;

    std::string Text() const override {
        if (Handle() == nullptr) {
            return text_;
        }
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
        text.resize(static_cast<size_t>(
            GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
        return win32::Utf8(text);
    }
    void SetText(std::string_view text) override {
        const bool changed = text != text_;
        text_ = text;
        ShowText(text);
        // A window tells the control of the change (EN_CHANGE); one not made
        // yet is made with the text, and the peer tells it.
        if (auto* edit = static_cast<TEdit*>(Control());
            edit != nullptr && Handle() == nullptr && changed) {
            edit->TextChanged();
        }
    }
    // The edit shows a text set from its start already; a text set before the
    // window exists is given to it as it is made, which shows it so too.
    void ShowFromStart() override {
        if (Handle() != nullptr) {
            SendMessageW(Handle(), EM_SETSEL, 0, 0);
            SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
        }
    }
    void SetReadOnly(bool readOnly) override {
        readOnly_ = readOnly;
        if (Handle() != nullptr) {
            SendMessageW(Handle(), EM_SETREADONLY, readOnly, 0);
        }
    }

    void ReplaceSelection(std::string_view text) override {
        if (RealHandle() != nullptr) {
            SendMessageW(Handle(), EM_REPLACESEL, TRUE,
                         reinterpret_cast<LPARAM>(win32::Wide(text).c_str()));
        }
    }

    void OnCommand(WORD code) override {
        if (auto* edit = static_cast<TEdit*>(Control()); edit != nullptr && code == EN_CHANGE) {
            edit->TextChanged();
        }
    }

protected:
    Kind WindowKind() const override {
        return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | (readOnly_ ? ES_READONLY : 0u),
                WS_EX_CLIENTEDGE};
    }
    void Created() override {
        // No limit on the length: a field takes whatever is typed or pasted.
        SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
    }
    void SelectAll() override { SendMessageW(Handle(), EM_SETSEL, 0, -1); }

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_KEYDOWN:
            // Ctrl+A selects the whole text, as the edits of Windows' own
            // programs do; the classic control has no such key.
            if (wParam == 'A' && Held(VK_CONTROL) && !Held(VK_SHIFT) && !Held(VK_MENU)) {
                SelectAll();
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == kCtrlA) {
                return 0; // the character Ctrl+A translates to
            }
            break;
        case WM_PASTE:
            // Every paste (Ctrl+V, Shift+Insert, the context menu) comes
            // here; the control keeps what it takes of the text.
            if (auto* edit = static_cast<TEdit*>(Control())) {
                edit->PasteText(ClipboardText());
                return 0;
            }
            break;
        default:
            break;
        }
        return Win32Peer::OnMessage(message, wParam, lParam);
    }

private:
    static constexpr WPARAM kCtrlA = 0x01;
    static bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }
    std::string ClipboardText() const {
        if (OpenClipboard(Handle()) == 0) {
            return {};
        }
        std::string text = win32::OpenClipboardText();
        CloseClipboard();
        return text;
    }

    std::string text_; // until the window exists
    bool readOnly_ = false;
};

// --- Buttons ----------------------------------------------------------------

template <class Interface> class PushButtonPeer : public Win32Peer<Interface> {
public:
    using Win32Peer<Interface>::Win32Peer;

    void SetCaption(std::string_view caption) override { this->ShowText(caption); }
    void SetDefault(bool isDefault) override {
        default_ = isDefault;
        ApplyDefault();
    }
    void OnCommand(WORD code) override {
        if (TControl* control = this->Control(); control != nullptr && code == BN_CLICKED) {
            control->Click();
        }
    }

protected:
    using Kind = typename Win32Peer<Interface>::Kind;
    Kind WindowKind() const override {
        return {L"BUTTON", static_cast<DWORD>(default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)};
    }
    virtual void ApplyDefault() {
        if (this->Handle() != nullptr) {
            SendMessageW(this->Handle(), BM_SETSTYLE, default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                         TRUE);
        }
    }
    bool IsDefault() const noexcept { return default_; }

private:
    bool default_ = false;
};

// Draws the glyph button: the classic push-button bevel, the picture with its
// transparent colour left out, greyed while disabled, where
// TBitBtn::GlyphLayout places it, and the caption as TBitBtn::CaptionStrokes
// gives it.
class BitBtnPeer : public PushButtonPeer<TBitBtnPeer> {
public:
    using PushButtonPeer::PushButtonPeer;

    void SetGlyph(const TXpmImage& glyph) override {
        picture_ = win32::ReadXpm(glyph.Data);
        Repaint();
    }
    TSize GlyphSize() const override {
        return picture_.Width > 0 ? TSize{picture_.Width, picture_.Height} : TSize{16, 16};
    }

    bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
        const auto* button = static_cast<const TBitBtn*>(Control());
        if (button == nullptr) {
            return false;
        }
        Paint(*button, item);
        return true;
    }

protected:
    Kind WindowKind() const override { return {L"BUTTON", BS_PUSHBUTTON | BS_OWNERDRAW}; }
    void ApplyDefault() override { Repaint(); }

private:
    void Paint(const TBitBtn& button, const DRAWITEMSTRUCT& item) const {
        HDC dc = item.hDC;
        RECT bevel = item.rcItem;
        const bool pressed = (item.itemState & ODS_SELECTED) != 0;
        const bool enabled = (item.itemState & ODS_DISABLED) == 0;
        FillRect(dc, &bevel, GetSysColorBrush(COLOR_BTNFACE));
        if (IsDefault()) {
            FrameRect(dc, &bevel, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            InflateRect(&bevel, -1, -1);
        }
        if (pressed && IsDefault()) {
            FrameRect(dc, &bevel, GetSysColorBrush(COLOR_BTNSHADOW));
        } else {
            DrawFrameControl(dc, &bevel, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
        }
        const double ratio = Ratio();
        const TBounds glyph = button.GlyphLayout().Glyph;
        const int shift = pressed ? 1 : 0;
        DrawGlyph(dc, win32::ToDevice(glyph.Left, ratio) + shift,
                  win32::ToDevice(glyph.Top, ratio) + shift, enabled, ratio);
        const std::wstring text = win32::Wide(button.Caption());
        HGDIOBJ previous = SelectObject(dc, ShownFont());
        SetBkMode(dc, TRANSPARENT);
        const UINT format = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP;
        for (const auto& stroke : button.CaptionStrokes(enabled, pressed)) {
            RECT place{win32::ToDevice(stroke.Place.Left, ratio) + stroke.Nudge,
                       win32::ToDevice(stroke.Place.Top, ratio) + stroke.Nudge, 0, 0};
            place.right = place.left + win32::ToDevice(stroke.Place.Width, ratio);
            place.bottom = place.top + win32::ToDevice(stroke.Place.Height, ratio);
            SetTextColor(dc, ColorRef(stroke.Color));
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place, format);
        }
        SelectObject(dc, previous);
        if ((item.itemState & ODS_FOCUS) != 0) {
            RECT focus = item.rcItem;
            const int inset = win32::ToDevice(TBitBtn::kFocusInset, ratio);
            InflateRect(&focus, -inset, -inset);
            DrawFocusRect(dc, &focus);
        }
    }

    // Each picture pixel as a square of device pixels. Greyed, the dark
    // pixels are embossed: a highlight one pixel down and right under the
    // shadow, the light ones left out.
    void DrawGlyph(HDC dc, int left, int top, bool enabled, double ratio) const {
        const auto cell = [&](int x, int y, COLORREF color) {
            RECT r{left + win32::ToDevice(x, ratio), top + win32::ToDevice(y, ratio),
                   left + win32::ToDevice(x + 1, ratio), top + win32::ToDevice(y + 1, ratio)};
            SetBkColor(dc, color);
            ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
        };
        const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        for (int pass = enabled ? 1 : 0; pass < 2; ++pass) {
            for (int y = 0; y < picture_.Height; ++y) {
                for (int x = 0; x < picture_.Width; ++x) {
                    const auto i = static_cast<size_t>(y * picture_.Width + x);
                    if (picture_.Transparent[i]) {
                        continue;
                    }
                    const COLORREF pixel = picture_.Pixels[i];
                    if (enabled) {
                        cell(x, y, pixel);
                        continue;
                    }
                    const int light =
                        (GetRValue(pixel) * 30 + GetGValue(pixel) * 59 + GetBValue(pixel) * 11) /
                        100;
                    if (light < 192) {
                        if (pass == 0) {
                            cell(x + 1, y + 1, highlight);
                        } else {
                            cell(x, y, shadow);
                        }
                    }
                }
            }
        }
    }

    win32::TPicture picture_;
};

// --- Radio button -----------------------------------------------------------

// Not an automatic radio button: a click goes to the control, which checks
// it; exclusion goes by parent, which the control knows.
class RadioButtonPeer : public Win32Peer<TRadioButtonPeer> {
public:
    using Win32Peer::Win32Peer;

    void SetCaption(std::string_view caption) override { ShowText(caption); }
    void SetChecked(bool checked) override {
        checked_ = checked;
        if (Handle() != nullptr) {
            SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
    // A press that the system takes for a double click's second comes as
    // BN_DOUBLECLICKED alone: it checks the button as any click does (the
    // button may have been unchecked since the first, by the keyboard).
    void OnCommand(WORD code) override {
        if (TControl* control = Control();
            control != nullptr && (code == BN_CLICKED || code == BN_DOUBLECLICKED)) {
            control->Click();
        }
    }

protected:
    Kind WindowKind() const override { return {L"BUTTON", BS_RADIOBUTTON}; }
    void Created() override { SetChecked(checked_); }

private:
    bool checked_ = false;
};

// --- Group box --------------------------------------------------------------

class GroupBoxPeer : public Win32Peer<TControlPeer> {
public:
    using Win32Peer::Win32Peer;

    void SetCaption(std::string_view caption) override { ShowText(caption); }

protected:
    Kind WindowKind() const override { return {L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN}; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_ERASEBKGND:
            // The native frame paints no face inside, and a box can lie
            // within another's frame.
            return EraseFace(reinterpret_cast<HDC>(wParam));
        default:
            return Win32Peer::OnMessage(message, wParam, lParam);
        }
    }

private:
    LRESULT EraseFace(HDC dc) {
        RECT client{};
        GetClientRect(Handle(), &client);
        FillRect(dc, &client, OnControlColor(dc));
        return TRUE;
    }
};

// --- Texts ------------------------------------------------------------------

// A native static text; its window text is its caption, which assistive
// technology reads.
class TextPeer : public Win32Peer<TControlPeer> {
public:
    TextPeer(TControl& control, DWORD style) : Win32Peer(control), style_(style) {}

    void SetCaption(std::string_view caption) override { ShowText(caption); }

protected:
    Kind WindowKind() const override { return {L"STATIC", style_}; }

private:
    DWORD style_;
};

// A label reports the mouse buttons over it, so that it can make a click of
// a press and a release.
class LabelPeer : public TextPeer {
public:
    explicit LabelPeer(TLabel& label)
        : TextPeer(label, SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY) {}

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_LBUTTONDOWN:
            return Pressed(mbLeft, lParam, false);
        case WM_LBUTTONDBLCLK:
            return Pressed(mbLeft, lParam, true);
        case WM_RBUTTONDOWN:
            return Pressed(mbRight, lParam, false);
        case WM_LBUTTONUP:
            return Released(mbLeft, lParam);
        case WM_RBUTTONUP:
            return Released(mbRight, lParam);
        default:
            return TextPeer::OnMessage(message, wParam, lParam);
        }
    }

private:
    TPoint At(LPARAM lParam) const {
        const double ratio = Ratio();
        return {win32::FromDevice(GET_X_LPARAM(lParam), ratio),
                win32::FromDevice(GET_Y_LPARAM(lParam), ratio)};
    }
    LRESULT Pressed(TMouseButton button, LPARAM lParam, bool doubleClick) {
        SetCapture(Handle()); // the release comes here, over the label or not
        if (TControl* label = Control()) {
            label->MouseDown(button, At(lParam), doubleClick);
        }
        return 0;
    }
    LRESULT Released(TMouseButton button, LPARAM lParam) {
        if (GetCapture() == Handle()) {
            ReleaseCapture();
        }
        if (TControl* label = Control()) {
            label->MouseUp(button, At(lParam));
        }
        return 0;
    }
};

// --- Bevel ------------------------------------------------------------------

// Drawn on its parent's face: its window is shaped to its frame, so that what
// lies inside (a label beneath it) shows, and the mouse goes through it.
class BevelPeer : public Win32Peer<TControlPeer> {
public:
    using Win32Peer::Win32Peer;

protected:
    Kind WindowKind() const override { return {L"PaliwexBevel", 0, 0, true}; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_PAINT:
            return Paint();
        case WM_ERASEBKGND:
            return TRUE;
        case WM_NCHITTEST:
            return HTTRANSPARENT;
        case WM_SIZE:
            return Shape(LOWORD(lParam), HIWORD(lParam));
        case WM_GETOBJECT:
            // A frame around the warning, no more.
            if (LRESULT answer =
                    win32::AccessibleWithRole(Handle(), wParam, lParam, ROLE_SYSTEM_SEPARATOR)) {
                return answer;
            }
            return Win32Peer::OnMessage(message, wParam, lParam);
        default:
            return Win32Peer::OnMessage(message, wParam, lParam);
        }
    }

private:
    LRESULT Paint() {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(Handle(), &paint);
        if (const auto* bevel = static_cast<const TBevel*>(Control())) {
            const double ratio = Ratio();
            const auto device = [ratio](TPoint p) {
                return POINT{win32::ToDevice(p.X, ratio), win32::ToDevice(p.Y, ratio)};
            };
            for (const TBevelLine& line : bevel->Lines()) {
                HPEN pen = CreatePen(PS_SOLID, 1, ColorRef(line.Color));
                HGDIOBJ previous = SelectObject(dc, pen);
                const POINT from = device(line.From);
                const POINT to = device(line.To);
                if (line.Outline) {
                    const POINT outline[] = {from, {to.x, from.y}, to, {from.x, to.y}, from};
                    Polyline(dc, outline, 5);
                } else {
                    MoveToEx(dc, from.x, from.y, nullptr);
                    LineTo(dc, to.x, to.y);
                    SetPixelV(dc, to.x, to.y, ColorRef(line.Color)); // LineTo stops short
                }
                SelectObject(dc, previous);
                DeleteObject(pen);
            }
        }
        EndPaint(Handle(), &paint);
        return 0;
    }

    LRESULT Shape(int width, int height) {
        const int edge = win32::ToDevice(2, Ratio());
        HRGN frame = CreateRectRgn(0, 0, width, height);
        if (width > 2 * edge && height > 2 * edge) {
            HRGN inside = CreateRectRgn(edge, edge, width - edge, height - edge);
            CombineRgn(frame, frame, inside, RGN_DIFF);
            DeleteObject(inside);
        }
        SetWindowRgn(Handle(), frame, TRUE); // the window owns the region now
        return 0;
    }
};

} // namespace

std::unique_ptr<TEditPeer> CreatePeer(TEdit& edit) {
    return std::make_unique<EditPeer>(edit);
}

std::unique_ptr<TButtonPeer> CreatePeer(TButton& button) {
    return std::make_unique<PushButtonPeer<TButtonPeer>>(button);
}

std::unique_ptr<TBitBtnPeer> CreatePeer(TBitBtn& button) {
    return std::make_unique<BitBtnPeer>(button);
}

std::unique_ptr<TRadioButtonPeer> CreatePeer(TRadioButton& radio) {
    return std::make_unique<RadioButtonPeer>(radio);
}

std::unique_ptr<TControlPeer> CreatePeer(TGroupBox& box) {
    return std::make_unique<GroupBoxPeer>(box);
}

std::unique_ptr<TControlPeer> CreatePeer(TLabel& label) {
    return std::make_unique<LabelPeer>(label);
}

std::unique_ptr<TControlPeer> CreatePeer(TStaticText& text) {
    return std::make_unique<TextPeer>(text, SS_LEFT | SS_NOPREFIX);
}

std::unique_ptr<TControlPeer> CreatePeer(TBevel& bevel) {
    return std::make_unique<BevelPeer>(bevel);
}

} // namespace vcl::backend
