/*
 * Runs the tests' queued input and their delayed calls through one message-only window per thread,
 * so that any message loop on that thread dispatches them. Get finds this thread's window by class
 * name or creates it, then reaches the TestWindow object through GWLP_USERDATA. Later stores a
 * call under a fresh id and then either posts kRunLater or starts a timer with that id. Procedure
 * routes both to Run, which takes the call out of the map before running it.
 */
#include "vcl/win32/testing/TestWindow.h"

#include "vcl/detail/EventTrap.h"

#include <memory>

namespace vcl::win32::testing_detail {

namespace {

constexpr UINT kRunLater = WM_APP + 21;

} // namespace

TestWindow& TestWindow::Get() {
    HWND window = nullptr;
    // This thread's; another program's tests may have one too.
    do {
        // Each pass resumes the search after the previous match, so windows of this class that
        // belong to other threads are skipped.
        window = FindWindowExW(HWND_MESSAGE, window, kClassName, nullptr);
    } while (window != nullptr &&
             GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId());
    if (window == nullptr) {
        window = Create();
    }
    return *reinterpret_cast<TestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void TestWindow::Later(std::function<void()> call, int ms) {
    // Ids start at 1, and one counter serves both posted ids and timer ids, so the two paths can
    // never share a key in calls_.
    const UINT_PTR id = ++lastId_;
    calls_.emplace(id, std::move(call));
    // A zero or negative delay still goes through the queue, so the call runs on a later dispatch
    // and never inside Later itself.
    if (ms <= 0) {
        PostMessageW(hwnd_, kRunLater, id, 0);
    } else {
        SetTimer(hwnd_, id, static_cast<UINT>(ms), nullptr);
    }
}

HWND TestWindow::Create() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
    auto object = std::make_unique<TestWindow>();
    HWND window = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  instance, nullptr);
    object->hwnd_ = window;
    // The window owns its object from now on (WM_NCDESTROY).
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object.release()));
    return window;
}

LRESULT CALLBACK TestWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* object = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (object == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    switch (message) {
    case kDeliverInput:
        object->input_.DeliverNext();
        return 0;
    case kRunLater:
        object->Run(static_cast<UINT_PTR>(wParam));
        return 0;
    case WM_TIMER:
        // Windows timers repeat, so the timer is killed before the call runs; otherwise each
        // interval would raise another WM_TIMER.
        KillTimer(window, wParam);
        object->Run(static_cast<UINT_PTR>(wParam));
        return 0;
    case WM_NCDESTROY: {
        // Clearing the pointer first sends any later message for this window straight to
        // DefWindowProcW, so nothing reaches the object being deleted.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        const std::unique_ptr<TestWindow> owned(object);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void TestWindow::Run(UINT_PTR id) {
    const auto found = calls_.find(id);
    if (found == calls_.end()) {
        return;
    }
    // The call is moved out and erased before it runs, so a nested loop inside it cannot run it a
    // second time, and an id whose call has already run is ignored.
    const std::function<void()> call = std::move(found->second);
    calls_.erase(found);
    detail::Guarded(call);
}

} // namespace vcl::win32::testing_detail
