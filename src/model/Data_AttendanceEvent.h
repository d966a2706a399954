#pragma once
// An attendance event tab.

#include <cstdint>

#include "model/Data_EventBase.h"

/// An event tab of an attendance event: the attendance day reached and whether a reward
/// waits to be taken.
class Data_AttendanceEvent : public Data_EventBase
{
public:
    void SetHasReward(bool isReward) { HasReward = isReward; }
    void SetAttendanceDay(int32_t day) { AttendanceDay = day; }

    bool HasReward = false;
    int32_t AttendanceDay = 0;
};
