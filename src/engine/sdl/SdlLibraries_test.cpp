#include "engine/sdl/SdlLibraries.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using engine::sdl::Functions;
using engine::sdl::SdlLibraries;
using engine::sdl::SdlLibrary;

// This test links SDL: every function the table finds at run time is the one the linker bound,
// so each was looked up in the library it belongs to and under its own name.
TEST(SdlLibraries, EachLibraryLoadsWithItsOwnFunctions)
{
    for (const SdlLibrary library : {SdlLibrary::Image, SdlLibrary::Ttf, SdlLibrary::Mixer, SdlLibrary::Sdl})
    {
        std::string error;
        EXPECT_TRUE(SdlLibraries::Load(library, error)) << error;
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_TRUE(SdlLibraries::Loaded(library));
    }
#define GC_SDL_FUNCTION(library, name) EXPECT_EQ(Functions().name, &::name) << #name;
#include "engine/sdl/SdlFunctions.inc"
#undef GC_SDL_FUNCTION
    // Calls through the table reach the library.
    EXPECT_EQ(Functions().SDL_WasInit(SDL_INIT_VIDEO), 0u);
    SDL_Rect a{0, 0, 4, 4};
    SDL_Rect b{2, 2, 4, 4};
    SDL_Rect both{};
    ASSERT_EQ(Functions().SDL_IntersectRect(&a, &b, &both), SDL_TRUE);
    EXPECT_EQ(both.x, 2);
    EXPECT_EQ(both.w, 2);
}

} // namespace
