// The program block's last-resort trap: a failure while the forms are built
// shows the run time's report and gives exit code 1. Each test runs a whole
// program, with its own application object.

#include "vcl/Program.h"

#include "RecordBoxes.h"
#include "TestForms.h"

#include "vcl/Application.h"
#include "vcl/ErrorText.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

// An address is written with every digit of the platform's pointer: 16 on a
// 64-bit target, 8 in 32-bit WebAssembly.
constexpr std::size_t kAddressDigits = 2 * sizeof(void*);

// What the blocks below saw (a block is a plain function, as main's is).
std::vector<vcl::TMessageBoxRequest>& Boxes() {
    static std::vector<vcl::TMessageBoxRequest> boxes;
    return boxes;
}

int RunBlock(void (*block)()) {
    Boxes().clear();
    char name[] = "paliwex_test";
    char* argv[] = {name, nullptr};
    return vcl::RunProgram(1, argv, ProgramResources(), block);
}

TEST(Program, AFormWithoutItsLayoutEndsTheStartWithTheReportAndCode1) {
    const int code = RunBlock([] {
        RecordBoxes(Boxes());
        vcl::Application->SetTitle("Paliwex");
        TUnlistedForm* form = nullptr;
        vcl::Application->CreateForm(form);
        ADD_FAILURE() << "the block went on";
    });
    EXPECT_EQ(code, 1);
    ASSERT_EQ(Boxes().size(), 1u);
    const auto& box = Boxes()[0];
    EXPECT_EQ(box.Caption, "Application Error");
    EXPECT_EQ(box.Icon, vcl::TMsgIcon::Error);
    EXPECT_EQ(box.Owner, nullptr);
    // The module is the program's file, as the system names it.
    const std::string head =
        std::string("Exception EResNotFound in module ") + PALIWEX_TEST_PROGRAM_FILE + " at ";
    ASSERT_TRUE(box.Text.starts_with(head)) << box.Text;
    EXPECT_TRUE(std::regex_match(box.Text.substr(head.size()),
                                 std::regex("[0-9A-F]{" + std::to_string(kAddressDigits) +
                                            "}\\.\nResource TUnlistedForm not found\\.")))
        << box.Text;
}

TEST(Program, ANormalRunEndsWithCode0AndDestroysTheForms) {
    const int code = RunBlock([] {
        RecordBoxes(Boxes());
        TTestForm* form = nullptr;
        vcl::Application->CreateForm(form);
        vcl::Application->Terminate();
        vcl::Application->Run();
        EXPECT_TRUE(vcl::Application->Terminated());
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(vcl::Application, nullptr);
}

TEST(UnhandledErrorText, MessageGetsAFullStopUnlessItEndsInOne) {
    const struct {
        const char* message;
        const char* tail;
    } cases[] = {
        {"Resource TForm1 not found", "Resource TForm1 not found."},
        {"Already.", "Already."},
        {"Why?", "Why?."},
        {"Stop!", "Stop!."},
        {"", ""},
    };
    for (const auto& c : cases) {
        const std::string text = vcl::UnhandledErrorText(
            "EResNotFound", "paliwex", reinterpret_cast<void*>(0x1A2B), c.message);
        EXPECT_EQ(text, "Exception EResNotFound in module paliwex at " +
                            std::string(kAddressDigits - 4, '0') + "1A2B.\n" + c.tail);
    }
}

} // namespace
