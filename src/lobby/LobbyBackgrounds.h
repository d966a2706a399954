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
class LobbyBackgroundObjectSunMoon;

namespace engine
{
class GameObject;
}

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

/// The five-period wallpaper.
class LobbyBackground_01 : public LobbyBackground_Base
{
public:
    float ChangeDuration = 1.0f;
    int32_t DawnTime = 4;
    int32_t MorningTime = 7;
    int32_t AfternoonTime = 11;
    int32_t EveningTime = 17;
    int32_t NightTime = 20;
    LobbyObjectList Dawn, Morning, Afternoon, Evening, Night;
    LobbyObjectList NightToDawn, DawnToMorning, MorningToAfternoon, AfternoonToEvening, EveningToNight;
    LobbyObjectList FromDawn, FromMorning, FromAfternoon, FromEvening, FromNight;

    int32_t GetNextHour(Type_LobbyDay day) const override;
    void StartImpl() override;
    void HideImpl() override;
    void ChangeDay(Type_LobbyDay day) override;
    void UpdateDayRange(int32_t hour) override;
    void ShowDayObjects(Type_LobbyDay day) override;
    LobbyBackgroundObjectSunMoon* SunMoon() const;

protected:
    void Prepare() override;

private:
    const LobbyObjectList* PeriodList(Type_LobbyDay day) const;
    engine::Ref<LobbyBackgroundObjectSunMoon> _sunmoonTransform;
};

/// The two-period wallpapers: night from NightTime to AfternoonTime, afternoon between.
class LobbyBackground_02 : public LobbyBackground_Base
{
public:
    float ChangeDuration = 1.0f;
    int32_t AfternoonTime = 6;
    int32_t NightTime = 18;
    LobbyObjectList Afternoon, Night, MorningToAfternoon, EveningToNight, FromAfternoon, FromNight;

    int32_t GetNextHour(Type_LobbyDay day) const override;
    void HideImpl() override;
    void ChangeDay(Type_LobbyDay day) override;
    void UpdateDayRange(int32_t hour) override;
    void ShowDayObjects(Type_LobbyDay day) override;

protected:
    void Prepare() override;
    virtual const char* Atlas() const { return "lobby_tap1"; }
};

class LobbyBackground_03 final : public LobbyBackground_02
{
protected:
    const char* Atlas() const override { return "lobby_tap3"; }
};

/// The seasonal wallpapers: a whole sub-wallpaper per period, the template
/// "LobbyBackground_" + kind + "Afternoon" or "Night".
class LobbyBackground_Seasonal : public LobbyBackground_Base
{
public:
    float ChangeDuration = 1.0f;
    int32_t AfternoonTime = 6;
    int32_t NightTime = 18;

    int32_t GetNextHour(Type_LobbyDay day) const override;
    void HideImpl() override;
    void ChangeDay(Type_LobbyDay day) override;
    void UpdateDayRange(int32_t hour) override;
    void ShowDayObjects(Type_LobbyDay day) override;
    engine::GameObject* Current() const;

protected:
    void Prepare() override;
    virtual const char* Kind() const = 0;

private:
    engine::Routine ReplaceLater(float delay, Type_LobbyDay day);
    void Replace(Type_LobbyDay day);
    engine::Ref<engine::GameObject> _current;
};

class LobbyBackground_Beach final : public LobbyBackground_Seasonal
{
protected:
    const char* Kind() const override { return "Beach"; }
};
class LobbyBackground_Christmas final : public LobbyBackground_Seasonal
{
protected:
    const char* Kind() const override { return "Christmas"; }
};
class LobbyBackground_Halloween final : public LobbyBackground_Seasonal
{
protected:
    const char* Kind() const override { return "Halloween"; }
};
class LobbyBackground_Newyear final : public LobbyBackground_Seasonal
{
protected:
    const char* Kind() const override { return "Newyear"; }
};
