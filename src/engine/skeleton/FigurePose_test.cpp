// Figures with art: timelines pose the bones and swap attachments, and the parts are drawn
// on their bones, turned and mirrored as the figure's object is.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::skeleton
{
namespace
{

// A root, a body 1 unit up and an arm on the body 0.5 to the right; the arm's picture sits
// 0.25 further along it. "Skill_1" swings the arm, lifts and squashes the body and swaps the
// face; "Stand" has no timelines.
constexpr const char* PosedJson = R"({
  "bounds": {"x": -1, "y": 0, "width": 2, "height": 2},
  "bones": [{"name": "root"},
            {"name": "body", "parent": "root", "y": 1},
            {"name": "arm", "parent": "body", "x": 0.5, "rotation": 10}],
  "slots": [{"name": "torso", "bone": "body", "attachment": "torso"},
            {"name": "face", "bone": "body", "attachment": "face"},
            {"name": "arm", "bone": "arm", "attachment": "arm"}],
  "skins": [{"name": "default", "attachments": {"torso": "torso", "face": "face", "arm": "arm"}},
            {"name": "masked", "attachments": {"face": "mask"}},
            {"name": "armored", "attachments": {"torso": "armor"}}],
  "attachments": {"torso": {"image": "Art/test/torso", "width": 1, "height": 1},
                  "face": {"image": "Art/test/face", "y": 0.6, "width": 0.5, "height": 0.5},
                  "face_hurt": {"image": "Art/test/face_hurt", "y": 0.6, "width": 0.5, "height": 0.5},
                  "arm": {"image": "Art/test/arm", "x": 0.25, "width": 0.5, "height": 0.2}},
  "animations": [
    {"name": "Stand", "duration": 1.0, "loop": true},
    {"name": "Skill_1", "duration": 1.0,
     "bones": {"arm": {"rotate": [[0, 0], [0.5, 80], [1, 0]]},
               "body": {"translate": [[0, 0, 0], [0.5, 0, 0.2]], "scale": [[0, 1, 1], [1, 2, 0.5]]}},
     "attachments": {"face": [[0, "face"], [0.3, "face_hurt"], [0.8, "face"]]}}]
})";

constexpr float Near = 1e-4f;

TEST(FigurePoseTest, TimelinesPoseTheBonesBetweenKeysAndHoldTheLastOne)
{
    auto data = SkeletonData::Parse("posed_SkeletonData", PosedJson);
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "Skill_1", false);
    struct Case
    {
        float at;            // seconds into Skill_1
        float armRotation;   // setup 10 plus the key's
        float bodyY;         // setup 1 plus the offset
        float bodyScaleX;    // factor of the setup scale
        const char* face;    // attachment shown
    };
    const Case cases[] = {
        {0.0f, 10.0f, 1.0f, 1.0f, "face"},
        {0.25f, 50.0f, 1.1f, 1.25f, "face"},
        {0.5f, 90.0f, 1.2f, 1.5f, "face_hurt"},
        {0.75f, 50.0f, 1.2f, 1.75f, "face_hurt"}, // past the last translate key: held
        {1.5f, 10.0f, 1.2f, 2.0f, "face"},        // past the end of a one-shot: its last pose
    };
    float now = 0.0f;
    for (const Case& c : cases)
    {
        state.Update(c.at - now);
        now = c.at;
        state.Apply(skeleton);
        const Bone* arm = skeleton.FindBone("arm");
        const Bone* body = skeleton.FindBone("body");
        EXPECT_NEAR(arm->Rotation(), c.armRotation, Near) << "at " << c.at;
        EXPECT_NEAR(body->Y(), c.bodyY, Near) << "at " << c.at;
        EXPECT_NEAR(body->ScaleX(), c.bodyScaleX, Near) << "at " << c.at;
        EXPECT_EQ(skeleton.GetAttachment("face"), c.face) << "at " << c.at;
        // The arm hangs on the posed body: its world place follows the body's lift.
        EXPECT_NEAR(arm->WorldY(), c.bodyY, Near) << "at " << c.at;
    }

    // An animation without timelines puts the figure back in its setup pose and skin.
    state.SetAnimation(0, "Stand", true);
    state.Update(0.1f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("arm")->Rotation(), 10.0f, Near);
    EXPECT_NEAR(skeleton.FindBone("body")->ScaleX(), 1.0f, Near);
    EXPECT_EQ(skeleton.GetAttachment("face"), "face");
}

// The pose puts back each frame only the slots that changed; a skin applied in between is the
// setup the slots go back to, the swapped one and the others alike.
TEST(FigurePoseTest, SlotsGoBackToTheSkinAppliedWhileATimelineSwappedOne)
{
    auto data = SkeletonData::Parse("posed_SkeletonData", PosedJson);
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    ASSERT_TRUE(skeleton.SetSkin("armored"));
    AnimationState state(data);
    state.SetAnimation(0, "Skill_1", false);
    state.Update(0.5f);
    state.Apply(skeleton);
    ASSERT_EQ(skeleton.GetAttachment("face"), "face_hurt");
    ASSERT_EQ(skeleton.GetAttachment("torso"), "armor");
    ASSERT_TRUE(skeleton.SetSkin("masked")); // has no torso: the default skin's is the setup now
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.GetAttachment("face"), "face_hurt") << "the timeline still holds it";
    state.SetAnimation(0, "Stand", true);
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.GetAttachment("face"), "mask");
    EXPECT_EQ(skeleton.GetAttachment("torso"), "torso");
    EXPECT_EQ(skeleton.GetAttachment("arm"), "arm");
}

// A pose is taken by each part when read, yet is the one of the moment it was applied: the
// state moving on, or another animation set, does not reach it; a bone set by hand keeps its
// value until the next pose.
TEST(FigurePoseTest, APoseReadLaterIsTheOneAppliedAndHandSetBonesHoldUntilTheNext)
{
    auto data = SkeletonData::Parse("posed_SkeletonData", PosedJson);
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "Skill_1", false);
    state.Update(0.5f);
    state.Apply(skeleton);
    state.Update(0.25f);
    state.SetAnimation(0, "Stand", true);
    EXPECT_NEAR(skeleton.FindBone("arm")->Rotation(), 90.0f, Near);
    EXPECT_NEAR(skeleton.FindBone("arm")->WorldY(), 1.2f, Near);
    EXPECT_EQ(skeleton.GetAttachment("face"), "face_hurt");

    skeleton.FindBone("body")->SetPosition(0.0f, 3.0f);
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(skeleton.FindBone("arm")->WorldY(), 3.0f, Near);
    EXPECT_NEAR(skeleton.FindBone("arm")->Rotation(), 90.0f, Near);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("body")->Y(), 1.0f, Near);
    EXPECT_NEAR(skeleton.FindBone("arm")->Rotation(), 10.0f, Near);
    EXPECT_EQ(skeleton.GetAttachment("face"), "face");
}

// World values are worked out when read, yet are those of the pose at UpdateWorldTransform:
// whatever is read first, and though the local pose changes before the next one.
TEST(FigurePoseTest, WorldValuesAreThoseOfThePoseAtTheLastWorldUpdateWhenReadLater)
{
    auto data = SkeletonData::Parse("posed_SkeletonData", PosedJson);
    ASSERT_TRUE(data);
    AnimationState state(data);
    state.SetAnimation(0, "Skill_1", false);
    state.Update(0.25f);
    Skeleton parentsFirst(data);
    Skeleton childFirst(data);
    state.Apply(parentsFirst);
    state.Apply(childFirst);
    const Bone* body = parentsFirst.FindBone("body");
    const Bone* arm = parentsFirst.FindBone("arm");
    const float bodyY = body->WorldY();
    const Vector2 hand = arm->LocalToWorld(0.5f, 0.0f);
    // Read in the other order, the values are the same to the last bit.
    EXPECT_EQ(childFirst.FindBone("arm")->LocalToWorld(0.5f, 0.0f).x, hand.x);
    EXPECT_EQ(childFirst.FindBone("arm")->LocalToWorld(0.5f, 0.0f).y, hand.y);
    EXPECT_EQ(childFirst.FindBone("body")->WorldY(), bodyY);

    // A change of the local pose shows in the world values only after the next update, for
    // the bone and for the bones hanging on it, though none of them was read before it.
    state.Apply(childFirst);
    Bone* movedBody = childFirst.FindBone("body");
    movedBody->SetPosition(0.0f, 3.0f);
    childFirst.FindBone("arm")->SetRotation(0.0f);
    EXPECT_EQ(childFirst.FindBone("arm")->LocalToWorld(0.5f, 0.0f).y, hand.y);
    EXPECT_EQ(movedBody->WorldY(), bodyY);
    childFirst.UpdateWorldTransform();
    EXPECT_NEAR(movedBody->WorldY(), 3.0f, Near);
    EXPECT_NEAR(childFirst.FindBone("arm")->LocalToWorld(0.5f, 0.0f).y, 3.0f, Near) << "the arm now lies flat";

    // Posing afresh drops the changes: the same pose gives the same values again.
    state.Apply(childFirst);
    EXPECT_EQ(childFirst.FindBone("body")->WorldY(), bodyY);
    EXPECT_EQ(childFirst.FindBone("arm")->LocalToWorld(0.5f, 0.0f).x, hand.x);
}

TEST(FigurePoseTest, KeysOfTheWrongShapeAndTimelinesOfUnknownPartsAreSkippedWithOneLine)
{
    engine::testing::LogRecorder log;
    auto data = SkeletonData::Parse("broken_SkeletonData", R"({
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
      "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"}],
      "attachments": {"arm": {"image": "Art/test/arm", "width": 1, "height": 1}, "nothing": {"width": 1}},
      "animations": [{"name": "Skill_1", "duration": 1.0,
        "bones": {"arm": {"rotate": [[0, 0], [0.5, "up"], [1], [1, 30]]}, "tail": {"rotate": [[0, 5]]}},
        "attachments": {"arm": [[0, 7], [0.5, "arm"]], "wing": [[0, "wing"]]}}]})");
    ASSERT_TRUE(data);
    const AnimationData* skill = data->FindAnimation("Skill_1");
    ASSERT_EQ(skill->bones.size(), 1u);
    EXPECT_EQ(skill->bones[0].keys.size(), 2u) << "the two well-formed keys stay";
    ASSERT_EQ(skill->attachments.size(), 1u);
    EXPECT_EQ(skill->attachments[0].keys.size(), 1u);
    EXPECT_EQ(data->Attachments().size(), 1u) << "an attachment without an image is no picture";
    EXPECT_EQ(log.Count("broken_SkeletonData: malformed entries"), 1u);
}

using FigureArtTest = engine::ui::testing::UiTest;

std::vector<engine::ui::testing::RecordingBackend::Call> Calls(const engine::ui::testing::RecordingBackend& backend,
                                                               const char* kind)
{
    std::vector<engine::ui::testing::RecordingBackend::Call> out;
    for (const auto& call : backend.calls)
        if (call.kind == kind)
            out.push_back(call);
    return out;
}

TEST_F(FigureArtTest, PartsAreDrawnOnTheirBonesInSlotOrderAndMirroredOnTheEnemySide)
{
    auto* camera = GameObject::Create("InGameCamera")->AddComponent<Camera>();
    camera->SetOrthographicSize(3.6f); // 100 pixels a unit, the origin at the screen's centre
    GameObject* side = GameObject::Create("Side");
    GameObject* unit = GameObject::Create("Unit", side);
    auto* figure = unit->AddComponent<SkeletonAnimation>();
    figure->Initialize(SkeletonData::Parse("posed_SkeletonData", PosedJson));
    RunFrames(1);

    auto images = Calls(*recorder, "image");
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].what, "Art/test/torso");
    EXPECT_EQ(images[1].what, "Art/test/face");
    EXPECT_EQ(images[2].what, "Art/test/arm");
    EXPECT_TRUE(Calls(*recorder, "rect").empty()) << "a figure with art draws no labelled box";
    // The torso: 100 x 100 pixels centred one unit above the origin.
    EXPECT_NEAR(images[0].rect.x, 590.0f, 0.01f);
    EXPECT_NEAR(images[0].rect.y, 410.0f, 0.01f);
    EXPECT_NEAR(images[0].rect.width, 100.0f, 0.01f);
    // The arm: turned 10 degrees, its centre 0.25 along the turned bone from the shoulder.
    const float r = 10.0f * 3.14159265f / 180.0f;
    EXPECT_NEAR(images[2].degrees, 10.0f, 0.01f);
    EXPECT_FALSE(images[2].flipX);
    EXPECT_NEAR(images[2].rect.x + images[2].rect.width / 2, 640 + 50 + 25 * std::cos(r), 0.01f);
    EXPECT_NEAR(images[2].rect.y + images[2].rect.height / 2, 360 + 100 + 25 * std::sin(r), 0.01f);
    EXPECT_NEAR(images[2].rect.width, 50.0f, 0.01f);
    EXPECT_NEAR(images[2].rect.height, 20.0f, 0.01f);

    // Mirrored left to right, as the enemy side is: the arm reaches left, mirrored, and
    // turns the other way.
    side->Transform().SetLocalScale({-1, 1, 1});
    RunFrames(1);
    images = Calls(*recorder, "image");
    ASSERT_EQ(images.size(), 3u);
    EXPECT_TRUE(images[2].flipX);
    EXPECT_NEAR(images[2].degrees, -10.0f, 0.01f);
    EXPECT_NEAR(images[2].rect.x + images[2].rect.width / 2, 640 - 50 - 25 * std::cos(r), 0.01f);
}

TEST_F(FigureArtTest, AWorldUnitFigureInTheUIIsFittedIntoItsRectangleAndItsBonesWithIt)
{
    // 200 x 400 UI units from (100, 100): the 2 x 2 bounds fit at 100 units each, centred.
    GameObject* holder = Box("SD", nullptr, {100, 100, 200, 400});
    auto* figure = holder->AddComponent<SkeletonGraphic>();
    figure->Initialize(SkeletonData::Parse("posed_SkeletonData", PosedJson));
    RunFrames(1);
    const auto images = Calls(*recorder, "image");
    ASSERT_EQ(images.size(), 3u);
    // The torso's centre is the body bone, 1 unit up: the bounds' centre, the rectangle's.
    EXPECT_NEAR(images[0].rect.x + images[0].rect.width / 2, 200.0f, 0.01f);
    EXPECT_NEAR(images[0].rect.y + images[0].rect.height / 2, 300.0f, 0.01f);
    EXPECT_NEAR(images[0].rect.width, 100.0f, 0.01f);
    const auto root = figure->GetBoneWorldPosition("root");
    ASSERT_TRUE(root.has_value());
    EXPECT_NEAR(root->y, 200.0f, 0.01f) << "the feet one unit (100) below the centre";
}

TEST_F(FigureArtTest, AFigureWithoutArtIsALabelledBoxReportedOnce)
{
    engine::testing::LogRecorder log;
    auto* camera = GameObject::Create("InGameCamera")->AddComponent<Camera>();
    camera->SetOrthographicSize(3.6f);
    for (const char* name : {"A", "B"})
    {
        auto* figure = GameObject::Create(name)->AddComponent<SkeletonAnimation>();
        figure->Initialize(SkeletonData::Parse("bare_SkeletonData", R"({"bones": [{"name": "root"}]})"));
    }
    RunFrames(3);
    EXPECT_EQ(Calls(*recorder, "rect").size(), 2u);
    EXPECT_EQ(log.Count("figure bare_SkeletonData has no art"), 1u);
}

} // namespace
} // namespace engine::skeleton
