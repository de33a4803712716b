#include "vcl/win32/testing/HitTest.h"

#include "vcl/win32/testing/WindowFacts.h"

#include <vector>

namespace vcl::win32::testing_detail {

namespace {

// Whether the window holds the screen point for the pointer: it is visible,
// the point is within its rectangle and its shape, and it is no disabled
// child window (those the pointer passes through, to the window beneath).
bool Holds(HWND window, POINT screen) {
    const LONG style = StyleOf(window);
    if ((style & WS_VISIBLE) == 0 ||
        (style & (WS_POPUP | WS_CHILD | WS_DISABLED)) == (WS_CHILD | WS_DISABLED)) {
        return false;
    }
    RECT place{};
    GetWindowRect(window, &place);
    if (PtInRect(&place, screen) == 0) {
        return false;
    }
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    const bool inside = GetWindowRgn(window, shape) == ERROR ||
                        PtInRegion(shape, screen.x - place.left, screen.y - place.top) != 0;
    DeleteObject(shape);
    return inside;
}

bool InClientArea(HWND window, POINT screen) {
    RECT client{};
    GetClientRect(window, &client);
    POINT point = screen;
    ScreenToClient(window, &point);
    return PtInRect(&client, point) != 0;
}

// The windows on `parent` that hold the point, as the system lists them for
// its hit test: the one on top first, each one's own windows before it.
void CollectAt(HWND parent, POINT screen, std::vector<HWND>& found) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!Holds(child, screen)) {
            continue;
        }
        if (InClientArea(child, screen)) {
            CollectAt(child, screen, found);
        }
        found.push_back(child);
    }
}

} // namespace

Hit HitTest(HWND root, POINT screen) {
    if (!Holds(root, screen)) {
        return {};
    }
    std::vector<HWND> found;
    if ((StyleOf(root) & WS_DISABLED) == 0 && InClientArea(root, screen)) {
        CollectAt(root, screen, found);
    }
    found.push_back(root);
    for (HWND window : found) {
        if ((StyleOf(window) & WS_DISABLED) != 0) {
            return {window, HTERROR};
        }
        const LRESULT area = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        if (area != HTTRANSPARENT) {
            return {window, area};
        }
    }
    return {};
}

} // namespace vcl::win32::testing_detail
