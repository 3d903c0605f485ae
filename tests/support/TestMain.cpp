// The tests' main: fills in the environment the suites expect when a binary is run by hand
// (CTest sets the same values), then runs GoogleTest.
#include <stdlib.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MARROWBY_ASSETS", MARROWBY_TEST_ASSETS, 0);
    setenv("MARROWBY_BIN", MARROWBY_TEST_BIN, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
