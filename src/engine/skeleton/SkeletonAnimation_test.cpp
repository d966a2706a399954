/*
 * Runs figures through real engine frames and checks where their bones end up, how their time
 * advances, which callbacks fire and what their tint and skin become. MakeFigure builds each
 * figure from the JSON below, with Idle as its starting animation. Idle has no timelines, so bones
 * stay in the setup pose and the expected positions can be worked out by hand. Frames last 0.125
 * s, which a float holds exactly, so the times add up without rounding.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tween/Tweening.h"

namespace engine::skeleton
{
namespace
{

// A figure of the tests' own: a root, a body bone above it and a head bone on a turned
// neck, so that world positions exercise parent rotation.
constexpr const char* FigureJson = R"({
  "bounds": {"x": -0.5, "y": 0, "width": 1, "height": 2},
  "bones": [
    {"name": "root"},
    {"name": "Fix_Body", "parent": "root", "x": 0.5, "y": 1.0},
    {"name": "neck", "parent": "Fix_Body", "y": 0.5, "rotation": 90},
    {"name": "UI_Head_top", "parent": "neck", "x": 0.25}
  ],
  "slots": [{"name": "body", "bone": "Fix_Body", "attachment": "body"}],
  "skins": [{"name": "default", "attachments": {"body": "body"}},
            {"name": "skin02", "attachments": {"body": "body_02"}}],
  "animations": [{"name": "Idle", "duration": 1.0, "loop": true},
                 {"name": "Skill_1", "duration": 0.5, "events": [{"name": "hit", "time": 0.25}]}]
})";

class SkeletonAnimationTest : public engine::testing::EngineTest
{
protected:
    SkeletonAnimation* MakeFigure(const char* name = "unit")
    {
        GameObject* o = GameObject::Create(name);
        auto* figure = o->AddComponent<SkeletonAnimation>();
        // Set before Initialize, which is what starts it; the tests count on Idle being on track
        // 0.
        figure->SetStartingAnimation("Idle", true);
        figure->Initialize(SkeletonData::Parse("sd_test_SkeletonData", FigureJson));
        return figure;
    }
};

// The head's expected place follows the chain: body at (0.5, 1.0), neck 0.5 above it at (0.5,
// 1.5), and the neck's quarter turn makes the head's x of 0.25 point up, giving (0.5, 1.75).
// Object scale and position come last: scale 2 gives (1.0, 3.5), and a mirrored figure at x = 2
// has its body at 2 - 0.5 = 1.5.
TEST_F(SkeletonAnimationTest, BoneWorldPositionsFollowTheObjectsTransform)
{
    struct Case
    {
        Vector3 position;
        Vector3 scale;
        const char* bone;
        Vector3 expected;
    } cases[] = {
        // position      scale            bone            world position
        {{0, 0, 0},      {1, 1, 1},       "Fix_Body",     {0.5f, 1.0f, 0}},
        {{0, 0, 0},      {1, 1, 1},       "UI_Head_top",  {0.5f, 1.75f, 0}}, // turned up by the neck
        {{2, 1, 0},      {1, 1, 1},       "Fix_Body",     {2.5f, 2.0f, 0}},
        {{2, 1, 0},      {-1, 1, 1},      "Fix_Body",     {1.5f, 2.0f, 0}},  // mirrored figure
        {{0, 0, 0},      {2, 2, 1},       "UI_Head_top",  {1.0f, 3.5f, 0}},
    };
    SkeletonAnimation* figure = MakeFigure();
    for (const Case& c : cases)
    {
        figure->Transform().SetLocalPosition(c.position);
        figure->Transform().SetLocalScale(c.scale);
        auto p = figure->GetBoneWorldPosition(c.bone);
        ASSERT_TRUE(p.has_value()) << c.bone;
        EXPECT_NEAR(p->x, c.expected.x, 1e-5f) << c.bone;
        EXPECT_NEAR(p->y, c.expected.y, 1e-5f) << c.bone;
    }
    EXPECT_FALSE(figure->GetBoneWorldPosition("missing").has_value());
    const Bone* head = figure->FindBone("UI_Head_top");
    // The head has no rotation of its own; the 90 degrees come from the neck.
    EXPECT_NEAR(head->WorldRotationX(), 90.0f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, FramesAdvanceItOnGameTimeAndAManualUpdateMovesItWhilePaused)
{
    SkeletonAnimation* figure = MakeFigure();
    auto entry = figure->GetAnimationState()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(figure->CurrentAnimationName(), "Idle");
    // Four frames of 0.125 s make 0.5 s.
    RunFrames(4, 0.125);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.5f);

    Time::SetTimeScale(0.0f);
    RunFrames(4, 0.125);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.5f) << "a time scale of 0 holds the figure";
    figure->Update(0.25f);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.75f) << "a screen advances it by hand";

    Time::SetTimeScale(2.0f);
    figure->SetTimeScale(0.5f);
    // The engine's scale of 2 and the figure's 0.5 cancel out, so two frames add 2 * 0.125 = 0.25
    // s to the 0.75 reached before.
    RunFrames(2, 0.125);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 1.0f);
}

TEST_F(SkeletonAnimationTest, EventsOfAnAnimationFireDuringFrames)
{
    SkeletonAnimation* figure = MakeFigure();
    int hits = 0;
    bool completed = false;
    auto entry = figure->GetAnimationState()->SetAnimation(0, "Skill_1", false);
    entry->OnEvent([&](const auto&, const EventData& e) { hits += e.name == "hit"; });
    entry->OnComplete([&](const auto&) { completed = true; });
    // The first frame ends at 0.125 s, before the event at 0.25; the second lands exactly on it
    // and must fire it.
    RunFrames(1, 0.125);
    EXPECT_EQ(hits, 0);
    RunFrames(1, 0.125);
    EXPECT_EQ(hits, 1);
    // These frames reach 0.75 s, past the 0.5 s duration: the animation completes and, as it does
    // not loop, the hit is not heard again.
    RunFrames(4, 0.125);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(completed);
}

TEST_F(SkeletonAnimationTest, SkinTintAndFade)
{
    SkeletonAnimation* figure = MakeFigure();
    EXPECT_EQ(figure->GetSkeleton()->GetAttachment("body"), "body");
    EXPECT_TRUE(figure->SetSkin("skin02"));
    EXPECT_EQ(figure->GetSkeleton()->GetAttachment("body"), "body_02");
    EXPECT_FALSE(figure->SetSkin("skin09"));
    // The failed switch to skin09 must leave skin02 applied, which the text shows.
    EXPECT_EQ(figure->DebugText(), "sd_test_SkeletonData [skin02] Idle");

    figure->SetColor(Color(1.0f, 0.5f, 0.5f, 1.0f));
    figure->Fade(0.0f, 0.5f).SetEase(tween::Ease::Linear);
    // Half of the 0.5 s fade has run, so a linear ease stands at alpha 0.5.
    RunFrames(2, 0.125);
    EXPECT_FLOAT_EQ(figure->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(figure->GetColor().g, 0.5f) << "the tint stays";
    // The count of 1 shows that the fade was still running and had the figure as its target.
    EXPECT_EQ(tween::KillTarget(figure), 1);

    // A fade of a figure that is destroyed stops with it.
    SkeletonAnimation* doomed = MakeFigure("doomed");
    int completions = 0;
    doomed->Fade(0.0f, 0.5f).OnComplete([&] { ++completions; });
    RunFrames(1, 0.125);
    GameObject::Destroy(&doomed->GameObject());
    // With the frame before the destroy this makes 0.875 s, longer than the fade, so a surviving
    // tween would have completed by now.
    RunFrames(6, 0.125);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

// A figure re-initialised or cleared from inside a callback of its own state: the old
// state stops at once and nothing touches freed memory (run under ASan).
TEST_F(SkeletonAnimationTest, ReInitialisingOrClearingFromItsOwnCallbacks)
{
    auto data = SkeletonData::Parse("sd_test_SkeletonData", FigureJson);
    enum class Action { Reinitialise, Clear };
    enum class Where { Event, Complete, Start, End };
    struct Case
    {
        Action action;
        Where where;
    };
    const Case cases[] = {{Action::Reinitialise, Where::Event}, {Action::Clear, Where::Event},
                          {Action::Reinitialise, Where::Complete}, {Action::Clear, Where::Complete},
                          {Action::Reinitialise, Where::Start}, {Action::Clear, Where::End}};
    for (const Case& c : cases)
    {
        SkeletonAnimation* figure = MakeFigure();
        int calls = 0;
        // The figure is captured by value and the rest by reference, so the callback must not
        // outlive this pass of the loop.
        auto act = [&, figure](const auto&...) {
            ++calls;
            if (c.action == Action::Reinitialise)
                figure->Initialize(data);
            else
                figure->Clear();
        };
        AnimationState* state = figure->GetAnimationState();
        state->AddEventListener([&](const auto&, const EventData&) { ++calls; }); // must not hear more
        switch (c.where)
        {
        case Where::Event: state->AddEventListener(act); break;
        case Where::Complete: state->AddCompleteListener(act); break;
        case Where::Start: state->AddStartListener(act); break;
        case Where::End: state->AddEndListener(act); break;
        }
        auto entry = state->SetAnimation(0, "Skill_1", false);
        // The entry can be null, so its own listener is added only when there is one.
        if (entry)
            entry->OnEvent([&](const auto&, const EventData&) { ++calls; });
        // The first step crosses the event at 0.25 s and the second, at 0.6 s in all, the end at
        // 0.5 s. Once the callback has acted, the later steps drive the replacement state or an
        // empty figure.
        figure->Update(0.3f);
        figure->Update(0.3f);
        figure->Update(1.0f);
        EXPECT_EQ(figure->IsValid(), c.action == Action::Reinitialise);
        if (c.action == Action::Reinitialise)
            EXPECT_EQ(figure->CurrentAnimationName(), "Idle");
        EXPECT_GE(calls, 1);
        // One run of Skill_1 gives at most three calls: the hit heard by the state's listener and
        // by the entry's, and the action once. More would mean that the old state went on calling.
        EXPECT_LE(calls, 3);
        engine::GameObject::Destroy(&figure->GameObject());
        RunFrames(1);
    }
}

// A failed load leaves a new figure without a state; its getters answer null or empty, and the
// frames at the end must run without one.
TEST_F(SkeletonAnimationTest, AFigureWithoutDataIsInert)
{
    GameObject* o = GameObject::Create("empty");
    auto* figure = o->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(figure->Initialize("Characters/nowhere/sd_missing_SkeletonData"));
    EXPECT_FALSE(figure->IsValid());
    EXPECT_EQ(figure->GetAnimationState(), nullptr);
    EXPECT_FALSE(figure->SetSkin("skin01"));
    EXPECT_EQ(figure->CurrentAnimationName(), "");
    RunFrames(2);
}

} // namespace
} // namespace engine::skeleton
