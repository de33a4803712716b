// A start that fails, as the page's user meets it: the run time's report in
// the page's own message box (no hook between), read as assistive technology
// reads it, and the run ending with code 1 once the box is closed with the
// keyboard.

#include "TestForms.h"

#include "vcl/Application.h"
#include "vcl/Program.h"
#include "vcl/Testing.h"

#include <cstdlib>
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <string>

namespace {

// Of the open alert dialog: 0 its name, 1 its description, 2 its buttons'
// texts, one a line. Empty when none is open.
EM_JS(char*, OpenAlertPart, (int part), {
    var box = document.querySelector("dialog[role=alertdialog][open]");
    var text = "";
    if (box && part < 2) {
        var id = box.getAttribute(part == 0 ? "aria-labelledby" : "aria-describedby");
        var element = id ? document.getElementById(id) : null;
        text = element ? element.textContent : "";
    } else if (box) {
        box.querySelectorAll("button").forEach(
            function(button) { text += button.textContent + "\n"; });
    }
    return allocateUTF8(text);
});

std::string OpenAlert(int part) {
    const std::unique_ptr<char, decltype(&std::free)> text(OpenAlertPart(part), &std::free);
    return text.get();
}

struct TSeenBox {
    bool shown = false;
    std::string caption;
    std::string text;
    std::string buttons;
};

TEST(StartFailure, ThePageShowsTheReportInItsOwnBoxAndTheRunEndsWithCode1) {
    TSeenBox seen;
    // Runs once the page's loop turns, which is first inside the box's own.
    vcl::testing::Later([&seen] {
        seen.shown = vcl::testing::WaitFor([] { return !OpenAlert(0).empty(); }, 60000);
        seen.caption = OpenAlert(0);
        seen.text = OpenAlert(1);
        seen.buttons = OpenAlert(2);
        vcl::testing::PressKey(vcl::TKey::Return);
    });
    char name[] = "vcl_web_start_failure_test";
    char* argv[] = {name, nullptr};
    const int code = vcl::RunProgram(1, argv, ProgramResources(), [] {
        vcl::Application->SetTitle("Paliwex");
        TUnlistedForm* form = nullptr;
        vcl::Application->CreateForm(form);
    });

    ASSERT_TRUE(seen.shown) << "no message box on the page";
    EXPECT_EQ(seen.caption, "Application Error");
    EXPECT_EQ(seen.buttons, "OK\n");
    const std::regex report("Exception EResNotFound in module vcl_web_start_failure_test\\.wasm at "
                            "[0-9A-F]{" +
                            std::to_string(2 * sizeof(void*)) +
                            "}\\.\nResource TUnlistedForm not found\\.");
    EXPECT_TRUE(std::regex_match(seen.text, report)) << seen.text;
    EXPECT_EQ(code, 1);
    EXPECT_EQ(OpenAlert(0), "") << "the box stays after OK";
}

} // namespace
