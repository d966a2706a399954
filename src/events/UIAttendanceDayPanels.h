#pragma once
// The newcomer and the period attendance panels: a fixed row of day buttons each.

#include "events/UIAttendanceDayButton.h"
#include "events/UIEventPanel_7Attendance.h"
#include "events/UIEventPanel_7Attendance_Reward.h"
#include "events/UIEventPanel_Newbie.h"
#include "events/UIEventPanel_Newbie_Reward.h"
