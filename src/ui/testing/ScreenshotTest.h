#pragma once
// Test support for screenshot tests of screens: the UI framework fixture drawn with the SDL2
// backend into a hidden window, over a full-screen dark canvas "Screen". Only the SDL-linked
// screenshot programs include this.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/testing/ScreenshotFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "ui/testing/UIFrameworkTest.h"
#include "ui/kit/Theme.h"

namespace ui_testing
{

/// UIFrameworkTest rendering with the SDL2 backend at 640 by 360, with a canvas "Screen"
/// scaled from 1280 by 720 that screens are opened on.
class ScreenshotTest : public engine::testing::ScreenshotFixture<UIFrameworkTest>
{
protected:
    static constexpr int ScreenWidth = 640;
    static constexpr int ScreenHeight = 360;

    void SetUp() override
    {
        OpenScreen(ScreenWidth, ScreenHeight);
        screen = engine::GameObject::Create("Screen");
        screen->AddComponent<engine::ui::Canvas>();
        screen->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
        screen->AddComponent<engine::ui::Image>()->SetColor(Theme::ScreenshotCanvas);
    }

    engine::GameObject* screen = nullptr;
};

} // namespace ui_testing
