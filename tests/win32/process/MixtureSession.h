#pragma once
// The program started with its main window found, its controls by name, and
// what a user does to them with the keyboard and the mouse.

#include "FormRows.h"
#include "RunningProgram.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MixtureSession {
public:
    explicit MixtureSession(std::optional<WORD> showCommand = std::nullopt);

    // False when the window or one of its controls was not found; the reason in Problem().
    bool Ready() const noexcept { return problem_.empty(); }
    const std::string& Problem() const noexcept { return problem_; }

    RunningProgram& Program() noexcept { return program_; }
    HWND Main() const noexcept { return main_; }
    HWND Control(std::string_view name) const;
    std::string Text(std::string_view name) const { return TextOf(Control(name)); }

    // Clicks into the field, selects its text and types `text` over it;
    // false when the field did not come to hold it.
    bool Fill(std::string_view name, std::string_view text);
    // Clicks a radio button; fails when it did not become checked and
    // focused (the click taken), saying
    // what was under the pointer and in front, for a click that went astray.
    testing::AssertionResult Check(std::string_view name);

private:
    RunningProgram program_;
    HWND main_ = nullptr;
    std::vector<HWND> controls_;
    std::string problem_;
};
