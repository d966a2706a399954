// The battle camera: zooms with their size bounds and facing rule, the lock, the stepped shake
// and its stop, the fixed camera's anchor, and the screen fit with the safe-area shift.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "records/Msg_BattleFX.h"
#include "battle/view/camera/BattleCameraController.h"
#include "battle/view/camera/BattleFixCamera.h"
#include "battle/view/camera/InGameResolutionCamera.h"
#include "battle/view/camera/InGameResolutionCamreaPos.h"
#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/TimeManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/HeadlessBackend.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace
{

using ID = MessageID;
using Target = Msg_BattleCameraZoom::Target;
using Zoom = Msg_BattleCameraZoom::Zoom;

// The rig holds the shake node and the shake node holds both cameras, so a camera's world position
// is the sum of a zoom's travel and a shake's offset. The tests read the rig for goals, the shake
// node for offsets and the cameras for sizes.
class BattleCameraTest : public engine::testing::EngineTest
{
protected:
    BattleCameraTest()
    {
        engine::GameObject::Create("MessageController")->AddComponent<MessageController>();
        recorder = engine::GameObject::Create("Recorder")->AddComponent<BusRecorder>();
        move = engine::GameObject::Create("CameraMove");
        shake = engine::GameObject::Create("CameraShake", move);
        inGame = engine::GameObject::Create("Main Camera", shake)->AddComponent<engine::Camera>();
        inGame->SetOrthographicSize(3.6f);
        ui = engine::GameObject::Create("UICamera", shake)->AddComponent<engine::Camera>();
        ui->SetOrthographicSize(3.6f);
        engine::GameObject* object = engine::GameObject::Create("BattleCameraController");
        // The object stays inactive while its references are filled in, so that `Start` finds the
        // rig and the camera and records the rest position and the size of 3.6. The frame at the
        // end lets this happen before a test sends anything.
        object->SetActive(false);
        controller = object->AddComponent<BattleCameraController>();
        controller->InGameCamera = inGame;
        controller->UICamera = ui;
        controller->MoveTranform = move;
        controller->ShakeTranform = shake;
        object->SetActive(true);
        RunFrames(1);
    }

    static void Send(ID id, const engine::Payload& data = {}) { MessageManager::SendMessageImmediate(id, data); }

    // The short duration lets the 30 frames the tests usually run carry a zoom to its goal. Fields
    // not set here keep the message's defaults.
    static std::shared_ptr<Msg_BattleCameraZoom> ZoomRequest(Zoom type, float rate, Target target = Target::Ally)
    {
        auto zoom = std::make_shared<Msg_BattleCameraZoom>();
        zoom->ZoomType = type;
        zoom->Rate = rate;
        zoom->TargetType = target;
        zoom->Duration = 0.2f;
        return zoom;
    }

    /// The shake node's local offset after each of `frames` frames of `delta`.
    std::vector<engine::Vector3> ShakeTrail(int frames, double delta)
    {
        std::vector<engine::Vector3> trail;
        for (int i = 0; i < frames; ++i)
        {
            RunFrames(1, delta);
            trail.push_back(shake->Transform().LocalPosition());
        }
        return trail;
    }

    static std::shared_ptr<Msg_BattleCameraShake> StepShake(int32_t count, float duration)
    {
        auto request = std::make_shared<Msg_BattleCameraShake>();
        // A height shake keeps the random part out of y: a strength of 20 swings exactly 0.1 up or
        // down, while the range of 10 strays at most 0.05 in x.
        request->ShakeType = Msg_BattleCameraShake::Shake::Height;
        request->Count = count;
        request->Range = 10;
        request->Strength = 20;
        request->Duraiton = duration;
        return request;
    }

    /// Indexes of the frames on which the offset changed from `from`, then from each other.
    static std::vector<int> Changes(const std::vector<engine::Vector3>& trail, engine::Vector3 from = {})
    {
        std::vector<int> changes;
        engine::Vector3 last = from;
        for (size_t i = 0; i < trail.size(); ++i)
            if (!(trail[i] == last))
            {
                changes.push_back(static_cast<int>(i));
                last = trail[i];
            }
        return changes;
    }

    BusRecorder* recorder = nullptr;
    engine::GameObject* move = nullptr;
    engine::GameObject* shake = nullptr;
    engine::Camera* inGame = nullptr;
    engine::Camera* ui = nullptr;
    BattleCameraController* controller = nullptr;
};

TEST_F(BattleCameraTest, ZoomSizesFollowTheRestSizeAndStayWithinTheirBounds)
{
    struct Case
    {
        Zoom type;
        float rate;
        float size; // both cameras, from a rest size of 3.6
    };
    const Case cases[] = {
        {Zoom::In, 0.5f, 2.6f},   // the battle finish's zoom: 2 units smaller per unit of rate
        {Zoom::Out, 1.0f, 4.6f},
        {Zoom::Out, 10.0f, 5.5f}, // capped, not 13.6
        {Zoom::In, 1.8f, BattleCameraController::ZoomIn_MinCameraSize}, // would reach 0
        {Zoom::In, 5.0f, BattleCameraController::ZoomIn_MinCameraSize}, // would turn negative
        {Zoom::Restore, 0.0f, 3.6f},
    };
    // The camera is not restored between cases, so each size also shows that the last zoom does
    // not count: after the zoom-in to 2.6, a zoom-out at rate 1 reaches 4.6, not 3.6.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + static_cast<int>(c.rate * 10));
        Send(ID::Call_Battle_CameraZoom, engine::Payload(ZoomRequest(c.type, c.rate)));
        RunFrames(30);
        EXPECT_NEAR(inGame->OrthographicSize(), c.size, 1e-4f);
        EXPECT_NEAR(ui->OrthographicSize(), c.size, 1e-4f);
    }
}

TEST_F(BattleCameraTest, ASingleTargetsOffsetTurnsWithTheWayItFacesButAPlainMonstersNever)
{
    engine::GameObject* facingLeft = engine::GameObject::Create("Unit");
    // A negative x scale is what the controller reads as facing left; the other node keeps its
    // default scale and faces right.
    facingLeft->Transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    engine::GameObject* facingRight = engine::GameObject::Create("Unit");
    struct Case
    {
        Target target;
        Type_Monster kind;
        engine::GameObject* node;
        float x; // the rig's goal x for a target at x 3 and an offset of 1
    };
    // The enemy rows show a node overruling the type: flipped to 2 without one, 4 with a node that
    // faces right. The plain monster stays at 4 even with a node that faces left.
    const Case cases[] = {
        {Target::Enemy, Type_Monster::Normal, nullptr, 2.0f},
        {Target::Monster, Type_Monster::Normal, nullptr, 4.0f},
        {Target::Monster, Type_Monster::Tavrin, nullptr, 2.0f},
        {Target::Ally, Type_Monster::Normal, nullptr, 4.0f},
        {Target::Ally, Type_Monster::Normal, facingLeft, 2.0f},
        {Target::Enemy, Type_Monster::Normal, facingRight, 4.0f},
        {Target::Monster, Type_Monster::Normal, facingLeft, 4.0f},
        {Target::Monster, Type_Monster::Tavrin, facingLeft, 2.0f},
    };
    for (const Case& c : cases)
    {
        // The extra 100 tells apart the rows that share target and kind and differ only in having
        // a node.
        SCOPED_TRACE(static_cast<int>(c.target) * 10 + static_cast<int>(c.kind) + (c.node ? 100 : 0));
        auto zoom = ZoomRequest(Zoom::In, 0.5f, c.target);
        zoom->MonsterType = c.kind;
        // A null node leaves the reference empty, which sends the controller to its rule by type.
        zoom->TargetTransform = c.node;
        zoom->TargetPosition = {3.0f, 1.0f, 0.0f};
        zoom->AddPosition = {1.0f, 0.5f, 0.0f};
        Send(ID::Call_Battle_CameraZoom, engine::Payload(zoom));
        // The rig starts each case where the last one left it. That does not matter, as the goal
        // is a world position and not a step from the current one.
        RunFrames(30);
        const engine::Vector3 at = move->Transform().Position();
        EXPECT_NEAR(at.x, c.x, 1e-4f);
        // The y offset is not mirrored, so it is 1 + 0.5 + 0.8 = 2.3 in every case.
        EXPECT_NEAR(at.y, 1.0f + 0.5f + BattleCameraController::ZoomValkyrieBaseY, 1e-4f);
    }
}

TEST_F(BattleCameraTest, TroopZoomsAimAtTheCentreAndAZoomWithoutTargetLeavesTheCameraWhereItStopped)
{
    auto in = ZoomRequest(Zoom::In, 0.5f, Target::Troop);
    in->TargetPosition = {2.0f, 0.0f, 0.0f};
    Send(ID::Call_Battle_CameraZoom, engine::Payload(in));
    RunFrames(30);
    EXPECT_NEAR(move->Transform().Position().x, 2.0f, 1e-4f);
    // A troop zoom-in lifts the goal by 0.4, not by the 0.8 a single target gets.
    EXPECT_NEAR(move->Transform().Position().y, 0.4f, 1e-4f);

    // The out zoom keeps the camera's own offset from the rig, so the camera centres on the troop.
    shake->Transform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    auto out = ZoomRequest(Zoom::Out, 1.0f, Target::Troop);
    out->TargetPosition = {-1.0f, 0.0f, 0.0f};
    Send(ID::Call_Battle_CameraZoom, engine::Payload(out));
    RunFrames(30);
    // The check is on the camera, not the rig: with the shake node at 0.5 the rig has to stop at
    // -1.5 for the camera to stand at -1.
    EXPECT_NEAR(inGame->GameObject().Transform().Position().x, -1.0f, 1e-4f);
    shake->Transform().SetLocalPosition({});

    auto half = ZoomRequest(Zoom::In, 0.5f, Target::Ally);
    half->TargetPosition = {10.0f, 0.0f, 0.0f};
    // A full second, so that 20 frames leave both the travel and the size change unfinished when
    // the next request arrives.
    half->Duration = 1.0f;
    Send(ID::Call_Battle_CameraZoom, engine::Payload(half));
    RunFrames(20);
    const engine::Vector3 stopped = move->Transform().Position();
    const float stoppedSize = inGame->OrthographicSize();
    // The refused target still ends the running tweens before the controller returns, and no new
    // goal is set.
    Send(ID::Call_Battle_CameraZoom, engine::Payload(ZoomRequest(Zoom::In, 0.5f, Target::None)));
    RunFrames(60);
    // Exact equality holds because nothing writes the position once its tween is gone.
    EXPECT_EQ(move->Transform().Position(), stopped);
    EXPECT_EQ(inGame->OrthographicSize(), stoppedSize);
}

TEST_F(BattleCameraTest, WhileLockedOnlyTheUnlockIsHeard)
{
    Send(ID::Call_Battle_CameraLock);
    // The resolution event goes out after the lock on purpose: it is dropped like the requests,
    // and the rest size below must still be 3.6.
    Send(ID::Event_Resolution_ChangedCameraSize, engine::Payload(4.8f));
    Send(ID::Call_Battle_CameraZoom, engine::Payload(ZoomRequest(Zoom::Out, 1.0f)));
    auto moveX = std::make_shared<Msg_BattleCameraMove>();
    moveX->Position = {5.0f, 0.0f, 0.0f};
    Send(ID::Call_Battle_CameraMoveX, engine::Payload(moveX));
    Send(ID::Call_Battle_CameraShake, engine::Payload(StepShake(4, 0.4f)));
    RunFrames(30);
    EXPECT_FLOAT_EQ(controller->OriginOrthographicSize(), 3.6f);
    EXPECT_FLOAT_EQ(inGame->OrthographicSize(), 3.6f);
    EXPECT_EQ(move->Transform().Position(), engine::Vector3{});
    EXPECT_EQ(shake->Transform().LocalPosition(), engine::Vector3{});

    // Nothing sent during the lock is replayed, so both the size and the move go out again. The
    // same move message that had no effect before now takes the rig to 5.
    Send(ID::Call_Battle_CameraUnlock);
    Send(ID::Event_Resolution_ChangedCameraSize, engine::Payload(4.8f));
    Send(ID::Call_Battle_CameraMoveX, engine::Payload(moveX));
    RunFrames(30);
    EXPECT_FLOAT_EQ(controller->OriginOrthographicSize(), 4.8f);
    EXPECT_NEAR(move->Transform().Position().x, 5.0f, 1e-4f);
}

TEST_F(BattleCameraTest, AStepShakeAppliesItsPointsOnGameTimeAndComesToRest)
{
    struct Case
    {
        float timeScale;
        float duration;
        double delta;             // a frame, chosen so that the points fall on whole frames
        std::vector<int> changes; // frames after the request on which the offset moves
    };
    const Case cases[] = {
        {1.0f, 0.4f, 0.05, {0, 2, 4, 6, 8}},        // first point on the next frame, then every 0.1 s, rest last
        {1.0f, 0.5f, 0.0625, {0, 2, 4, 6, 8}},      // every 0.125 s
        {0.5f, 0.5f, 0.0625, {0, 4, 8, 12, 16}},    // half speed: twice as long
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.timeScale);
        // At half speed a frame of 0.0625 s passes 0.03125 s of game time, so the 0.125 s between
        // points takes four frames instead of two.
        TimeManager::SetBaseSpeed(c.timeScale);
        Send(ID::Call_Battle_CameraShake, engine::Payload(StepShake(4, c.duration)));
        // The last change is due at frame 16 at the latest, so 24 frames leave a tail in which the
        // node must stay at rest. The next case then starts from zero, as `Changes` assumes by
        // default.
        const std::vector<engine::Vector3> trail = ShakeTrail(24, c.delta);
        EXPECT_EQ(Changes(trail), c.changes);
        // Height swings alternate up and down by strength × 0.005, with a jitter of at most
        // range × 0.005 across.
        const engine::Vector3 first = trail[static_cast<size_t>(c.changes[0])];
        const engine::Vector3 second = trail[static_cast<size_t>(c.changes[1])];
        // The first swing may go either way, so only its size is fixed; the second must be its
        // exact opposite.
        EXPECT_FLOAT_EQ(std::fabs(first.y), 0.1f);
        EXPECT_FLOAT_EQ(first.y, -second.y);
        EXPECT_LE(std::fabs(first.x), 0.05f);
        EXPECT_EQ(trail.back(), engine::Vector3{});
    }

    // Paused, nothing moves.
    TimeManager::Pause();
    Send(ID::Call_Battle_CameraShake, engine::Payload(StepShake(4, 0.4f)));
    RunFrames(2, 0.05);
    // The first point waits for no time at all, so it can apply even while game time stands still.
    // The offset is therefore read after two frames and used as the baseline, and the ten frames
    // that follow must not change it.
    const engine::Vector3 held = shake->Transform().LocalPosition();
    EXPECT_EQ(Changes(ShakeTrail(10, 0.05), held), std::vector<int>{});
    // The pause is held by static calls and not by the fixture's own objects, so it is lifted
    // before the test ends.
    TimeManager::Resume();
}

TEST_F(BattleCameraTest, AStopMidShakeLeavesTheOffsetThatWasDueNext)
{
    Send(ID::Call_Battle_CameraShake, engine::Payload(StepShake(4, 0.4f)));
    // Points are 0.1 s apart, so with frames of 0.05 s point 0 applies on the first frame and
    // point 1 on the third.
    RunFrames(3, 0.05); // points 0 and 1 applied; point 2 is due next
    const engine::Vector3 second = shake->Transform().LocalPosition();
    Send(ID::Call_Battle_CameraShake_Stop);
    const engine::Vector3 stopped = shake->Transform().LocalPosition();
    EXPECT_NE(stopped, second);
    EXPECT_NE(stopped, engine::Vector3{});
    // Point 2 swings against point 1, so the opposite sign shows that the stop applied the waiting
    // point and did not keep the old offset.
    EXPECT_FLOAT_EQ(stopped.y, -second.y);
    EXPECT_EQ(Changes(ShakeTrail(10, 0.05), stopped), std::vector<int>{}) << "no point applies after the stop";

    // A shake of no points only comes to rest, on the next frame.
    Send(ID::Call_Battle_CameraShake, engine::Payload(StepShake(0, 0.4f)));
    // No frame is needed to see zero here: the request resets the node before it queues its single
    // closing point.
    EXPECT_EQ(shake->Transform().LocalPosition(), engine::Vector3{});
}

TEST_F(BattleCameraTest, TheFixedCameraAnswersWithItsOwnNodeOnTheNextFrame)
{
    engine::GameObject* fixed = engine::GameObject::Create("BattleFixCamera");
    fixed->AddComponent<BattleFixCamera>();
    // The recorder listens before the request goes out, so an answer given inside the send would
    // show up in the check that follows.
    recorder->Listen(ID::Response_Battle_FixCamera);
    Send(ID::Request_Battle_FixCamera);
    EXPECT_TRUE(recorder->Messages().empty());
    RunFrames(2);
    ASSERT_EQ(recorder->Messages().size(), 1u);
    const auto node = recorder->Messages().front().data.As<engine::Ref<engine::GameObject>>();
    ASSERT_TRUE(node);
    // The payload carries a reference to the node, and it must be the very object that holds the
    // component.
    EXPECT_EQ(node->Get(), fixed);
}

// Needs no fixture, as `FitSize` is called without an object and takes just the two screen sides.
TEST(InGameResolutionCameraFit, TheSizeKeepsTheReferenceWidthOnNarrowScreensAndTheHeightOtherwise)
{
    struct Case
    {
        float width, height, size;
    };
    // The size is half the visible height at 100 pixels a unit, hence the factor 0.005: 720 gives
    // 3.6. At 1024x768, 1280 pixels across need 1280 * 768 / 1024 = 960 down, which gives 4.8.
    const Case cases[] = {
        {1280, 720, 3.6f},  {2400, 1080, 3.6f}, // 16:9 and wider: the height fits
        {1024, 768, 4.8f},  {2312, 1080, 3.6f}, // 4:3: all 1280 reference pixels across
        {720, 1280, 1280.0f * 1280.0f / 720.0f * 0.005f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(InGameResolutionCamera::FitSize(c.width, c.height), c.size, 1e-4f) << c.width << "x" << c.height;
}

TEST_F(BattleCameraTest, TheScreenFitSetsTheRestSizeAndTheRigShiftsIntoTheSafeArea)
{
    engine->SetRenderBackend(std::make_unique<engine::HeadlessBackend>());
    // The cast relies on the line above having just installed this backend. The window is wider
    // than the 2312 pixel safe areas below, so there is a margin to shift by.
    static_cast<engine::HeadlessBackend&>(engine->Renderer()).SetScreenSize({2400.0f, 1080.0f});
    struct Case
    {
        engine::Rect safe;
        float size;
        engine::Vector3 shift;
    };
    // The safe width of 2312 scales to about 1541 reference pixels, or 7.71 units after the factor
    // 0.005. The left cut is 88 of 2400 window pixels, so the shift is about -0.283.
    const float leftShift = -(2312.0f * 720.0f / 1080.0f * 0.005f) * 88.0f / 2400.0f;
    const Case cases[] = {
        {{0, 0, 2400, 1080}, 3.6f, {}},                      // the whole window is safe
        {{88, 0, 2312, 1080}, 3.6f, {leftShift, 0.0f, 0.0f}}, // cut only on the left
        {{0, 0, 2312, 1080}, 3.6f, {}},                      // cut on the right: no shift
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.safe.x);
        // Set before the components are made, so their first frames already see the area of this
        // case.
        engine::Application::SetSafeArea(c.safe);
        engine::GameObject* rig = engine::GameObject::Create("SafeAreaRig");
        rig->AddComponent<InGameResolutionCamreaPos>();
        inGame->GameObject().AddComponent<InGameResolutionCamera>();
        RunFrames(2);
        EXPECT_NEAR(inGame->OrthographicSize(), c.size, 1e-4f);
        // The test sends no size itself, so the controller's rest size has to come from the fit.
        EXPECT_NEAR(controller->OriginOrthographicSize(), c.size, 1e-4f);
        EXPECT_NEAR(rig->Transform().Position().x, c.shift.x, 1e-5f);
        EXPECT_NEAR(rig->Transform().Position().y, c.shift.y, 1e-5f);
    }

    engine::Application::SetSafeArea(engine::Rect{0, 0, 1024, 768});
    // The first object gets the fit without the test giving it a camera, the second with one. The
    // 4:3 area must still bring both the second camera and the controller's rest size to 4.8.
    engine::GameObject::Create("Fit")->AddComponent<InGameResolutionCamera>();
    engine::GameObject* camera = engine::GameObject::Create("Fit2");
    auto* fitted = camera->AddComponent<engine::Camera>();
    camera->AddComponent<InGameResolutionCamera>();
    RunFrames(2);
    EXPECT_NEAR(fitted->OrthographicSize(), 4.8f, 1e-4f);
    EXPECT_NEAR(controller->OriginOrthographicSize(), 4.8f, 1e-4f);
    // The safe area is set through a static call, so it is cleared here and does not carry over
    // into later tests.
    engine::Application::SetSafeArea(std::nullopt);
}

} // namespace
