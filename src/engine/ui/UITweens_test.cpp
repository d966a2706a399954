/*
 * Runs fades over frames of a fixed length, so that the elapsed time and the expected value can be
 * worked out by hand. The tests cover a normal fade, one killed by its target, and one in real
 * time beside one in game time.
 */
#include "engine/ui/UITweens.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui
{
namespace
{

using UITweensTest = testing::UiTest;

TEST_F(UITweensTest, FadeChangesAlphaAndKeepsTheColour)
{
    auto* text = Box("Label", nullptr, {0, 0, 10, 10})->AddComponent<Text>();
    text->SetColor({1, 0.5f, 0, 1});
    Fade(*text, 0.0f, 1.0f).SetEase(tween::Ease::Linear);
    // Two frames of 0.25 s are half of the 1 s fade, which with linear easing puts the alpha at
    // 0.5.
    RunFrames(2, 0.25);
    EXPECT_NEAR(text->Alpha(), 0.5f, 1e-4);
    // A tint set meanwhile is kept: only the alpha is tweened.
    text->SetColor({0, 0, 1, text->Alpha()});
    RunFrames(2, 0.25);
    EXPECT_EQ(text->GetColor(), (Color{0, 0, 1, 0}));
}

TEST_F(UITweensTest, KillingTheGraphicStopsItsFade)
{
    auto* image = Box("Image", nullptr, {0, 0, 10, 10})->AddComponent<Image>();
    Fade(*image, 0.0f, 1.0f);
    RunFrames(2, 0.25);
    const float at = image->Alpha();
    EXPECT_EQ(tween::KillTarget(tween::Target(image)), 1);
    // Another second would have finished the fade if it were still running.
    RunFrames(4, 0.25);
    EXPECT_FLOAT_EQ(image->Alpha(), at);
}

TEST_F(UITweensTest, RealTimeFadeRunsWhilePausedAndStopsWithItsObject)
{
    GameObject* panel = Box("Panel", nullptr, {0, 0, 10, 10});
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* image = Box("Image", panel, {0, 0, 10, 10})->AddComponent<Image>();
    Time::SetTimeScale(0.0f);
    Fade(*group, 0.0f, 0.4f).SetUpdate(true);
    FadeColor(*image, {1, 0, 0, 1}, 0.4f);  // game time: held by the pause
    // 0.6 s of real time is more than the 0.4 s fade needs, while game time stands still.
    RunFrames(6, 0.1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(image->GetColor(), Color::White());
    // Game time must run again, or the colour tween would stay held and never come to a step after
    // its image is destroyed.
    Time::SetTimeScale(1.0f);
    GameObject::Destroy(panel);
    RunFrames(10, 0.1); // the colour tween stops with the destroyed image, without touching it
    EXPECT_EQ(tween::ActiveCount(), 0);
}

} // namespace
} // namespace engine::ui
