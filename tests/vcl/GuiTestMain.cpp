// The main of every GUI test: the real application object on the backend's
// display without a screen (unless one is chosen already), then the tests.

#include "vcl/Application.h"
#include "vcl/Testing.h"

#include <gtest/gtest.h>

// Defined by each test program: the resources its forms are built from.
vcl::TProgramResources ProgramResources();

int main(int argc, char** argv) {
    vcl::testing::UseHeadlessDisplay();
    testing::InitGoogleTest(&argc, argv);
    vcl::TApplication application(argc, argv, ProgramResources());
    return RUN_ALL_TESTS();
}
