#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // A real renderer and a real mixer, but neither a window nor a loudspeaker.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 0);

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
