/*
 * Keeps a wallpaper in step with the local hour. Start prepares the period list, hands the parts
 * their atlas and applies the first period; Update then polls the clock while the drawn tree is
 * active. ChangeCheck picks between SetDay, which applies a period at once, and the virtual
 * ChangeDay, which derived classes use to animate. _lastDayType records the applied period and
 * _checkNextHour the hour at which the next look should act.
 */
#include "lobby/LobbyBackground_Base.h"

#include <chrono>

#include "core/LogManager.h"
#include "engine/Time.h"
#include "lobby/LobbyBackgroundObjectBase.h"

engine::GameObject* LobbyBackground_Base::Background() const
{
    return _background.Get();
}

int32_t LobbyBackground_Base::GetCurrentHour()
{
    const auto local = engine::Time::LocalNow();
    // Flooring to days gives local midnight, and the cast below cuts off the minutes, so 17:59
    // yields 17.
    const auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::hours>(sinceMidnight).count());
}

std::optional<LobbyBackground_Base::DayData> LobbyBackground_Base::GetCurrentDayData() const
{
    const int32_t hour = GetCurrentHour();
    // Latest begin first: the first entry that has begun is the period of the hour.
    for (const DayData& data : _dayDataList)
        if (data.BeginHour <= hour)
            return data;
    LogManager::Log("ERROR! LobbyBackground load hour:" + std::to_string(hour));
    return std::nullopt;
}

int32_t LobbyBackground_Base::GetNextHour(Type_LobbyDay /*day*/) const
{
    return 0;
}

int32_t LobbyBackground_Base::BeginHourOf(Type_LobbyDay day) const
{
    for (const DayData& data : _dayDataList)
        if (data.DayType == day)
            return data.BeginHour;
    return 0;
}

// Empty references are skipped, so a list may hold slots with no object.
void LobbyBackground_Base::DisableObjectList(const LobbyObjectList& list)
{
    for (const auto& object : list)
        if (object)
            object->SetActive(false);
}

void LobbyBackground_Base::ShowObjectList(const LobbyObjectList& list)
{
    for (const auto& object : list)
        if (object)
            object->SetActive(true);
}

void LobbyBackground_Base::Start()
{
    _background = GameObject().GetChild(0);
    // Has to come before the parts are set and the hour is looked up: it supplies _atlasName and
    // _dayDataList, and with an empty list no period would be found.
    Prepare();
    if (_background)
        _background->SetActive(true);
    _lobbyTownBackgroundObjectList = GameObject().GetComponentsInChildren<LobbyBackgroundObjectBase>();
    for (LobbyBackgroundObjectBase* part : _lobbyTownBackgroundObjectList)
        part->Set(this, _atlasName);
    if (const auto current = GetCurrentDayData())
    {
        SetDay(current->DayType, false);
        _checkNextHour = GetNextHour(current->DayType);
    }
    else
        SetDay(Type_LobbyDay::Afternoon, false);
    _nextCheck = true;
    StartImpl();
    // Show_Animation returns early when the tree is already active, so leaving it on here would
    // turn the first show into a no-op.
    if (_background)
        _background->SetActive(false);
}

void LobbyBackground_Base::Update()
{
    // A lobby left open across the hour moves on to the next period: the clock is read once
    // a real minute, and the change animates.
    if (!_nextCheck || !_background || !_background->ActiveSelf())
        return;
    _sinceHourCheck += engine::Time::UnscaledDeltaTime();
    if (_sinceHourCheck < HourCheckInterval)
        return;
    // Subtracting rather than zeroing carries the excess over, so the looks do not drift later
    // with each frame that overshoots.
    _sinceHourCheck -= HourCheckInterval;
    // Equality is enough with a look each minute, as the hour lasts for many looks. The first one
    // at hour 17 moves on the period, and ChangeCheck then sets the following hour.
    if (GetCurrentHour() == _checkNextHour)
        ChangeCheck(false);
}

void LobbyBackground_Base::Show_Animation()
{
    if (!_background || _background->ActiveSelf())
        return;
    _background->SetActive(true);
    // Forced, because the period may have changed while hidden and Update does not look at the
    // clock then. It is applied without animation.
    ChangeCheck(true);
    ShowImpl();
}

void LobbyBackground_Base::Hide_Animation()
{
    // Template animations are not modelled as components; deactivating the drawn tree
    // stops what plays in it.
    if (_background)
        _background->SetActive(false);
}

void LobbyBackground_Base::ChangeCheck(bool force)
{
    const auto current = GetCurrentDayData();
    if (!current)
    {
        SetDay(Type_LobbyDay::Afternoon, force);
        return;
    }
    if (force)
        SetDay(current->DayType, true);
    else if (current->DayType != _lastDayType)
        ChangeDay(current->DayType);
    _checkNextHour = GetNextHour(current->DayType);
}

void LobbyBackground_Base::SetDay(Type_LobbyDay day, bool force)
{
    if (day == _lastDayType && !force)
        return;
    for (LobbyBackgroundObjectBase* part : _lobbyTownBackgroundObjectList)
        part->SetDay(day);
    // Runs before _lastDayType is updated, so an override can still compare the new period with
    // the previous one.
    ShowDayObjects(day);
    _lastDayType = day;
}

void LobbyBackground_Base::ChangeParts(Type_LobbyDay day, float duration)
{
    for (LobbyBackgroundObjectBase* part : _lobbyTownBackgroundObjectList)
        part->ChangeDay(day, duration);
}

void LobbyBackground_Base::ShowDay(float delay, Type_LobbyDay day)
{
    // A newer change replaces the pending one; otherwise the older routine would wake later and
    // show the lists of a period already left.
    StopRoutine(_showDayRoutine);
    _showDayRoutine = StartRoutine(ShowDayLater(delay, day));
}

engine::Routine LobbyBackground_Base::ShowDayLater(float delay, Type_LobbyDay day)
{
    co_await engine::WaitSeconds(delay);
    ShowDayObjects(day);
}

void LobbyBackground_Base::SetDayRange(int32_t hour)
{
    _dayRange = hour;
    UpdateDayRange(hour);
}
