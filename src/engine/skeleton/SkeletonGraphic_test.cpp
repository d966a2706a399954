/*
 * Runs SkeletonGraphic through whole frames and checks what reaches the recording backend, which
 * clock moves the animation, and where bone followers end up. All the figures share one small JSON
 * text, and time passes only through RunFrames, so track times can be worked out exactly.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::skeleton
{
namespace
{

// Describes no attachments, so a figure made from it is drawn as the labelled box that the first
// test looks for.
constexpr const char* IllustJson = R"({
  "bones": [{"name": "root"}, {"name": "UI_Top", "parent": "root", "y": 300}, {"name": "UI_Middle", "parent": "root", "x": 10, "y": 150}],
  "animations": [{"name": "Idle", "duration": 2.0, "loop": true}]
})";

class SkeletonGraphicTest : public engine::ui::testing::UiTest
{
};

TEST_F(SkeletonGraphicTest, DrawsInItsRectangleWithTheGroupsAlphaAndAdvancesOnGameTime)
{
    GameObject* holder = Box("Illust", nullptr, Rect{100, 50, 400, 600});
    auto* group = holder->AddComponent<engine::ui::CanvasGroup>();
    group->SetAlpha(0.5f);
    auto* figure = holder->AddComponent<SkeletonGraphic>();
    figure->SetStartingAnimation("Idle", true);
    figure->Initialize(SkeletonData::Parse("illustration_move_ally_aria_normal", IllustJson));
    figure->SetAlpha(0.5f);

    // Four frames of 0.125 seconds make the 0.5 expected of the track.
    RunFrames(4, 0.125);
    EXPECT_FLOAT_EQ(figure->GetAnimationState()->GetCurrent(0)->TrackTime(), 0.5f);
    const auto& calls = recorder->calls;
    auto box = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.kind == "rect"; });
    ASSERT_NE(box, calls.end());
    EXPECT_EQ(box->rect, (Rect{100, 50, 400, 600}));
    // The group's 0.5 times the figure's 0.5 gives 0.25, and the placeholder box takes 0.6 of
    // that: 0.15.
    EXPECT_FLOAT_EQ(box->color.a, 0.6f * 0.25f);
    auto label = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.kind == "text"; });
    ASSERT_NE(label, calls.end());
    EXPECT_EQ(label->what, "illustration_move_ally_aria_normal Idle");
}

TEST_F(SkeletonGraphicTest, OnUnscaledTimeItPlaysWhileTheGameIsPaused)
{
    struct Case
    {
        bool unscaled;
        float trackTime; // after 0.5 real seconds at time scale 0
    };
    for (const Case c : {Case{false, 0.0f}, Case{true, 0.5f}})
    {
        auto* figure = Box("Curtain", nullptr, Rect{0, 0, 10, 10})->AddComponent<SkeletonGraphic>();
        figure->SetStartingAnimation("Idle", true);
        figure->Initialize(SkeletonData::Parse("curtain", IllustJson));
        figure->SetUnscaledTime(c.unscaled);
        // Stops game time while the frames still pass in real time, so only the figure on unscaled
        // time reaches 0.5. The scale goes back to 1 before the check, since it is global and
        // would carry over into the next case.
        Time::SetTimeScale(0.0f);
        RunFrames(4, 0.125);
        Time::SetTimeScale(1.0f);
        EXPECT_FLOAT_EQ(figure->GetAnimationState()->GetCurrent(0)->TrackTime(), c.trackTime) << c.unscaled;
    }
}

TEST_F(SkeletonGraphicTest, FollowersSitOnTheirBones)
{
    GameObject* holder = Box("Illust", nullptr, Rect{0, 0, 400, 600});
    auto* figure = holder->AddComponent<SkeletonGraphic>();
    figure->Initialize(SkeletonData::Parse("illust", IllustJson));
    GameObject* top = GameObject::Create("top", holder);
    top->AddComponent<BoneFollower>()->Bind(figure, "UI_Top");
    // No frame has run since Bind, so binding itself must place the follower. As a child of the
    // figure's object it takes the bone's UI position as its local one.
    EXPECT_EQ(top->Transform().LocalPosition(), Vector3(0, 300, 0));

    // Away from the figure's object it takes the bone's world position.
    GameObject* unit = GameObject::Create("unit");
    unit->Transform().SetLocalPosition(Vector3(2, 0, 0));
    auto* sceneFigure = unit->AddComponent<SkeletonAnimation>();
    sceneFigure->Initialize(SkeletonData::Parse("unit", IllustJson));
    GameObject* anchor = GameObject::Create("anchor");
    anchor->AddComponent<BoneFollower>()->Bind(sceneFigure, "UI_Middle");
    // Scaled after Bind, so the anchor is right only once a frame has moved it. The negative x
    // mirrors the figure: 2 + 10 * -0.01 = 1.9, and 150 * 0.01 = 1.5 for y.
    unit->Transform().SetLocalScale(Vector3(-0.01f, 0.01f, 1));
    RunFrames(1);
    EXPECT_NEAR(anchor->Transform().Position().x, 1.9f, 1e-5f);
    EXPECT_NEAR(anchor->Transform().Position().y, 1.5f, 1e-5f);

    GameObject::Destroy(unit);
    // Further frames let the follower update with its figure destroyed; it must neither fail nor
    // jump back to the origin.
    RunFrames(2); // the follower keeps its place once the figure is gone
    EXPECT_NEAR(anchor->Transform().Position().x, 1.9f, 1e-5f);
}

} // namespace
} // namespace engine::skeleton
