#pragma once

// The baseline of the latency benchmark, written in plain Qt: a window whose
// line edit's Enter (its returnPressed slot) writes a fixed text into a second
// line edit.

#include <functional>
#include <memory>
#include <string>

class PlainBaseline {
public:
    // `written` is called when the slot has written the text.
    explicit PlainBaseline(std::function<void()> written);
    ~PlainBaseline();

    // Shows the window; false when it was not exposed in time.
    bool Show();
    void ClearResult();
    // Enter delivered to the first line edit, as a key press.
    void PressEnter();

    // Its row in the tables.
    static const char* Name();
    // The display platform the run uses.
    static std::string PlatformName();

private:
    struct Widgets;
    std::unique_ptr<Widgets> widgets_;
};
