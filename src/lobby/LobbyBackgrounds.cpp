/*
 * Runs the lobby wallpapers: the hour of the local clock picks a period of the day, and the
 * wallpaper shows what belongs to it. Start fills the period list through Prepare, collects the
 * parts and applies a first period without animation. From then on Update compares the hour with
 * _checkNextHour and calls ChangeCheck, which snaps with SetDay or animates with ChangeDay. Both
 * paths compare against the shared _lastDayType, so it is written only after a change has been
 * applied or started. Five-period and two-period wallpapers switch lists of objects, while
 * seasonal ones replace a whole instantiated template.
 */
#include "lobby/LobbyBackgrounds.h"

#include <cctype>
#include <chrono>
#include <string>

#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "lobby/LobbyBackgroundObjects.h"
#include "resources/BundleAsset.h"
#include "resources/ResourceLoad.h"

// ---- base ----

engine::GameObject* LobbyBackground_Base::Background() const
{
    return _background.Get();
}

// Flooring to whole days gives local midnight and the cast drops the minutes, so 14:59 gives 14
// and the result stays within 0 to 23.
int32_t LobbyBackground_Base::GetCurrentHour()
{
    const auto local = engine::Time::LocalNow();
    const auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::hours>(sinceMidnight).count());
}

// Relies on Prepare listing the entries by descending hour. With Night 18, Afternoon 6, Night 0,
// hour 3 fails 18 and 6 and matches 0, giving Night. In ascending order the entry for 0 would
// match at every hour.
std::optional<LobbyBackground_Base::DayData> LobbyBackground_Base::GetCurrentDayData() const
{
    const int32_t hour = GetCurrentHour();
    // Latest begin first: the first entry that has begun is the period of the hour.
    for (const DayData& data : _dayDataList)
        if (data.BeginHour <= hour)
            return data;
    LogManager::Log("ERROR! LobbyBackground load hour:" + std::to_string(hour));
    // The empty result makes Start and ChangeCheck fall back to Afternoon.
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

// Empty references are skipped, so a list may have gaps.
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
    // Must come before the parts are set up and the period is looked up, since it fills _atlasName
    // and _dayDataList.
    Prepare();
    if (_background)
        _background->SetActive(true);
    _lobbyTownBackgroundObjectList = GameObject().GetComponentsInChildren<LobbyBackgroundObjectBase>();
    for (LobbyBackgroundObjectBase* part : _lobbyTownBackgroundObjectList)
        part->Set(this, _atlasName);
    if (const auto current = GetCurrentDayData())
    {
        // No force is needed here: _lastDayType starts as None, so a real period differs from it
        // and is applied.
        SetDay(current->DayType, false);
        _checkNextHour = GetNextHour(current->DayType);
    }
    else
        SetDay(Type_LobbyDay::Afternoon, false);
    _nextCheck = true;
    // Runs after the parts are collected, because LobbyBackground_01 searches that list here.
    StartImpl();
    if (_background)
        _background->SetActive(false);
}

void LobbyBackground_Base::Update()
{
    // A lobby left open across the hour moves on to the next period: the clock is read once
    // a real minute, and the change animates.
    if (!_nextCheck || !_background || !_background->ActiveSelf())
        return;
    // Unscaled time keeps the interval a real minute whatever the game's time scale is.
    _sinceHourCheck += engine::Time::UnscaledDeltaTime();
    if (_sinceHourCheck < HourCheckInterval)
        return;
    // Subtracting instead of zeroing carries the overshoot over: 60.4 seconds leaves 0.4 for the
    // next minute.
    _sinceHourCheck -= HourCheckInterval;
    // For a two-period afternoon _checkNextHour is 18. The first look during hour 18 starts the
    // change, and ChangeCheck then moves the value on to 6, so later looks in that hour do
    // nothing.
    if (GetCurrentHour() == _checkNextHour)
        ChangeCheck(false);
}

void LobbyBackground_Base::Show_Animation()
{
    if (!_background || _background->ActiveSelf())
        return;
    _background->SetActive(true);
    // Forced, because Update does not look at the clock while the background is hidden and the
    // period may have moved on. The wallpaper snaps to the right period instead of animating. The
    // check above makes a second call while shown do nothing.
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

// Force reapplies the current period at once, even if it is unchanged. Without force a change of
// period animates and an unchanged one is left alone; either way the next hour to wait for is
// refreshed.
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
    // Must run before _lastDayType is written: the seasonal override compares the two and would
    // otherwise skip the replacement.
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
    // Stops the pending routine first, so an older delayed period cannot appear over a newer one.
    StopRoutine(_showDayRoutine);
    _showDayRoutine = StartRoutine(ShowDayLater(delay, day));
}

engine::Routine LobbyBackground_Base::ShowDayLater(float delay, Type_LobbyDay day)
{
    co_await engine::WaitSeconds(delay);
    ShowDayObjects(day);
}

// Applies a given hour in place of the clock's; the virtual UpdateDayRange turns it into a period.
void LobbyBackground_Base::SetDayRange(int32_t hour)
{
    _dayRange = hour;
    UpdateDayRange(hour);
}

// ---- five periods ----

void LobbyBackground_01::Prepare()
{
    _atlasName = "lobby_tap2";
    // Kept in descending order of hour, as GetCurrentDayData takes the first entry that has begun.
    _dayDataList = {{Type_LobbyDay::Night, NightTime},
                    {Type_LobbyDay::Evening, EveningTime},
                    {Type_LobbyDay::Afternoon, AfternoonTime},
                    {Type_LobbyDay::Morning, MorningTime},
                    {Type_LobbyDay::Dawn, DawnTime}};
}

// Gives the hour at which the following period begins, wrapping from Night to Dawn: with the
// default hours Evening gives 20 and Night gives 4. It reads _dayDataList, so Prepare must have
// run.
int32_t LobbyBackground_01::GetNextHour(Type_LobbyDay day) const
{
    switch (day)
    {
    case Type_LobbyDay::Dawn: return BeginHourOf(Type_LobbyDay::Morning);
    case Type_LobbyDay::Morning: return BeginHourOf(Type_LobbyDay::Afternoon);
    case Type_LobbyDay::Afternoon: return BeginHourOf(Type_LobbyDay::Evening);
    case Type_LobbyDay::Evening: return BeginHourOf(Type_LobbyDay::Night);
    case Type_LobbyDay::Night: return BeginHourOf(Type_LobbyDay::Dawn);
    default: return 0;
    }
}

void LobbyBackground_01::StartImpl()
{
    // Keeps the first sun and moon part found; without one the reference stays empty and
    // UpdateDayRange skips it.
    for (LobbyBackgroundObjectBase* part : _lobbyTownBackgroundObjectList)
        if (auto* sunMoon = dynamic_cast<LobbyBackgroundObjectSunMoon*>(part))
        {
            _sunmoonTransform = sunMoon;
            break;
        }
}

LobbyBackgroundObjectSunMoon* LobbyBackground_01::SunMoon() const
{
    return _sunmoonTransform.Get();
}

const LobbyObjectList* LobbyBackground_01::PeriodList(Type_LobbyDay day) const
{
    switch (day)
    {
    case Type_LobbyDay::Dawn: return &Dawn;
    case Type_LobbyDay::Morning: return &Morning;
    case Type_LobbyDay::Afternoon: return &Afternoon;
    case Type_LobbyDay::Evening: return &Evening;
    case Type_LobbyDay::Night: return &Night;
    default: return nullptr;
    }
}

void LobbyBackground_01::HideImpl()
{
    for (const LobbyObjectList* list :
         {&Dawn, &Morning, &Afternoon, &Evening, &Night, &NightToDawn, &DawnToMorning, &MorningToAfternoon,
          &AfternoonToEvening, &EveningToNight, &FromDawn, &FromMorning, &FromAfternoon, &FromEvening, &FromNight})
        DisableObjectList(*list);
}

void LobbyBackground_01::ShowDayObjects(Type_LobbyDay day)
{
    // Clears the transition lists as well as the periods, which also ends an animated change.
    // Hiding before showing keeps an object visible if it belongs to several lists.
    HideImpl();
    if (const LobbyObjectList* list = PeriodList(day))
        ShowObjectList(*list);
}

// From Morning to Afternoon the parts animate, the period lists go off, and FromMorning and
// MorningToAfternoon come on. After ChangeDuration, ShowDayObjects hides all of these and shows
// Afternoon.
void LobbyBackground_01::ChangeDay(Type_LobbyDay day)
{
    if (day == _lastDayType)
        return;
    ChangeParts(day, ChangeDuration);
    for (const LobbyObjectList* list : {&Dawn, &Morning, &Afternoon, &Evening, &Night})
        DisableObjectList(*list);
    switch (_lastDayType)
    {
    case Type_LobbyDay::Dawn: ShowObjectList(FromDawn); break;
    case Type_LobbyDay::Morning: ShowObjectList(FromMorning); break;
    case Type_LobbyDay::Afternoon: ShowObjectList(FromAfternoon); break;
    case Type_LobbyDay::Evening: ShowObjectList(FromEvening); break;
    case Type_LobbyDay::Night: ShowObjectList(FromNight); break;
    default: break;
    }
    for (const LobbyObjectList* list :
         {&NightToDawn, &DawnToMorning, &MorningToAfternoon, &AfternoonToEvening, &EveningToNight})
        DisableObjectList(*list);
    switch (day)
    {
    case Type_LobbyDay::Dawn: ShowObjectList(NightToDawn); break;
    case Type_LobbyDay::Morning: ShowObjectList(DawnToMorning); break;
    case Type_LobbyDay::Afternoon: ShowObjectList(MorningToAfternoon); break;
    case Type_LobbyDay::Evening: ShowObjectList(AfternoonToEvening); break;
    case Type_LobbyDay::Night: ShowObjectList(EveningToNight); break;
    default: break;
    }
    ShowDay(ChangeDuration, day);
    // Written at once, not after the delay, so a check made during the animation does not start
    // the same change again.
    _lastDayType = day;
}

void LobbyBackground_01::UpdateDayRange(int32_t hour)
{
    const Type_LobbyDay day = hour >= NightTime       ? Type_LobbyDay::Night
                              : hour >= EveningTime   ? Type_LobbyDay::Evening
                              : hour >= AfternoonTime ? Type_LobbyDay::Afternoon
                              : hour >= MorningTime   ? Type_LobbyDay::Morning
                                                      : Type_LobbyDay::Night;
    SetDay(day, false);
    // Moves the sun and moon on every call, even when the hour stays within the same period and
    // SetDay returns early.
    if (_sunmoonTransform)
        _sunmoonTransform->UpdateCycleFromHour(hour);
}

// ---- two periods ----

namespace
{

// Night is listed twice because it spans midnight: the entry for 0 covers the hours before
// afternoonTime.
std::vector<LobbyBackground_Base::DayData> TwoPeriods(int32_t afternoonTime, int32_t nightTime)
{
    return {{Type_LobbyDay::Night, nightTime}, {Type_LobbyDay::Afternoon, afternoonTime}, {Type_LobbyDay::Night, 0}};
}

int32_t TwoPeriodNextHour(Type_LobbyDay day, int32_t afternoonTime, int32_t nightTime)
{
    return day == Type_LobbyDay::Afternoon ? nightTime : day == Type_LobbyDay::Night ? afternoonTime : 0;
}

// Must agree with TwoPeriods and expects afternoonTime below nightTime. With 6 and 18, hours 5 and
// 18 are Night and hours 6 and 17 are Afternoon.
Type_LobbyDay TwoPeriodOfHour(int32_t hour, int32_t afternoonTime, int32_t nightTime)
{
    return hour >= nightTime || hour < afternoonTime ? Type_LobbyDay::Night : Type_LobbyDay::Afternoon;
}

} // namespace

void LobbyBackground_02::Prepare()
{
    // Atlas is virtual, which lets LobbyBackground_03 differ in its atlas alone.
    _atlasName = Atlas();
    _dayDataList = TwoPeriods(AfternoonTime, NightTime);
}

int32_t LobbyBackground_02::GetNextHour(Type_LobbyDay day) const
{
    return TwoPeriodNextHour(day, AfternoonTime, NightTime);
}

void LobbyBackground_02::HideImpl()
{
    for (const LobbyObjectList* list :
         {&MorningToAfternoon, &EveningToNight, &FromAfternoon, &FromNight, &Afternoon, &Night})
        DisableObjectList(*list);
}

void LobbyBackground_02::ShowDayObjects(Type_LobbyDay day)
{
    HideImpl();
    if (day == Type_LobbyDay::Night)
        ShowObjectList(Night);
    else if (day == Type_LobbyDay::Afternoon)
        ShowObjectList(Afternoon);
}

// Same scheme as the five-period change: Night to Afternoon shows FromNight and
// MorningToAfternoon, then ShowDay clears both and leaves Afternoon.
void LobbyBackground_02::ChangeDay(Type_LobbyDay day)
{
    if (day == _lastDayType)
        return;
    ChangeParts(day, ChangeDuration);
    DisableObjectList(Afternoon);
    DisableObjectList(Night);
    if (_lastDayType == Type_LobbyDay::Night)
        ShowObjectList(FromNight);
    else if (_lastDayType == Type_LobbyDay::Afternoon)
        ShowObjectList(FromAfternoon);
    DisableObjectList(MorningToAfternoon);
    DisableObjectList(EveningToNight);
    if (day == Type_LobbyDay::Night)
        ShowObjectList(EveningToNight);
    else if (day == Type_LobbyDay::Afternoon)
        ShowObjectList(MorningToAfternoon);
    ShowDay(ChangeDuration, day);
    _lastDayType = day;
}

void LobbyBackground_02::UpdateDayRange(int32_t hour)
{
    SetDay(TwoPeriodOfHour(hour, AfternoonTime, NightTime), false);
}

// ---- seasonal ----

void LobbyBackground_Seasonal::Prepare()
{
    std::string kind = Kind();
    // Only the atlas name is lowered, so "Beach" gives "lobby_beach"; Replace uses Kind with its
    // capital. The cast to unsigned char is needed because tolower is undefined for negative
    // values.
    for (char& c : kind)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    _atlasName = "lobby_" + kind;
    _dayDataList = TwoPeriods(AfternoonTime, NightTime);
}

int32_t LobbyBackground_Seasonal::GetNextHour(Type_LobbyDay day) const
{
    return TwoPeriodNextHour(day, AfternoonTime, NightTime);
}

engine::GameObject* LobbyBackground_Seasonal::Current() const
{
    return _current.Get();
}

// Destroys the old sub-wallpaper before loading the new one, so at most one is held. "Beach" at
// Night loads "LobbyBackground_BeachNight"; another period or a missing asset leaves _current
// empty.
void LobbyBackground_Seasonal::Replace(Type_LobbyDay day)
{
    if (_current)
        engine::GameObject::Destroy(_current.Get());
    _current = nullptr;
    const char* period = day == Type_LobbyDay::Afternoon ? "Afternoon" : day == Type_LobbyDay::Night ? "Night" : nullptr;
    if (period == nullptr)
        return;
    if (const auto asset = ResourceLoad::GetLobbyBackground(std::string("LobbyBackground_") + Kind() + period))
    {
        // Parented under the background, so showing and hiding that also covers the sub-wallpaper;
        // the root is the parent only if there is no background.
        _current = asset->Instantiate(_background ? _background.Get() : &GameObject());
        if (_current)
            _current->SetLayerRecursively(GameObject().Layer());
    }
}

void LobbyBackground_Seasonal::ShowDayObjects(Type_LobbyDay day)
{
    // Keeps the present instance when SetDay is forced for the same period, so showing the
    // wallpaper again does not rebuild it.
    if (day == _lastDayType)
        return;
    Replace(day);
    _lastDayType = day;
}

engine::Routine LobbyBackground_Seasonal::ReplaceLater(float delay, Type_LobbyDay day)
{
    co_await engine::WaitSeconds(delay);
    // Calls Replace directly, because ChangeDay has already stored the new day and ShowDayObjects
    // would return early.
    Replace(day);
}

void LobbyBackground_Seasonal::ChangeDay(Type_LobbyDay day)
{
    if (day == _lastDayType)
        return;
    // The old sub-wallpaper stays up during the delay and is then swapped whole.
    StartRoutine(ReplaceLater(ChangeDuration, day));
    _lastDayType = day;
}

void LobbyBackground_Seasonal::HideImpl()
{
    if (_current)
        engine::GameObject::Destroy(_current.Get());
    _current = nullptr;
}

void LobbyBackground_Seasonal::UpdateDayRange(int32_t hour)
{
    SetDay(TwoPeriodOfHour(hour, AfternoonTime, NightTime), false);
}
