#pragma once
// The period rules that the two-period and the seasonal wallpapers share: night from the night
// hour to the afternoon hour, afternoon between.

#include <cstdint>
#include <vector>

#include "lobby/LobbyBackground_Base.h"
#include "lobby/Type_LobbyDay.h"

inline std::vector<LobbyBackground_Base::DayData> TwoPeriods(int32_t afternoonTime, int32_t nightTime)
{
    return {{Type_LobbyDay::Night, nightTime}, {Type_LobbyDay::Afternoon, afternoonTime}, {Type_LobbyDay::Night, 0}};
}

inline int32_t TwoPeriodNextHour(Type_LobbyDay day, int32_t afternoonTime, int32_t nightTime)
{
    return day == Type_LobbyDay::Afternoon ? nightTime : day == Type_LobbyDay::Night ? afternoonTime : 0;
}

inline Type_LobbyDay TwoPeriodOfHour(int32_t hour, int32_t afternoonTime, int32_t nightTime)
{
    return hour >= nightTime || hour < afternoonTime ? Type_LobbyDay::Night : Type_LobbyDay::Afternoon;
}
