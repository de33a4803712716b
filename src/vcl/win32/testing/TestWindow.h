#pragma once

// The tests' own window: their input queue and the calls they ask to run
// later, on whichever message loop runs.

#include "vcl/win32/testing/InputQueue.h"

#include <functional>
#include <map>
#include <windows.h>

namespace vcl::win32::testing_detail {

// A message-only window: every loop of the thread dispatches what is posted
// to it and its timers, a modal form's and a menu's too. It owns the input
// queue and the calls waiting to run; the first use makes it.
class TestWindow {
public:
    TestWindow() = default;
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    static TestWindow& Get();

    HWND Handle() const noexcept { return hwnd_; }
    InputQueue& Input() noexcept { return input_; }

    void Later(std::function<void()> call, int ms);

private:
    static constexpr wchar_t kClassName[] = L"PaliwexTesting";

    static HWND Create();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Run(UINT_PTR id);

    HWND hwnd_ = nullptr;
    InputQueue input_;
    std::map<UINT_PTR, std::function<void()>> calls_;
    UINT_PTR lastId_ = 0;
};

} // namespace vcl::win32::testing_detail
