/*
 * Keeps the user and option models it receives by message and, when the focus is lost, turns their
 * countdowns and some table dates into delayed notifications. Once login has ended, every focus
 * change first cancels what was scheduled, so the calls made on a loss form the complete set. Each
 * group works out its own delays and hands them to SetNotification, which drops those under a
 * second. The models are held by shared pointer, so changes made in place to the same objects
 * count without a new message.
 */
#include "user/NotificationController.h"

#include <chrono>
#include <limits>
#include <optional>
#include <string>

#include "core/SaveManager.h"
#include "core/Type_Achievement.h"
#include "game/Data_Option.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Time.h"
#include "model/Data_User.h"
#include "model/Data_ValkyrieProduction.h"
#include "model/Data_World.h"
#include "model/ModelTime.h"
#include "model/ReminingTimeChecker.h"
#include "platform/LocalNotifications.h"
#include "tables/Table_Event_info.h"
#include "tables/Table_Event_race_list.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"

namespace
{
using DateTime = std::chrono::system_clock::time_point;

// Remaining times at or above this are placeholders of the server, not real countdowns.
constexpr int32_t IgnoredRemainingTime = 10'000'000;
// Slots are asked for by index, 0 to 3.
constexpr int32_t ProductionSlots = 4;
constexpr std::string_view RaceEventPrefab = "rudolf";

// Whole seconds from `from` to `to`, fractions dropped (toward zero).
int64_t WholeSeconds(DateTime from, DateTime to)
{
    return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
}

DateTime AtTimeOfDay(DateTime moment, std::chrono::hours hour)
{
    // Midnight of the moment's own calendar day plus the hour, with no zone applied. For 17:00 and
    // hour 12 this gives 12:00 of the same day, so the result can lie in the past.
    return std::chrono::floor<std::chrono::days>(moment) + hour;
}

bool IsOn(Data_Option::Value_OnOff value) { return value == Data_Option::Value_OnOff::On; }

// Keeps the smallest countdown that is running: above 0 and below the placeholder value.
void ConsiderRunning(std::optional<int32_t>& soonest, int32_t left)
{
    // A countdown of 0 is left out, so it can't win as the smallest: 900, 0 and 600 give 600.
    if (left > 0 && left < IgnoredRemainingTime && (!soonest || left < *soonest))
        soonest = left;
}
} // namespace

// With 7 of 10 points and 2 per charge, 3 are missing and (3 + 2 - 1) / 2 = 2 charges are due.
// With 100 s left and an interval of 300 s, that makes 100 + 1 * 300 = 400 s.
int64_t NotificationController::HeartFullSeconds(int32_t value, int32_t maxValue, int32_t remainingTime,
                                                 int32_t intervalSecond, int32_t amount)
{
    if (value >= maxValue)
        return 0;
    // One charge may bring several points: the charges still due, the next one included.
    const int64_t perCharge = amount < 1 ? 1 : amount;
    // Widened before the subtraction, so that values far apart can't overflow 32 bits.
    const int64_t missing = static_cast<int64_t>(maxValue) - value;
    const int64_t charges = (missing + perCharge - 1) / perCharge;
    return remainingTime + (charges - 1) * static_cast<int64_t>(intervalSecond);
}

void NotificationController::AwakeImpl() { platform::LocalNotifications::Current().Initialize(); }

void NotificationController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Login_SyncEnd);
    AddListener(MessageID::Event_Info_UserData);
    AddListener(MessageID::Event_Option_Data);
}

void NotificationController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Login_SyncEnd:
        // Set by the first login and not cleared again, so a later focus change needs no new
        // login.
        _enable = true;
        break;
    case MessageID::Event_Info_UserData:
        _userData = data.As<Data_User>();
        break;
    case MessageID::Event_Option_Data:
        _optionData = data.As<Data_Option>();
        break;
    default:
        break;
    }
}

void NotificationController::OnApplicationFocus(bool hasFocus)
{
    if (!_enable)
        return;
    // Cancelling comes before the option check, so old notifications go even when no options have
    // arrived or every switch is off.
    platform::LocalNotifications::Current().CancelAll();
    if (!_optionData || hasFocus)
        return;
    const Data_Option& option = *_optionData;
    if (IsOn(option.MovePower))
        SetMovePower();
    if (IsOn(option.SearchComplete))
        SetSearchComplete();
    if (IsOn(option.ValkyrieRecruit))
        SetValkyrieRecruit();
    if (IsOn(option.SystemAlarm))
    {
        SetSystemAlarm();
        SetRudolfRace();
    }
    if (IsOn(option.RandomShop))
        SetRandomShop();
}

void NotificationController::SetNotification(std::string_view stringKey, int64_t second)
{
    // Callers rely on this check and may pass a delay of zero or a negative one for a moment that
    // has passed.
    if (second < 1)
        return;
    platform::LocalNotifications::Current().Schedule(std::string(CategoryID), TextManager::Instance().GetText(stringKey),
                                                     std::string(), second);
}

void NotificationController::SetMovePower()
{
    if (!_userData || !_userData->Heart())
        return;
    ReminingTimeChecker& heart = *_userData->Heart();
    const int32_t value = heart.Value();
    if (value >= heart.MaxValue())
        return;
    SetNotification("pushMessage_staminaMax", HeartFullSeconds(value, heart.MaxValue(), heart.RemainingTime(),
                                                               heart.IntervalSecond(), heart.IntervalValue()));
}

void NotificationController::SetSearchComplete()
{
    if (!_userData)
        return;
    // Only the exploration that ends first is announced; those ending later get no notification of
    // their own.
    std::optional<int32_t> soonest;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_World>())
    {
        const std::shared_ptr<Data_World> world = _userData->GetWorldData(row->id);
        if (!world)
            continue;
        ConsiderRunning(soonest, world->SearchRemainingTime());
    }
    if (soonest)
        SetNotification("pushMessage_explorationComplate", *soonest);
}

void NotificationController::SetValkyrieRecruit()
{
    if (!_userData)
        return;
    std::optional<int32_t> soonest;
    for (int32_t slot = 0; slot < ProductionSlots; ++slot)
    {
        const std::shared_ptr<Data_ValkyrieProduction> production = _userData->GetValkyrieProduction(slot);
        if (!production)
            continue;
        ConsiderRunning(soonest, production->LeftSecond());
    }
    if (soonest)
        SetNotification("pushMessage_recruitComplate", *soonest);
}

void NotificationController::SetSystemAlarm()
{
    if (!_userData)
        return;
    auto dailyDone = [this](Type_Achievement type) {
        // A gift without an achievement entry counts as not taken, so its reminder is still
        // scheduled.
        const auto info = _userData->GetAchievementInfo(static_cast<int32_t>(type));
        return info && info->daily != 0;
    };
    const DateTime serverNow = GameUtil::GetServerTime();
    const int64_t toNoon = WholeSeconds(serverNow, AtTimeOfDay(serverNow, std::chrono::hours(12)));
    // Whole seconds decide which gift comes next. At 11:59:59.5 the time to noon is 0, so the
    // dinner branch runs and schedules 21600 s. At most one gift is announced per focus loss, and
    // from 18:00 on none.
    if (toNoon >= 1)
    {
        if (!dailyDone(Type_Achievement::LunchReward))
            SetNotification("pushMessage_lunchStamina", toNoon);
    }
    else
    {
        const int64_t toSix = WholeSeconds(serverNow, AtTimeOfDay(serverNow, std::chrono::hours(18)));
        if (toSix >= 1 && !dailyDone(Type_Achievement::EveningReward))
            SetNotification("pushMessage_dinnerStamina", toSix);
    }

    const DateTime localNow = engine::Time::LocalNow();
    // Absence days count from today's noon, not from the moment of leaving: leaving at 09:00 puts
    // day 1 at 3 + 24 = 27 hours, leaving at 22:00 at 14 hours. Even just before midnight the
    // first one is over 12 hours away.
    const DateTime base = AtTimeOfDay(localNow, std::chrono::hours(12));
    const std::pair<const char*, int> absences[] = {{"pushMessage_dontaccess_day1", 1},
                                                    {"pushMessage_dontaccess_day3", 3},
                                                    {"pushMessage_dontaccess_day5", 5},
                                                    {"pushMessage_dontaccess_day7", 7}};
    for (const auto& [key, days] : absences)
        SetNotification(key, WholeSeconds(localNow, base + std::chrono::days(days)));
}

void NotificationController::SetRudolfRace()
{
    if (!_userData)
        return;
    const Table_Manager& tables = Table_Manager::Instance();
    std::shared_ptr<const Table_Event_info> event;
    // The first matching row in table order decides alone; if its window is closed, later matches
    // are not tried.
    for (const auto& row : tables.GetDataList<Table_Event_info>())
        if (!row->event_prefab.empty() && row->event_prefab.find(RaceEventPrefab) != std::string::npos)
        {
            event = row;
            break;
        }
    if (!event)
        return;
    if (!event->event_enddate.empty())
    {
        const DateTime serverNow = GameUtil::GetServerTime();
        const std::optional<DateTime> end = GameUtil::ParseWallClock(event->event_enddate);
        // An empty start date is replaced by the current server time, which passes the start check
        // below. Both ends of the window are inclusive.
        const std::optional<DateTime> start =
            event->event_startdate.empty() ? std::optional<DateTime>(serverNow)
                                           : GameUtil::ParseWallClock(event->event_startdate);
        // A date that does not read is no window the event could be running in.
        if (!end || !start || *start > serverNow || *end < serverNow)
            return;
    }
    const DateTime localNow = engine::Time::LocalNow();
    for (const auto& row : tables.GetDataList<Table_Event_race_list>())
    {
        const std::optional<DateTime> begin = GameUtil::ParseWallClock(row->begin);
        if (!begin)
            continue;
        const int64_t seconds = WholeSeconds(localNow, *begin);
        // The first row at least one second ahead ends the search, so it is the nearest race only
        // as long as the table lists the rows by ascending begin.
        if (seconds >= 1)
        {
            SetNotification("pushMessage_rudolfrace", seconds);
            return;
        }
    }
}

void NotificationController::SetRandomShop()
{
    const std::string stored = SaveManager::GetString(SaveManager::Key::RandomShopNextOpenDate);
    if (stored.empty())
        return;
    // The end is written with its zone: read onto the device's clock as it is now.
    const std::optional<DateTime> open = ModelTime::ParseToDeviceLocal(stored, ModelTime::Zoneless::Local);
    const DateTime localNow = engine::Time::LocalNow();
    // A date that can't be read leaves `open` empty and schedules nothing. A remainder under one
    // second passes this test but is dropped by SetNotification.
    if (open && localNow < *open)
        SetNotification("pushMessage_randomStore", WholeSeconds(localNow, *open));
}
