// The daily re-sync of the user-state controller: the focus changes, the two day tests, the
// triggers of the daily check and the application of its reply.
//
// The day tests keep their state in the settings store only. Stored times are ISO 8601 texts
// with the offset of the clock they were taken from: the server's zone for the focus date, the
// device's zone for the sign-in day. A stored time reads back onto the current zone of its
// clock, so a device that changed its zone compares the same moment.

#include <array>
#include <chrono>
#include <memory>

#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/Time.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/ModelTime.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_GameEvents.h"
#include "net/Packet_GetVaults.h"
#include "net/Packet_Setting.h"
#include "net/Packet_UserCheckDaily.h"
#include "user/PacketReply.h"
#include "user/UserController.h"

namespace
{

using Marker = UIStateInfoManager::Key;

// The markers a focus regain on a new day removes, and the ones a main screen's day test does.
constexpr std::array<Marker, 5> FocusDayMarkers = {
    Marker::Notice_Event_Trade,           Marker::Notice_Event_Roulette,     Marker::Notice_Event_NewbieAttendance,
    Marker::Notice_Event_PeriodAttendance, Marker::Notice_Event_MonthAttendance,
};
constexpr std::array<Marker, 8> ScreenDayMarkers = {
    Marker::Notice_Event_Trade,           Marker::Notice_Event_Roulette,
    Marker::Notice_Event_Halloween_Trade, Marker::Notice_Event_Halloween_Pumpkin,
    Marker::Notice_Event_Halloween_Mission, Marker::Notice_Event_NewbieAttendance,
    Marker::Notice_Event_PeriodAttendance, Marker::Notice_Event_MonthAttendance,
};

template <size_t N> void RemoveMarkers(const std::array<Marker, N>& markers)
{
    for (const Marker marker : markers)
        UIStateInfoManager::Instance().Remove(marker);
}

/// The server's zone: the one its last settings reply wrote. A reply without one, or no reply
/// yet, leaves the server clock on the device's wall clock, so the device's zone is the one.
std::chrono::seconds ServerOffset()
{
    return ModelTime::WrittenOffset(GameDefine::Instance().ServerSetting.server_date)
        .value_or(engine::Time::LocalOffset());
}

bool SameDate(GameDefine::DateTime a, GameDefine::DateTime b)
{
    return std::chrono::floor<std::chrono::days>(a) == std::chrono::floor<std::chrono::days>(b);
}

/// Whether the time stored under `key` falls on the calendar date of `now`, read onto the zone
/// `offset`. An unreadable text is a fault of the store: it counts as another day, so the
/// caller stores a readable time over it.
bool StoredOnSameDate(SaveManager::Key key, const std::string& stored, GameDefine::DateTime now,
                      std::chrono::seconds offset)
{
    const auto previous = ModelTime::ParseToOffset(stored, offset);
    if (!previous)
    {
        LogManager::LogError(std::string("The stored ") + std::string(EnumToString(key)) +
                             " is not a date and time; it counts as another day");
        return false;
    }
    return SameDate(*previous, now);
}

template <class P> void PostRequest(MessageListener& sender, bool userInfoUpdate)
{
    auto packet = std::make_shared<P>();
    packet->SetUserInfoUpdate(userInfoUpdate);
    sender.SendMessage(MessageID::Request_Net_Packet, packet);
}

} // namespace

void UserController::OnApplicationFocus(bool hasFocus)
{
    MessageListener::OnApplicationFocus(hasFocus);
    if (!hasFocus)
    {
        StoreFocusDate();
        return;
    }
    const bool newDay = CheckNewDay();
    if (!_login)
        return;
    CheckDays();
    // The replies update the model without the broadcast; the notices are recomputed below.
    PostRequest<Network::Packet_Setting>(*this, false);
    PostRequest<Network::Packet_UserCheckDaily>(*this, false);
    PostRequest<Network::Packet_GameEvents>(*this, false);
    PostRequest<Network::Packet_GameContens>(*this, false);
    if (newDay)
    {
        SendMessage(MessageID::Call_Net_Connect_Lobby);
        RemoveMarkers(FocusDayMarkers);
    }
    SendMessage(MessageID::Call_ContentNotice_Update);
}

bool UserController::CheckNewDay()
{
    const std::string stored = SaveManager::GetString(SaveManager::Key::ApplicationFocusDate);
    const bool newDay =
        !stored.empty() && !StoredOnSameDate(SaveManager::Key::ApplicationFocusDate, stored, GameUtil::GetServerTime(),
                                             ServerOffset());
    StoreFocusDate();
    return newDay;
}

void UserController::CheckDays()
{
    const std::string stored = SaveManager::GetString(SaveManager::Key::Date);
    if (stored.empty() ||
        StoredOnSameDate(SaveManager::Key::Date, stored, engine::Time::LocalNow(), engine::Time::LocalOffset()))
        return;
    SaveManager::SetInt(SaveManager::Key::Count, SaveManager::GetInt(SaveManager::Key::Count, 0) + 1);
    SaveManager::SetInt(SaveManager::Key::EvaluationDayComplete, 0);
    StoreSignInDate();
}

void UserController::StoreFocusDate()
{
    SaveManager::SetString(SaveManager::Key::ApplicationFocusDate,
                           ModelTime::ToIsoText(GameUtil::GetServerTime(), ServerOffset()));
}

void UserController::StoreSignInDate()
{
    SaveManager::SetString(SaveManager::Key::Date,
                           ModelTime::ToIsoText(engine::Time::LocalNow(), engine::Time::LocalOffset()));
}

void UserController::OnDailyMessage(MessageID msgID)
{
    if (msgID == MessageID::Call_Net_PurchaseInfoUpdate)
    {
        PostRequest<Network::Packet_UserCheckDaily>(*this, true);
        PostRequest<Network::Packet_GetVaults>(*this, true);
        return;
    }
    // Call_User_CheckNewDay: the test runs (and stores the time) whether signed in or not.
    if (!CheckNewDay() || !_login)
        return;
    PostRequest<Network::Packet_UserCheckDaily>(*this, true);
    SendMessage(MessageID::Call_Net_Connect_Lobby);
    RemoveMarkers(ScreenDayMarkers);
}

void UserController::ApplyCheckDaily(const Network::Packet_Base& packet)
{
    const auto reply = user_detail::ReplyOf<Network::Packet_UserCheckDaily>(packet);
    if (!reply)
        return;
    // The integers are plain: a member the reply left out applies as 0. The towers are not
    // the daily check's to change.
    Data_User& user = *_userData;
    user.SetHeartInfo(reply->heart, reply->heart_next_regen_seconds);
    user.SetItems(reply->items, false);
    for (const auto& world : reply->worlds)
        user.SetWorldInfo(world);
    user.SetPvPTicket(reply->ticket);
    user.SetPvP3vs3Ticket(reply->ticket2);
    user.SetAstronTicket(reply->astron_pass);
    user.SetEventDailyPoint(reply->daily_point);
    user.SetDailyPlayGuildStage(reply->daily_play_guild_stage);
    user.SetDailyPlayEventStage(reply->daily_play_event_stage);
    user.SetVeltraPassPoint(reply->v_pass_point);
    user.SetVeltraPassRewardIDs(reply->v_pass_reward_ids);
    user.SetVeltraPassPremiumRewardIDs(reply->v_pass_premium_reward_ids);
    user.SetSubscriptionInfos(reply->subscriptions);
    user.SetActivityInfo(reply->activity);
    user.SetRankingInfo(reply->ranking);
    user.SetGiftCount(reply->gift_count);
    user.SetDailyArenaTicketPurchase(reply->daily_arena_ticket_purchase);
    user.SetDailyArenaEnemyRefresh(reply->daily_arena_enemy_refresh);
    user.SetAdsRewardIDs(reply->ads_reward_ids);
    if (reply->dungeon && user.MazeData())
        user.MazeData()->SetDungeonInfo(*reply->dungeon);
}
