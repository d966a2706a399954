#pragma once
// Test support for screenshot tests of screens: the UI framework fixture drawn with the SDL2
// backend into a hidden window, over a full-screen dark canvas "Screen". Only the SDL-linked
// screenshot programs include this.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/GameObject.h"
#include "engine/render/ScreenshotCompare.h"
#include "engine/render/SdlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "ui/testing/UIFrameworkTest.h"

namespace ui_testing
{

/// UIFrameworkTest rendering with the SDL2 backend at 640 by 360 under SDL's dummy video
/// driver (unless SDL_VIDEODRIVER names another), with a canvas "Screen" scaled from 1280 by
/// 720 that screens are opened on.
class ScreenshotTest : public UIFrameworkTest
{
protected:
    static constexpr int ScreenWidth = 640;
    static constexpr int ScreenHeight = 360;
    static constexpr int ChannelTolerance = 24;
    static constexpr double AllowedDifferentFraction = 0.005;

    void SetUp() override
    {
        if (std::getenv("SDL_VIDEODRIVER") == nullptr)
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend = engine::SdlBackend::Create({"screenshot", ScreenWidth, ScreenHeight, true});
        ASSERT_NE(backend, nullptr) << "SDL could not open an offscreen renderer";
        sdl = backend.get();
        engine->SetRenderBackend(std::move(backend));
        screen = engine::GameObject::Create("Screen");
        screen->AddComponent<engine::ui::Canvas>();
        screen->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
        screen->AddComponent<engine::ui::Image>()->SetColor(engine::Color::FromBytes(24, 28, 44));
    }

    /// Saves the last frame and compares it with the stored picture `stored` (a path in the
    /// source tree); a missing picture is written from the frame and the test skipped.
    void ExpectStoredPicture(const std::string& name, const std::filesystem::path& stored)
    {
        const std::filesystem::path actual = std::filesystem::temp_directory_path() / ("gc_" + name + "_actual.png");
        ASSERT_TRUE(sdl->SaveScreenshot(actual));
        GC_EXPECT_STORED_PICTURE(actual, std::filesystem::path(GC_SOURCE_DIR) / stored, ChannelTolerance,
                                 AllowedDifferentFraction);
    }

    engine::GameObject* screen = nullptr;
    engine::SdlBackend* sdl = nullptr;
};

} // namespace ui_testing
