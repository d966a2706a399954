/*
 * Draws the first scene into a small screen, saves it as a PNG and reads the file back, so that
 * drawing, capture and file writing are checked together. Colours are compared at two points: the
 * panel's centre and the top left corner.
 */
#include "app/FirstScene.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/PlaceholderScreen.h"
#include "engine/Engine.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScreenshotFixture.h"

namespace
{

class FirstSceneTest : public engine::testing::ScreenshotFixture<engine::testing::EngineTest>
{
};

TEST_F(FirstSceneTest, RendersThePlaceholderPanelIntoAScreenshot)
{
    constexpr int Width = 640;
    constexpr int Height = 360;
    // OpenScreen's own assertions only leave OpenScreen; the wrapper makes them end this test too.
    ASSERT_NO_FATAL_FAILURE(OpenScreen(Width, Height));

    FirstScene::Register(*engine);
    ASSERT_NE(engine->LoadScene(FirstScene::Name, false), nullptr);
    RunFrames(3);

    engine::GameObject* root = engine->FindObjectByName(FirstScene::RootName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetScene(), &engine->PersistentScene()) << "GameRoot survives scene loads";

    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "first-scene.png";
    // A picture left by an earlier run would otherwise satisfy the file check below.
    std::filesystem::remove(shot);
    ASSERT_TRUE(sdl->SaveScreenshot(shot));
    ASSERT_TRUE(std::filesystem::is_regular_file(shot));

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform, so they can be
    // indexed directly below.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, Width);
    EXPECT_EQ(png->h, Height);

    // Where the panel's centre lands in the PNG (rows run top down).
    const engine::Vector2 centre = PlaceholderScreen::PanelRect({Width, Height}).Center();
    const int x = static_cast<int>(centre.x);
    // The rect counts y upwards: in 360 rows, a centre at y 180 is row 360 - 1 - 180 = 179.
    const int row = Height - 1 - static_cast<int>(centre.y);
    const auto* pixel = static_cast<const uint8_t*>(png->pixels) + row * png->pitch + x * 4;
    const engine::Color panel = PlaceholderScreen::PanelColor;
    EXPECT_EQ(pixel[0], std::lround(panel.r * 255.0f));
    EXPECT_EQ(pixel[1], std::lround(panel.g * 255.0f));
    EXPECT_EQ(pixel[2], std::lround(panel.b * 255.0f));
    // And the backdrop outside it.
    const auto* corner = static_cast<const uint8_t*>(png->pixels);
    EXPECT_EQ(corner[2], std::lround(PlaceholderScreen::BackdropColor.b * 255.0f));
    SDL_FreeSurface(png);
}

} // namespace
