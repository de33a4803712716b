#pragma once

// The tests' own input queue: key and pointer events taken from it one at a
// time by whichever message loop runs, each once the messages posted before
// it are handled, and routed then as the system routes its input.

#include "vcl/Keys.h"
#include "vcl/testing/Backend.h"

#include <cstdint>
#include <deque>
#include <variant>
#include <vector>
#include <windows.h>

namespace vcl::win32::testing_detail {

// A key pressed or released: on `window` (to its focused control), or where
// the focus is when `window` is nullptr.
struct KeyEvent {
    HWND window;
    UINT key;
    bool up;
    bool extended;
    wchar_t character; // VK_PACKET's
    TShiftState shift; // the modifier keys held meanwhile
};

// The pointer at a point of the screen, delivered through `window`; the left
// button going down (the second press of a double click) or up there.
struct PointerEvent {
    using Kind = vcl::testing::backend::TPointerAction;
    HWND window;
    POINT screen;
    Kind kind;
};

using InputEvent = std::variant<KeyEvent, PointerEvent>;

constexpr UINT kDeliverInput = WM_APP + 20;

struct Hit;

class InputQueue {
public:
    // Queues the events; returns the number the last one will have.
    std::uint64_t Add(const std::vector<InputEvent>& events);
    std::uint64_t Delivered() const noexcept { return delivered_; }

    // The next event, once no posted message waits before it.
    void DeliverNext();

private:
    void PostDelivery();
    static bool PostedMessageWaits();
    static void Deliver(const KeyEvent& key);
    void Deliver(const PointerEvent& pointer);
    static bool InMenuMode();
    static bool Activate(const Hit& hit, UINT raw);

    std::deque<InputEvent> pending_;
    std::uint64_t queued_ = 0;
    std::uint64_t delivered_ = 0;
    bool deliveryPosted_ = false;
    HWND lastPressed_ = nullptr;
};

} // namespace vcl::win32::testing_detail
