#pragma once
// Two clouds (children 0 and 1) drifting left at the wallpaper's speed for `Index`, jumping
// back to the right edge when they pass the left one.

#include "lobby/LobbyBackgroundObjectBase.h"

namespace engine
{
class GameObject;
} // namespace engine

/// Two clouds (children 0 and 1) drifting left at the wallpaper's speed for `Index`, jumping
/// back to the right edge when they pass the left one.
class LobbyBackgroundObjectCloud final : public LobbyBackgroundObjectBase
{
public:
    static constexpr float CheckMinX = -14.0f;
    static constexpr float CheckMaxX = 14.0f;
    int32_t Index = 0;

    void SetImpl(Type_LobbyDay day) override;
    void ManualUpdate(float deltaTime) override;
    float Duration() const { return _duration; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _duration = 0.0f;
    engine::Vector3 _originPos1{};
    engine::Vector3 _originPos2{};
    engine::Ref<engine::GameObject> _moveTransform1;
    engine::Ref<engine::GameObject> _moveTransform2;
    engine::Vector3 _move{};
};
