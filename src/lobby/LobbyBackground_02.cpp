/*
 * Shows one of two object lists, for afternoon or night, and animates between them. The hour
 * arithmetic is left to the shared two-period helpers, which get AfternoonTime and NightTime from
 * here. ChangeDay shows the transition lists and schedules ShowDayObjects, which clears them again
 * after ChangeDuration.
 */
#include "lobby/LobbyBackground_02.h"

#include "lobby/LobbyBackgroundParts.h"

void LobbyBackground_02::Prepare()
{
    // Virtual, so a derived wallpaper changes its pictures by naming another atlas and keeps the
    // rest.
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

void LobbyBackground_02::ChangeDay(Type_LobbyDay day)
{
    if (day == _lastDayType)
        return;
    ChangeParts(day, ChangeDuration);
    DisableObjectList(Afternoon);
    DisableObjectList(Night);
    // Still reads the old period; on a first change from None neither branch runs and nothing
    // fades out.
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
