#pragma once
// The lobby wallpapers: a scene of parts that shows the period of the day by the local clock.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "lobby/Type_LobbyDay.h"

class LobbyBackgroundObjectBase;

namespace engine
{
class GameObject;
} // namespace engine

using LobbyObjectList = std::vector<engine::Ref<engine::GameObject>>;

/// The root component of a wallpaper template. Child 0 of the root holds everything drawn.
/// Set up before its first frame (period applied, child 0 hidden again); the controller
/// then shows it. While shown it looks at the local clock once a real minute and animates
/// into the next period when its first hour has come.
class LobbyBackground_Base : public MessageListener
{
public:
    struct DayData
    {
        Type_LobbyDay DayType = Type_LobbyDay::None;
        int32_t BeginHour = 0;
    };

    /// Seconds of real time between two looks at the clock.
    static constexpr float HourCheckInterval = 60.0f;

    std::vector<float> CloudDurationList;

    void Show_Animation();
    void Show() { Show_Animation(); }
    void Hide_Animation();
    void ChangeCheck(bool force);
    void SetDay(Type_LobbyDay day, bool force);
    std::optional<DayData> GetCurrentDayData() const;
    static int32_t GetCurrentHour();
    void ShowDay(float delay, Type_LobbyDay day);
    void SetLastDay(Type_LobbyDay day) { _lastDayType = day; }

    int32_t DayRange() const { return _dayRange; }
    void SetDayRange(int32_t hour);

    Type_LobbyDay LastDayType() const { return _lastDayType; }
    int32_t CheckNextHour() const { return _checkNextHour; }
    engine::GameObject* Background() const;
    const std::vector<LobbyBackgroundObjectBase*>& Parts() const { return _lobbyTownBackgroundObjectList; }
    const std::string& AtlasName() const { return _atlasName; }

    virtual int32_t GetNextHour(Type_LobbyDay day) const;
    virtual void StartImpl() {}
    virtual void ShowImpl() {}
    virtual void HideImpl() {}
    virtual void ChangeDay(Type_LobbyDay /*day*/) {}
    virtual void UpdateDayRange(int32_t /*hour*/) {}
    virtual void ShowDayObjects(Type_LobbyDay /*day*/) {}

protected:
    void Start() override;
    /// Sets the atlas and the period list from the template's values; runs before set-up.
    virtual void Prepare() {}
    void Update() override;

    /// Every part: the animated change into `day` over `duration`.
    void ChangeParts(Type_LobbyDay day, float duration);
    /// The hour of the first entry of `_dayDataList` of type `day`, or 0.
    int32_t BeginHourOf(Type_LobbyDay day) const;
    static void DisableObjectList(const LobbyObjectList& list);
    static void ShowObjectList(const LobbyObjectList& list);

    std::vector<LobbyBackgroundObjectBase*> _lobbyTownBackgroundObjectList;
    std::vector<DayData> _dayDataList;
    Type_LobbyDay _lastDayType = Type_LobbyDay::None;
    engine::Ref<engine::GameObject> _background;
    int32_t _checkNextHour = 0;
    bool _nextCheck = false;
    int32_t _dayRange = 0;
    std::string _atlasName;

private:
    engine::Routine ShowDayLater(float delay, Type_LobbyDay day);
    float _sinceHourCheck = 0.0f;
    engine::RoutineHandle _showDayRoutine{};
};
