/*
 * Divides the day into five periods and switches lists of scene objects so that those of the
 * current period show. Prepare fills the period list that the base class matches against the
 * clock, and GetNextHour reads it back to tell when the next change is due. A period is applied at
 * once through SetDay and ShowDayObjects, or by ChangeDay, which shows transition lists and leaves
 * ShowDayObjects to run after ChangeDuration. Both ways compare with _lastDayType and then update
 * it.
 */
#include "lobby/LobbyBackground_01.h"

#include "lobby/LobbyBackgroundObjectBase.h"
#include "lobby/LobbyBackgroundObjectSunMoon.h"

void LobbyBackground_01::Prepare()
{
    _atlasName = "lobby_tap2";
    // Entries run from the latest begin hour to the earliest, because the lookup takes the first
    // that has begun: hour 18 passes over Night at 20 and stops at Evening at 17.
    _dayDataList = {{Type_LobbyDay::Night, NightTime},
                    {Type_LobbyDay::Evening, EveningTime},
                    {Type_LobbyDay::Afternoon, AfternoonTime},
                    {Type_LobbyDay::Morning, MorningTime},
                    {Type_LobbyDay::Dawn, DawnTime}};
}

// Relies on Prepare having filled _dayDataList. With the default hours Morning gives 11, and Night
// wraps round to 4.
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

// Runs once the base class has collected the parts. The first match is kept, and the reference
// stays empty if there is none.
void LobbyBackground_01::StartImpl()
{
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
    // The From and transition lists go off here too, which is how an animated change ends.
    HideImpl();
    if (const LobbyObjectList* list = PeriodList(day))
        ShowObjectList(*list);
}

void LobbyBackground_01::ChangeDay(Type_LobbyDay day)
{
    if (day == _lastDayType)
        return;
    ChangeParts(day, ChangeDuration);
    for (const LobbyObjectList* list : {&Dawn, &Morning, &Afternoon, &Evening, &Night})
        DisableObjectList(*list);
    // Chosen by the period being left, so _lastDayType must keep its old value until the end of
    // this method.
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
    // The target alone picks this list. Evening to Night shows FromEvening and EveningToNight, and
    // ChangeDuration later just Night.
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
    // SetDay skips an unchanged period, but the sun and moon still follow each hour given.
    if (_sunmoonTransform)
        _sunmoonTransform->UpdateCycleFromHour(hour);
}
