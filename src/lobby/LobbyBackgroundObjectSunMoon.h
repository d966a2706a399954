#pragma once
// The sun and moon on a wheel turning once a day with the local clock; each is shown while
// the wheel's angle lies between its hide and show angles. Fixed at 466 degrees in the
// evening.

#include "lobby/LobbyBackgroundObjectBase.h"

namespace engine
{
class GameObject;
} // namespace engine

/// The sun and moon on a wheel turning once a day with the local clock; each is shown while
/// the wheel's angle lies between its hide and show angles. Fixed at 466 degrees in the
/// evening.
class LobbyBackgroundObjectSunMoon final : public LobbyBackgroundObjectBase
{
public:
    static constexpr float EveningAngle = 466.0f;

    engine::Ref<engine::GameObject> Sun;
    engine::Ref<engine::GameObject> Moon;
    float ShowSun = 0.0f;
    float HideSun = -180.0f;
    float ShowMoon = -180.0f;
    float HideMoon = -360.0f;

    void SetImpl(Type_LobbyDay day) override;
    void ChangeDayImpl(Type_LobbyDay day, float duration) override;
    void UpdateDay(Type_LobbyDay day);
    void UpdateCycleFromHour(int32_t hour);
    void UpdateCycleFromRealTime();
    void UpdateCycleFromMin(int32_t hour, int32_t minute);

protected:
    void Awake() override;
    void Update() override;

private:
    void Turn(float angle);

    float _checkSecond = 0.0f;
    float _intervalSecond = 30.0f;
    float _anglePerSecond = 0.0f;
};
