// The Chromium runner's own subject: a case that passes and writes to both
// streams, one that fails, one that aborts the program, and a run that never
// ends (--stay: main returns with the run time kept alive).
#include <cstdlib>
#include <emscripten.h>
#include <gtest/gtest.h>
#include <iostream>
#include <string_view>

TEST(RunnerProbe, Passes) {
    std::cout << "probe: to standard output" << std::endl;
    std::cerr << "probe: to standard error" << std::endl;
    EXPECT_EQ(2 + 2, 4);
}

TEST(RunnerProbe, Fails) {
    EXPECT_EQ(2 + 2, 5);
}

TEST(RunnerProbe, Aborts) {
    std::abort();
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--stay") {
            emscripten_exit_with_live_runtime();
        }
    }
    return RUN_ALL_TESTS();
}
