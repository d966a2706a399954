// The 3v3 arena applier of the user-state controller: the arena state, opponents, teams, fight
// start, revenge, result, tickets and the daily, weekly and grade rewards; the result hands
// the result screen the grades and the highest-grade reward.

#include "analytics/GameAnalyticsManager.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_GroupArenaBattleComplete.h"
#include "net/Packet_GroupArenaBattleStart.h"
#include "net/Packet_GroupArenaDailyReward.h"
#include "net/Packet_GroupArenaEnemies.h"
#include "net/Packet_GroupArenaGradeReward.h"
#include "net/Packet_GroupArenaRevenge.h"
#include "net/Packet_GroupArenaTeams.h"
#include "net/Packet_GroupArenaTicket.h"
#include "net/Packet_GroupArenaUser.h"
#include "net/Packet_GroupArenaWeeklyReward.h"
#include "user/PacketReply.h"
#include "user/UserController.h"

namespace
{

using GA = GameAnalyticsManager;
using Key = UIStateInfoManager::Key;
using user_detail::PresentRecord;
using user_detail::ReplyOf;
using user_detail::RequestOf;

// Two rounds of three win the fight.
constexpr int32_t RoundsToWin = 2;

/// The 3v3 model rebuilt from the reply's `group_pvp_user`; a reply without it leaves the model.
template <class Reply> void SetArena(Data_User& user, const Reply& reply)
{
    // The member pointer ties this template to replies that declare `group_pvp_user`; using it
    // with another reply type is a compile error.
    user.SetPvP3vs3Info(PresentRecord(reply, &Reply::group_pvp_user));
}

// Stores 0 when there is no 3v3 model, so an older grade does not linger in the slot. The result
// case calls it on both sides of SetArena to obtain the grade before and after the fight.
void StoreGrade(const Data_User& user, Key key)
{
    UIStateInfoManager::Instance().SetInfo(key, user.PvP3vs3Data() ? user.PvP3vs3Data()->Grade : 0);
}

// Gives 0 without a 3v3 model. The value follows the model at the moment of the call, so its place
// relative to SetArena decides which team state is reported.
int32_t AttackPower(const Data_User& user)
{
    return user.PvP3vs3Data() ? user.PvP3vs3Data()->AttackTeamPower() : 0;
}

} // namespace

// Applies one 3v3 reply to the user model, chosen by packet ID. A packet whose reply cannot be
// obtained, or whose ID has no case here, changes nothing.
void UserController::OnPacket_PvP3vs3(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    Data_User& user = *_userData;
    GA& analytics = GA::Instance();
    switch (packet.PacketID)
    {
    case PacketID::GroupArenaUser:
        if (auto reply = ReplyOf<Network::Packet_GroupArenaUser>(packet))
            SetArena(user, *reply);
        return;
    case PacketID::GroupArenaEnemies:
        if (auto reply = ReplyOf<Network::Packet_GroupArenaEnemies>(packet))
        {
            user.SetGold(reply->gold);
            SetArena(user, *reply);
        }
        return;
    case PacketID::GroupArenaTeams:
        if (auto reply = ReplyOf<Network::Packet_GroupArenaTeams>(packet))
            SetArena(user, *reply);
        return;
    case PacketID::GroupArenaBattleStart:
        if (auto reply = ReplyOf<Network::Packet_GroupArenaBattleStart>(packet))
        {
            // Sent before SetArena, so the power is that of the attack team the model held when
            // the reply arrived. Moving it below would report the team from the reply instead.
            analytics.ProgressionEvent_PvP3vs3(GA::ProgressionStatus::Start, GA::Progression02::Fight,
                                               AttackPower(user));
            // The 3v3 tickets travel in `ticket2` and have their own setter, apart from the 1v1
            // tickets.
            user.SetPvP3vs3Ticket(reply->ticket2);
            user.SetEventPoint(reply->point);
            user.SetEventDailyPoint(reply->daily_point);
            SetArena(user, *reply);
        }
        return;
    case PacketID::GroupArenaRevenge:
        if (auto reply = ReplyOf<Network::Packet_GroupArenaRevenge>(packet))
        {
            user.SetPvP3vs3Ticket(reply->ticket2);
            user.SetDiamond(reply->cash);
            user.SetEventPoint(reply->point);
            user.SetEventDailyPoint(reply->daily_point);
            SetArena(user, *reply);
        }
        return;
    case PacketID::GroupArenaBattleComplete:
        if (auto reply = ReplyOf<Network::Packet_GroupArenaBattleComplete>(packet))
        {
            // Has to run before SetArena further down, which overwrites the grade read here.
            StoreGrade(user, Key::PvP3vs3_Result_PrevGrade);
            // A result without the highest-grade reward leaves none for the result screen,
            // whatever an earlier fight stored.
            if (reply->highest_grade_reward_cash)
            {
                // Three inputs differ here: with 30 the screen gets 30 and analytics a resource
                // event; with 0 the screen gets 0 and no event is sent; with the field absent the
                // key is removed. The screen can therefore tell a stored 0 from no value.
                const int32_t cash = *reply->highest_grade_reward_cash;
                UIStateInfoManager::Instance().SetInfo(Key::PvP3vs3_Result_GradeReward, cash);
                if (cash > 0)
                    analytics.AddResource(GA::Currency::Meteor, cash, GA::ResourceItemType::Reward,
                                          GA::ResourceItemID::PvP3vs3RankAchive);
            }
            else
                UIStateInfoManager::Instance().Remove(Key::PvP3vs3_Result_GradeReward);
            SetReward(*reply);
            SetArena(user, *reply);
            // Reads the grade again now that SetArena has applied the reply; together with the
            // earlier call it gives the result screen its pair.
            StoreGrade(user, Key::PvP3vs3_Result_CurrentGrade);
            // The rounds won; a result sent without them is a lost fight.
            const auto request = RequestOf<Network::Packet_GroupArenaBattleComplete>(packet);
            // A single won round is not enough: star 1 is a fail, star 2 or 3 a win. A missing
            // request or a missing star takes the same path as 0.
            const bool won = request && request->star.value_or(0) >= RoundsToWin;
            // Unlike the start event, this one comes after SetArena and so reports the power from
            // the updated model.
            analytics.ProgressionEvent_PvP3vs3(won ? GA::ProgressionStatus::Complete : GA::ProgressionStatus::Fail,
                                               GA::Progression02::Fight, AttackPower(user));
        }
        return;
    case PacketID::GroupArenaTicket:
        if (auto reply = ReplyOf<Network::Packet_GroupArenaTicket>(packet))
        {
            user.SetPvP3vs3Ticket(reply->ticket2);
            user.SetDiamond(reply->cash);
            SetArena(user, *reply);
        }
        return;
    case PacketID::GroupArenaDailyReward:
        if (auto reply = ReplyOf<Network::Packet_GroupArenaDailyReward>(packet))
        {
            SetReward(*reply);
            SetArena(user, *reply);
        }
        return;
    case PacketID::GroupArenaWeeklyReward:
        if (auto reply = ReplyOf<Network::Packet_GroupArenaWeeklyReward>(packet))
        {
            SetReward(*reply);
            SetArena(user, *reply);
        }
        return;
    case PacketID::GroupArenaGradeReward:
        if (auto reply = ReplyOf<Network::Packet_GroupArenaGradeReward>(packet))
        {
            SetReward(*reply);
            SetArena(user, *reply);
        }
        return;
    default:
        return;
    }
}
