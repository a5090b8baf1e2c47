#include <cstdlib>

#include <gtest/gtest.h>

#ifdef __has_feature
#if __has_feature(address_sanitizer)
/// Keeps the graphics driver loaded, whose own tables would look like leaks once it is gone.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
#endif

int main(int argc, char** argv) {
    // A real renderer and a real mixer, but neither a window nor a loudspeaker.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 0);

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
