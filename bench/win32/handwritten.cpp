// The main window written by hand in plain Win32, with no toolkit between:
// one CreateWindowExW per control at its final place, style, z-order and
// font, showing at start-up what paliwex.exe shows, pixel for pixel (a test
// keeps it so). The limit the program's start-up is measured against.
//
// Laid out at 96 dots per inch, as the benchmark and its test run it. Started
// by bench_startup.exe with PALIWEX_PROBE_HANDLE set, it writes the
// performance counter at the end of its first WM_PAINT to that handle, as the
// one-window baseline does.
#include "BLicz.xpm"
#include "FirstPaintReport.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <windows.h>

namespace {

FirstPaintReport* firstPaint = nullptr;
HWND resultEdit = nullptr;
HWND ratioEdit = nullptr;
HFONT tahomaBold = nullptr;

constexpr int kBorder = 2, kSpacing = 4;

// The XPM picture's colour of each pixel; its bottom-left colour is
// transparent.
struct Picture {
    static constexpr int kSize = 16;
    COLORREF Pixels[kSize][kSize] = {};
    bool Transparent[kSize][kSize] = {};
};

Picture ReadGlyph() {
    Picture picture;
    int width = 0, height = 0, colors = 0, perPixel = 0;
    std::sscanf(BLicz_xpm[0], "%d %d %d %d", &width, &height, &colors, &perPixel);
    COLORREF table[128] = {};
    for (int i = 1; i <= colors; ++i) {
        unsigned rgb = 0xC0C0C0; // "None": the face
        if (const char* value = std::strstr(BLicz_xpm[i] + 1, " c ")) {
            std::sscanf(value, " c #%6x", &rgb);
        }
        table[static_cast<unsigned char>(BLicz_xpm[i][0]) & 127] =
            RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    for (int y = 0; y < Picture::kSize; ++y) {
        for (int x = 0; x < Picture::kSize; ++x) {
            picture.Pixels[y][x] =
                table[static_cast<unsigned char>(BLicz_xpm[1 + colors + y][x]) & 127];
        }
    }
    const COLORREF transparent = picture.Pixels[Picture::kSize - 1][0];
    for (int y = 0; y < Picture::kSize; ++y) {
        for (int x = 0; x < Picture::kSize; ++x) {
            picture.Transparent[y][x] = picture.Pixels[y][x] == transparent;
        }
    }
    return picture;
}

// The "Oblicz" button, owner-drawn: the default button's black frame, the
// push-button bevel, the glyph left of its caption, both centred, etched while
// disabled.
void DrawButton(const DRAWITEMSTRUCT& item) {
    static const Picture glyph = ReadGlyph();
    HDC dc = item.hDC;
    RECT bevel = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool enabled = (item.itemState & ODS_DISABLED) == 0;
    FillRect(dc, &bevel, GetSysColorBrush(COLOR_BTNFACE));
    FrameRect(dc, &bevel, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&bevel, -1, -1);
    if (pressed) {
        FrameRect(dc, &bevel, GetSysColorBrush(COLOR_BTNSHADOW));
    } else {
        DrawFrameControl(dc, &bevel, DFC_BUTTON, DFCS_BUTTONPUSH);
    }

    wchar_t caption[16] = {};
    const int length = GetWindowTextW(item.hwndItem, caption, 16);
    HGDIOBJ previous = SelectObject(dc, tahomaBold);
    SIZE text{};
    GetTextExtentPoint32W(dc, caption, length, &text);
    const int innerWidth = item.rcItem.right - item.rcItem.left - 2 * kBorder;
    const int innerHeight = item.rcItem.bottom - item.rcItem.top - 2 * kBorder;
    const int shift = pressed ? 1 : 0;
    const int left = kBorder + (innerWidth - (Picture::kSize + kSpacing + text.cx) + 1) / 2;
    const int top = kBorder + (innerHeight - Picture::kSize + 1) / 2;

    // Greyed, the dark pixels are embossed: a highlight one pixel down and
    // right under the shadow, the light ones left out.
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    for (int pass = enabled ? 1 : 0; pass < 2; ++pass) {
        for (int y = 0; y < Picture::kSize; ++y) {
            for (int x = 0; x < Picture::kSize; ++x) {
                if (glyph.Transparent[y][x]) {
                    continue;
                }
                const COLORREF pixel = glyph.Pixels[y][x];
                const int at = left + x + shift, down = top + y + shift;
                if (enabled) {
                    SetPixelV(dc, at, down, pixel);
                } else if ((GetRValue(pixel) * 30 + GetGValue(pixel) * 59 + GetBValue(pixel) * 11) /
                               100 <
                           192) {
                    if (pass == 0) {
                        SetPixelV(dc, at + 1, down + 1, highlight);
                    } else {
                        SetPixelV(dc, at, down, shadow);
                    }
                }
            }
        }
    }

    RECT place{left + Picture::kSize + kSpacing + shift,
               kBorder + (innerHeight - text.cy + 1) / 2 + shift, 0, 0};
    place.right = place.left + text.cx;
    place.bottom = place.top + text.cy;
    SetBkMode(dc, TRANSPARENT);
    const UINT format = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP;
    if (enabled) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        DrawTextW(dc, caption, length, &place, format);
    } else {
        RECT etched = place;
        OffsetRect(&etched, 1, 1);
        SetTextColor(dc, highlight);
        DrawTextW(dc, caption, length, &etched, format);
        SetTextColor(dc, shadow);
        DrawTextW(dc, caption, length, &place, format);
    }
    SelectObject(dc, previous);
    if ((item.itemState & ODS_FOCUS) != 0) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(dc, &focus);
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        firstPaint->Painted();
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        // The read-only result field keeps the white of a field.
        if (reinterpret_cast<HWND>(lParam) == resultEdit) {
            auto* dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        break;
    case WM_DRAWITEM:
        DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            SetFocus(ratioEdit);
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

struct Control {
    const wchar_t* ClassName;
    const wchar_t* Text;
    DWORD Style;
    DWORD ExStyle;
    int Parent; // the index of the group box it lies on, or -1: the form
    RECT Place; // left, top, width, height
    int Font;   // 0 MS Sans Serif, 1 Tahoma Bold, 2 MS Sans Serif Bold, 3 none
};

constexpr DWORD kLabel = SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY;
constexpr DWORD kEdit = ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD kBox = BS_GROUPBOX | WS_CLIPCHILDREN;
constexpr DWORD kHidden = 1u << 31; // not shown at start-up

// Each window in the order that gives the program's z-order: the one made
// first lies on top of its siblings.
// The read-only result field lies on the form over its group box, so that
// the colour it asks for comes to the form's own procedure.
constexpr Control kControls[] = {
    {L"EDIT", L"", kEdit | ES_READONLY, WS_EX_CLIENTEDGE, -1, {16, 270, 89, 21}, 1},
    {L"BUTTON", L"Wynik", kBox, 0, -1, {8, 216, 185, 105}, 0},
    {L"BUTTON",
     L"Oblicz",
     BS_PUSHBUTTON | BS_OWNERDRAW | WS_DISABLED,
     0,
     -1,
     {16, 184, 169, 25},
     1},
    {L"BUTTON", L"Wybierz rodzaj komponentu", kBox, 0, -1, {16, 128, 169, 41}, 0},
    {L"BUTTON", L"Podaj ilość komponentu", kBox, 0, -1, {8, 72, 185, 105}, 0},
    {L"BUTTON", L"Podaj stosunek oleju do benzyny", kBox, 0, -1, {8, 8, 185, 57}, 0},
    {L"STATIC", L"Używaj tylko cyfr!", kLabel | kHidden, 0, -1, {48, 190, 101, 13}, 1},
    // On "Podaj stosunek oleju do benzyny"
    {L"STATIC", L"1 :", kLabel, 0, 5, {16, 24, 12, 13}, 0},
    {L"EDIT", L"", kEdit, WS_EX_CLIENTEDGE, 5, {32, 21, 49, 21}, 0},
    // On "Podaj ilość komponentu"
    {L"EDIT", L"", kEdit, WS_EX_CLIENTEDGE, 4, {16, 24, 81, 21}, 0},
    {L"BUTTON", L"litrów", BS_RADIOBUTTON, 0, 4, {104, 18, 57, 17}, 0},
    {L"BUTTON", L"mililitrów", BS_RADIOBUTTON, 0, 4, {104, 37, 73, 17}, 0},
    // On "Wybierz rodzaj komponentu"
    {L"BUTTON", L"benzyna", BS_RADIOBUTTON, 0, 3, {8, 16, 65, 17}, 0},
    {L"BUTTON", L"olej", BS_RADIOBUTTON, 0, 3, {96, 16, 41, 17}, 0},
    // On "Wynik"
    {L"STATIC", L"Do sporządzenia mieszanki o poda-", kLabel, 0, 1, {8, 16, 167, 13}, 0},
    {L"STATIC", L"nym stosunku potrzebujesz jeszcze:", kLabel, 0, 1, {8, 32, 168, 13}, 0},
    {L"STATIC", L"", kLabel, 0, 1, {128, 80, 5, 13}, 2},
    {L"BUTTON", L"litrów", BS_RADIOBUTTON, 0, 1, {104, 47, 73, 17}, 0},
    {L"BUTTON", L"mililitrów", BS_RADIOBUTTON, 0, 1, {104, 63, 65, 17}, 0},
};
constexpr int kChecked[] = {10, 12, 17};
constexpr int kRatioEdit = 8, kResultEdit = 0;

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    FirstPaintReport report;
    firstPaint = &report;

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"PaliwexHandwritten";
    RegisterClassExW(&windowClass);

    HMENU menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, 1, L"&Koniec");
    AppendMenuW(menu, MF_STRING, 2, L"&O Programie");

    // No WS_CLIPCHILDREN: the form's face is the group boxes' too.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, 201, 329};
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    HWND form = CreateWindowExW(0, L"PaliwexHandwritten", L"Paliwex", style, 264, 128,
                                frame.right - frame.left, frame.bottom - frame.top, nullptr, menu,
                                instance, nullptr);
    if (form == nullptr) {
        return 1;
    }

    const auto font = [](int height, int weight, const wchar_t* face) {
        return CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, face);
    };
    tahomaBold = font(11, FW_BOLD, L"Tahoma");
    const HFONT fonts[] = {font(11, FW_NORMAL, L"MS Sans Serif"), tahomaBold,
                           font(11, FW_BOLD, L"MS Sans Serif")};

    HWND windows[std::size(kControls)] = {};
    for (size_t i = 0; i < std::size(kControls); ++i) {
        const Control& c = kControls[i];
        const DWORD visible = (c.Style & kHidden) != 0 ? 0u : static_cast<DWORD>(WS_VISIBLE);
        windows[i] =
            CreateWindowExW(c.ExStyle, c.ClassName, c.Text,
                            (c.Style & ~kHidden) | WS_CHILD | WS_CLIPSIBLINGS | visible,
                            c.Place.left, c.Place.top, c.Place.right, c.Place.bottom,
                            c.Parent < 0 ? form : windows[c.Parent], nullptr, instance, nullptr);
        SendMessageW(windows[i], WM_SETFONT, reinterpret_cast<WPARAM>(fonts[c.Font]), FALSE);
    }
    for (const int i : kChecked) {
        SendMessageW(windows[i], BM_SETCHECK, BST_CHECKED, 0);
    }
    ratioEdit = windows[kRatioEdit];
    resultEdit = windows[kResultEdit];

    ShowWindow(form, show);
    UpdateWindow(form);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    for (HFONT f : fonts) {
        DeleteObject(f);
    }
    return static_cast<int>(message.wParam);
}
