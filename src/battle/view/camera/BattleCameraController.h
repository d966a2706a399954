#pragma once
// The battle camera: zooms, horizontal moves, shakes and the lock.

#include <deque>
#include <optional>

#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

class Msg_BattleCameraShake;
class Msg_BattleCameraShake_Tween;
class Msg_BattleCameraZoom;

namespace engine
{
class Camera;
class GameObject;
} // namespace engine

/// Moves, zooms and shakes the battle's two orthographic cameras on bus requests. Zooms and
/// moves travel the rig (`MoveTranform`); shakes move its child `ShakeTranform`, so a shake
/// never disturbs where a zoom is heading. Every zoom size is relative to the rest size, which
/// is the in-game camera's size when the controller starts and follows each resolution change.
/// While locked every request but the unlock is ignored.
class BattleCameraController : public MessageListener
{
public:
    static constexpr float ZoomOut_MaxCameraSize = 5.5f;
    static constexpr float ZoomIn_CameraSize = -2.0f;
    static constexpr float ZoomOut_CameraSize = 1.0f;
    static constexpr float ZoomValkyrieBaseX = 0.0f;
    static constexpr float ZoomValkyrieBaseY = 0.8f;
    /// The smallest size a zoom-in reaches: a rate of half the rest size or more would bring
    /// the size to zero or below, which shows nothing (or the world upside down).
    static constexpr float ZoomIn_MinCameraSize = 0.5f;

    /// One point of a stepped shake.
    struct ShakeInfo
    {
        ShakeInfo(int32_t index, float delay, engine::Vector3 pos, engine::Vector3 localPos)
            : Index(index), OriginDelay(delay), Delay(delay), Pos(pos), LocalPos(localPos)
        {
        }
        int32_t Index = 0;
        float OriginDelay = 0.0f;
        float Delay = 0.0f; // still to wait before the point applies
        engine::Vector3 Pos;
        engine::Vector3 LocalPos;
    };

    engine::Ref<engine::Camera> InGameCamera;
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::GameObject> ShakeTranform;
    engine::Ref<engine::GameObject> MoveTranform;

    void SetOrthographicSize(float sizeValue) { _originOrthographicSize = sizeValue; }
    float OriginOrthographicSize() const { return _originOrthographicSize; }
    bool IsLocked() const { return _lock; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
    void Update() override;

private:
    void Zoom(Msg_BattleCameraZoom& zoom);
    void DOOrthoSizeInGameCamera(float size, float delay, float duration, engine::tween::Ease ease,
                                 bool independentUpdate);
    void MoveX(float x, float delay, float duration, engine::tween::Ease ease);
    void Shake(const Msg_BattleCameraShake& shake);
    void ShakeTween(const Msg_BattleCameraShake_Tween& shake);
    void StopShake();

    engine::Vector3 _originMoveTransformLocalPos;
    std::deque<ShakeInfo> _shakeQueue;
    std::optional<ShakeInfo> _currentShakeInfo;
    float _originOrthographicSize = 0.0f;
    bool _lock = false;
};
