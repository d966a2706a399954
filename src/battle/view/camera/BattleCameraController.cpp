/*
 * Turns camera requests from the message bus into tweens and stepped offsets on a rig, its shake
 * node and two cameras. `OnMessage` is the way in: while the lock is set it drops everything but
 * the unlock, otherwise it passes the payload to one handler per request. Zooms and moves first
 * end the tweens they replace, and zoom sizes are computed from the rest size that `Start` records
 * and a resolution event overwrites. A stepped shake is queued whole by `Shake` and played by
 * `Update` one point at a time, while a tweened shake runs on the same node. `StopShake` ends both
 * kinds.
 */
#include "battle/view/camera/BattleCameraController.h"

#include <algorithm>

#include "records/Msg_BattleFX.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/Tweening.h"

namespace
{
using ID = MessageID;
namespace tw = engine::tween;

// `Zoom` gives these targets the facing rule and the `ZoomValkyrieBase` offsets. A troop has its
// own branches there, and any other target is refused.
bool IsSingleTarget(Msg_BattleCameraZoom::Target target)
{
    using T = Msg_BattleCameraZoom::Target;
    return target == T::Ally || target == T::Monster || target == T::Enemy;
}

/// Whether a single target's x offset turns with the way the target faces: heroines of either
/// side and heroine-like monsters face the way their node's scale says; without a node the
/// opposing side always faces left. A plain monster's offset never turns.
bool FlipsOffset(const Msg_BattleCameraZoom& zoom)
{
    using T = Msg_BattleCameraZoom::Target;
    const bool tavrin = zoom.TargetType == T::Monster && zoom.MonsterType == Type_Monster::Tavrin;
    // A node decides alone, even against the default of its type: an enemy whose node has a
    // positive x scale is not flipped, though an enemy without a node is. The scale is the world
    // one, so a mirrored parent counts too.
    if (const engine::GameObject* node = zoom.TargetTransform.Get())
        return node->Transform().LossyScale().x < 0.0f && (zoom.TargetType == T::Ally || zoom.TargetType == T::Enemy || tavrin);
    return zoom.TargetType == T::Enemy || tavrin;
}

} // namespace

void BattleCameraController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    // Each id here needs its case in `OnMessage`, and each case there needs its id here, or the
    // request has no effect.
    for (ID id : {ID::Call_Battle_CameraZoom, ID::Call_Battle_CameraMoveX, ID::Call_Battle_CameraShake,
                  ID::Call_Battle_CameraShake_Tween, ID::Call_Battle_CameraShake_Stop, ID::Call_Battle_CameraLock,
                  ID::Call_Battle_CameraUnlock, ID::Event_Resolution_ChangedCameraSize})
        AddListener(id);
}

void BattleCameraController::Start()
{
    // Recorded as a local position, which is why a restore uses `LocalMove` while the other zooms
    // travel to a world position.
    if (engine::GameObject* rig = MoveTranform.Get())
        _originMoveTransformLocalPos = rig->Transform().LocalPosition();
    if (engine::Camera* camera = InGameCamera.Get())
        _originOrthographicSize = camera->OrthographicSize();
}

void BattleCameraController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // Handled ahead of the lock test, which would otherwise swallow the one request able to end
    // the lock.
    if (msgID == ID::Call_Battle_CameraUnlock)
    {
        _lock = false;
        return;
    }
    // Resolution changes are dropped as well: a size sent during the lock is not kept for later,
    // so the rest size stays as it was until the next event after the unlock.
    if (_lock)
        return;
    switch (msgID)
    {
    case ID::Call_Battle_CameraZoom:
        if (const auto zoom = data.As<Msg_BattleCameraZoom>())
            Zoom(*zoom);
        break;
    case ID::Call_Battle_CameraMoveX:
        if (const auto move = data.As<Msg_BattleCameraMove>())
            MoveX(move->Position.x, move->Delay, move->Duration, move->Ease);
        break;
    case ID::Call_Battle_CameraShake:
        if (const auto shake = data.As<Msg_BattleCameraShake>())
            Shake(*shake);
        break;
    case ID::Call_Battle_CameraShake_Tween:
        if (const auto shake = data.As<Msg_BattleCameraShake_Tween>())
            ShakeTween(*shake);
        break;
    case ID::Call_Battle_CameraShake_Stop: StopShake(); break;
    case ID::Call_Battle_CameraLock:
        _lock = true;
        // Only the shake ends with the lock. A zoom or move already under way runs on to its goal.
        StopShake();
        break;
    case ID::Event_Resolution_ChangedCameraSize:
        // Stores the size without touching a camera; later zooms and restores are measured from
        // it.
        if (const float* size = data.As<float>())
            _originOrthographicSize = *size;
        break;
    default: break;
    }
}

void BattleCameraController::Zoom(Msg_BattleCameraZoom& zoom)
{
    using T = Msg_BattleCameraZoom::Target;
    using Z = Msg_BattleCameraZoom::Zoom;
    engine::GameObject* rig = MoveTranform.Get();
    // Running tweens end before the request is checked, so a zoom with no usable type or target
    // still halts the in-game camera and the rig where they are.
    if (engine::Camera* camera = InGameCamera.Get())
        tw::KillTarget(*camera);
    if (rig != nullptr)
        tw::KillTarget(*rig);

    if (zoom.ZoomType == Z::Restore)
    {
        if (rig != nullptr)
            tw::LocalMove(rig->Transform(), _originMoveTransformLocalPos, zoom.Duration)
                .SetDelay(zoom.Delay)
                .SetEase(zoom.Ease);
        DOOrthoSizeInGameCamera(_originOrthographicSize, zoom.Delay, zoom.Duration, zoom.Ease, zoom.IndependentUpdate);
        return;
    }
    if ((zoom.ZoomType != Z::In && zoom.ZoomType != Z::Out) ||
        (!IsSingleTarget(zoom.TargetType) && zoom.TargetType != T::Troop))
        return;

    engine::Vector3 goal;
    const engine::Vector3 at = zoom.TargetPosition;
    if (IsSingleTarget(zoom.TargetType))
    {
        // Only the request's own x offset is mirrored, before the base offset is added. For a
        // target at x 3 with an offset of 1 the goal is 2 when flipped and 4 when not.
        if (FlipsOffset(zoom))
            zoom.AddPosition.x = -zoom.AddPosition.x;
        goal = {at.x + zoom.AddPosition.x + ZoomValkyrieBaseX, at.y + zoom.AddPosition.y + ZoomValkyrieBaseY, at.z};
    }
    else if (zoom.ZoomType == Z::In)
        goal = {at.x + zoom.AddPosition.x, at.y + zoom.AddPosition.y + 0.4f, at.z};
    else
    {
        // The rig carries the camera at an offset (the shake, the safe-area shift): keep it, so
        // that the camera itself centres on the troop.
        engine::Vector3 offset;
        // With the camera 0.5 to the right of the rig the offset is -0.5. A troop at x -1 then
        // sends the rig to -1.5, which puts the camera at -1.
        if (rig != nullptr && InGameCamera)
            offset = rig->Transform().Position() - InGameCamera->GameObject().Transform().Position();
        goal = at + offset + engine::Vector3{zoom.AddPosition.x, zoom.AddPosition.y, 0.0f};
    }
    if (rig != nullptr)
        tw::Move(rig->Transform(), goal, zoom.Duration)
            .SetDelay(zoom.Delay)
            .SetEase(zoom.Ease)
            .SetUpdate(zoom.IndependentUpdate);

    // Measured from the rest size, not the current one, so repeated zooms do not add up. From 3.6,
    // a zoom-in at rate 0.5 gives 2.6 and one at 1.8 would give 0 and is raised to 0.5; a zoom-out
    // at rate 10 would give 13.6 and is cut to 5.5.
    const float size = zoom.ZoomType == Z::In
                           ? std::max(ZoomIn_MinCameraSize, _originOrthographicSize + ZoomIn_CameraSize * zoom.Rate)
                           : std::min(ZoomOut_MaxCameraSize, _originOrthographicSize + ZoomOut_CameraSize * zoom.Rate);
    DOOrthoSizeInGameCamera(size, zoom.Delay, zoom.Duration, zoom.Ease, zoom.IndependentUpdate);
}

void BattleCameraController::DOOrthoSizeInGameCamera(float size, float delay, float duration,
                                                     engine::tween::Ease ease, bool independentUpdate)
{
    // Both cameras get the same tween, so the UI keeps the scale of the battle. An unset camera is
    // skipped, and each one's old size tween ends first so that two do not pull at one value.
    for (engine::Camera* camera : {InGameCamera.Get(), UICamera.Get()})
    {
        if (camera == nullptr)
            continue;
        tw::KillTarget(*camera);
        tw::OrthoSize(*camera, size, duration).SetDelay(delay).SetEase(ease).SetUpdate(independentUpdate);
    }
}

void BattleCameraController::MoveX(float x, float delay, float duration, engine::tween::Ease ease)
{
    engine::GameObject* rig = MoveTranform.Get();
    if (rig == nullptr)
        return;
    // Ends a zoom's travel too, as both drive the rig, but leaves the zoom's size tween on the
    // cameras running.
    tw::KillTarget(*rig);
    tw::MoveX(rig->Transform(), x, duration).SetDelay(delay).SetEase(ease);
}

void BattleCameraController::Shake(const Msg_BattleCameraShake& shake)
{
    using S = Msg_BattleCameraShake::Shake;
    // The old stepped shake is cleared before the type is checked, so a request of another type
    // still ends it and puts the node at rest.
    if (engine::GameObject* node = ShakeTranform.Get())
        node->Transform().SetLocalPosition({});
    _shakeQueue.clear();
    _currentShakeInfo.reset();
    if (shake.ShakeType != S::Height && shake.ShakeType != S::Side && shake.ShakeType != S::All)
        return;

    engine::Random& random = engine::Random::Presentation();
    const int32_t count = std::max(0, shake.Count);
    // The duration is shared among the points: 0.4 s over 4 points is 0.1 s each. A count of 0 or
    // less must not reach the division.
    const float interval = count > 0 ? shake.Duraiton / static_cast<float>(count) : shake.Duraiton;
    float sign = random.Range(0, 2) == 0 ? 1.0f : -1.0f;
    for (int32_t index = 0; index < count; ++index)
    {
        // Centred on zero: a range of 10 draws from 0 to 0.1 and subtracts 0.05, giving -0.05 to
        // 0.05 across the swing.
        const float jitter =
            random.Range(0.0f, static_cast<float>(shake.Range) * 0.01f) - static_cast<float>(shake.Range) * 0.005f;
        engine::Vector3 offset;
        switch (shake.ShakeType)
        {
        case S::Height: offset = {jitter, sign * static_cast<float>(shake.Strength) * 0.005f, 0.0f}; break;
        case S::Side: offset = {sign * static_cast<float>(shake.Strength) * 0.005f, jitter, 0.0f}; break;
        case S::All:
            // Twice as wide a swing as the other two, on one axis drawn per point.
            if (random.Range(0, 100) < 50)
                offset = {sign * static_cast<float>(shake.Strength) * 0.01f, jitter, 0.0f};
            else
                offset = {jitter, sign * static_cast<float>(shake.Strength) * 0.01f, 0.0f};
            break;
        }
        _shakeQueue.emplace_back(index, interval, offset, offset);
        sign = -sign;
    }
    // The closing point returns the node to rest. It also keeps the queue from being empty when
    // the count is 0, which `front()` below relies on.
    _shakeQueue.emplace_back(count, interval, engine::Vector3{}, engine::Vector3{});
    _currentShakeInfo = _shakeQueue.front();
    _shakeQueue.pop_front();
    // The first point applies on the next update instead of after a full interval. Four points
    // over 0.4 s therefore fall at 0, 0.1, 0.2 and 0.3 s, with rest at 0.4 s.
    _currentShakeInfo->Delay = 0.0f;
}

void BattleCameraController::ShakeTween(const Msg_BattleCameraShake_Tween& shake)
{
    engine::GameObject* node = ShakeTranform.Get();
    if (node == nullptr)
        return;
    tw::KillTarget(*node);
    tw::ShakePosition(node->Transform(), shake.Duration, {shake.Strength, shake.Strength, shake.Strength},
                      shake.Vibrato, shake.Randomness, true);
}

void BattleCameraController::StopShake()
{
    engine::GameObject* node = ShakeTranform.Get();
    if (node != nullptr)
        tw::KillTarget(*node);
    _shakeQueue.clear();
    // The node takes the offset of the point still waiting, not the rest position, so a stop
    // halfway leaves it displaced. The next stepped shake sets it back to zero.
    if (_currentShakeInfo && node != nullptr)
        node->Transform().SetLocalPosition(_currentShakeInfo->Pos);
    _currentShakeInfo.reset();
}

void BattleCameraController::Update()
{
    MessageListener::Update();
    if (!_currentShakeInfo)
        return;
    // Game time: a shake slows with the battle speed and holds while the game is paused. One
    // point at most per frame, and time left over is not carried into the next point.
    _currentShakeInfo->Delay -= engine::Time::DeltaTime();
    if (_currentShakeInfo->Delay > 0.0f)
        return;
    if (engine::GameObject* node = ShakeTranform.Get())
        node->Transform().SetLocalPosition(_currentShakeInfo->Pos);
    // Once the closing point has been applied the queue is empty, the current point stays unset,
    // and later updates return early.
    _currentShakeInfo.reset();
    if (!_shakeQueue.empty())
    {
        _currentShakeInfo = _shakeQueue.front();
        _shakeQueue.pop_front();
    }
}
