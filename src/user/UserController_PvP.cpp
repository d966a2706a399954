// The 1v1 arena applier of the user-state controller: the arena state, opponents, teams, fight
// start, revenge, result, sweep, tickets and the season reward; the result and the sweep hand
// the result screen the grades and the levels before the fight.

#include <memory>

#include "analytics/GameAnalyticsManager.h"
#include "core/Type_Achievement.h"
#include "model/Data_PvP.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_Achievements.h"
#include "net/Packet_ArenaBattle.h"
#include "net/Packet_ArenaBattleComplete.h"
#include "net/Packet_ArenaBattleQuick.h"
#include "net/Packet_ArenaBattleRevenge.h"
#include "net/Packet_ArenaEnemies.h"
#include "net/Packet_ArenaSeasonReward.h"
#include "net/Packet_ArenaTeams.h"
#include "net/Packet_ArenaTicket.h"
#include "net/Packet_ArenaUser.h"
#include "user/PacketReply.h"
#include "user/UserController.h"

namespace
{

using GA = GameAnalyticsManager;
using Key = UIStateInfoManager::Key;
using user_detail::Count;
using user_detail::PresentRecord;
using user_detail::ReplyOf;
using user_detail::RequestOf;

/// The arena model rebuilt from the reply's `pvp_user`; a reply without it leaves the model.
template <class Reply> void SetArena(Data_User& user, const Reply& reply)
{
    // Taking the member by pointer lets one template serve the different arena reply types; a
    // reply type without `pvp_user` does not compile here.
    user.SetPvPInfo(PresentRecord(reply, &Reply::pvp_user));
}

// Writes 0 when the user has no arena model, so the slot is set on each call. A result calls this
// twice with SetArena in between, because the model holds one grade at a time: the first call
// keeps the old grade, the second the new one.
void StoreGrade(const Data_User& user, Key key)
{
    UIStateInfoManager::Instance().SetInfo(key, user.PvPData() ? user.PvPData()->Grade : 0);
}

// Falls back to 0 when the arena model or its attack team is absent. It reads the model as it
// stands, so a caller that wants the power of the reply's team must run SetArena first.
int32_t AttackPower(const Data_User& user)
{
    const auto& arena = user.PvPData();
    return arena && arena->AttackTeam ? arena->AttackTeam->Power() : 0;
}

} // namespace

// Picks the reply type by packet ID and copies its fields into the user model. When ReplyOf yields
// nothing the case returns with the model, the counters and the analytics untouched, and a packet
// ID without a case does nothing.
void UserController::OnPacket_PvP(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    Data_User& user = *_userData;
    GA& analytics = GA::Instance();
    switch (packet.PacketID)
    {
    case PacketID::ArenaUser:
        if (auto reply = ReplyOf<Network::Packet_ArenaUser>(packet))
        {
            SetArena(user, *reply);
            // Posted after the arena state is in place and inside the reply check, so a packet
            // without a usable reply asks for no achievements.
            SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_Achievements>());
        }
        return;
    case PacketID::ArenaEnemies:
        if (auto reply = ReplyOf<Network::Packet_ArenaEnemies>(packet))
        {
            user.SetGold(reply->gold);
            SetArena(user, *reply);
            user.SetDailyArenaEnemyRefresh(reply->daily_arena_enemy_refresh);
        }
        return;
    case PacketID::ArenaTeams:
        if (auto reply = ReplyOf<Network::Packet_ArenaTeams>(packet))
            SetArena(user, *reply);
        return;
    case PacketID::ArenaBattle:
        if (auto reply = ReplyOf<Network::Packet_ArenaBattle>(packet))
        {
            user.SetPvPTicket(reply->ticket);
            user.SetEventPoint(reply->point);
            user.SetEventDailyPoint(reply->daily_point);
            SetArena(user, *reply);
            Count(*this, Type_Achievement::ArenaChallenge);
            analytics.SetStartPvP();
            // Follows SetArena, so the reported power is that of the attack team as the reply left
            // it.
            analytics.ProgressionEvent_PvP(GA::ProgressionStatus::Start, GA::Progression02::Fight, AttackPower(user));
        }
        return;
    case PacketID::ArenaBattleRevenge:
        if (auto reply = ReplyOf<Network::Packet_ArenaBattleRevenge>(packet))
        {
            SetArena(user, *reply);
            user.SetPvPTicket(reply->ticket);
            user.SetDiamond(reply->cash);
            user.SetEventPoint(reply->point);
            user.SetEventDailyPoint(reply->daily_point);
        }
        return;
    case PacketID::ArenaBattleComplete:
        if (auto reply = ReplyOf<Network::Packet_ArenaBattleComplete>(packet))
        {
            // Must precede SetArena, which replaces the model this grade is read from.
            StoreGrade(user, Key::PvP_Result_PrevGrade);
            // Keeps the state from before the reply for SetEndPvP, which receives both this copy
            // and the updated user. A copy taken after one of the setters would already contain
            // that setter's change.
            const auto before = user.Copy();
            // Delivered at once: its handlers read the levels before the reply changes them.
            SendPreBattleInfo(reply->updated_heroes);
            SetArena(user, *reply);
            user.SetPvPTicket(reply->ticket);
            user.SetDiamond(reply->cash);
            StoreGrade(user, Key::PvP_Result_CurrentGrade);
            SetReward(*reply);
            // A result sent without `star` counts as a loss.
            const auto request = RequestOf<Network::Packet_ArenaBattleComplete>(packet);
            // The outcome comes from the request, not the reply: star 1 is a win, while star 0 or
            // an absent request is a defeat. The same flag picks the achievement and the analytics
            // status, which keeps the two in agreement.
            const bool won = request && request->star.value_or(0) > 0;
            Count(*this, won ? Type_Achievement::ArenaVictory : Type_Achievement::ArenaDefeat);
            analytics.ProgressionEvent_PvP(won ? GA::ProgressionStatus::Complete : GA::ProgressionStatus::Fail,
                                           GA::Progression02::Fight, AttackPower(user));
            analytics.SetEndPvP(user, *before);
        }
        return;
    case PacketID::ArenaBattleQuick:
        if (auto reply = ReplyOf<Network::Packet_ArenaBattleQuick>(packet))
        {
            StoreGrade(user, Key::PvP_Result_PrevGrade);
            // One reply covers a whole sweep, so the start and end calls and both progression
            // events are issued in this case, and no star is consulted.
            analytics.SetStartPvP();
            const auto before = user.Copy();
            SendPreBattleInfo(reply->updated_heroes);
            SetArena(user, *reply);
            user.SetPvPTicket(reply->ticket);
            user.SetEventPoint(reply->point);
            user.SetEventDailyPoint(reply->daily_point);
            user.SetDiamond(reply->cash);
            StoreGrade(user, Key::PvP_Result_CurrentGrade);
            SetReward(*reply);
            // A sweep counts as a challenge, as a fight start does, but as neither a victory nor a
            // defeat.
            Count(*this, Type_Achievement::ArenaChallenge);
            analytics.SetEndPvP(user, *before);
            analytics.ProgressionEvent_PvP(GA::ProgressionStatus::Start, GA::Progression02::Sweep, AttackPower(user));
            analytics.ProgressionEvent_PvP(GA::ProgressionStatus::Complete, GA::Progression02::Sweep,
                                           AttackPower(user));
        }
        return;
    case PacketID::ArenaTicket:
        if (auto reply = ReplyOf<Network::Packet_ArenaTicket>(packet))
        {
            user.SetDiamond(reply->cash);
            user.SetPvPTicket(reply->ticket);
            user.SetDailyArenaTicketPurchase(reply->daily_arena_ticket_purchase);
        }
        return;
    case PacketID::ArenaSeasonReward:
        if (auto reply = ReplyOf<Network::Packet_ArenaSeasonReward>(packet))
        {
            SetArena(user, *reply);
            SetReward(*reply);
        }
        return;
    default:
        return;
    }
}
