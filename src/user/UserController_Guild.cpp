// The guild part of the reply frame: the guild name beside the socket, the local guild
// counters, and the guild's HTTP replies (daily mission, attendance, donations, guild raid).

#include "user/UserController.h"

#include "analytics/GameAnalyticsManager.h"
#include "core/Type_Achievement.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/GuildPacket_LogIn.h"
#include "net/Packet_GuildAttendance.h"
#include "net/Packet_GuildDailyMission.h"
#include "net/Packet_GuildDonation.h"
#include "net/Packet_GuildMissionReward.h"
#include "net/Packet_GuildRaidBuffs.h"
#include "net/Packet_GuildRaidDonation.h"
#include "net/Packet_GuildRaidGuildPointRewards.h"
#include "net/Packet_GuildRaidPointRewards.h"
#include "net/Packet_GuildRaidStagecomplete.h"

namespace
{

using GA = GameAnalyticsManager;

// The reply record of a packet of class P, or null for another class or no reply.
template <class P> auto ReplyOf(const Network::Packet_Base& packet) -> decltype(std::declval<P>().ResponseData())
{
    // The cast checks the class as well as the ID the callers switch on. A packet whose ID says
    // GuildDonation but whose class is another one yields null, and its case is skipped instead of
    // reading the wrong record.
    const auto* typed = dynamic_cast<const P*>(&packet);
    return typed ? typed->ResponseData() : nullptr;
}

} // namespace

// Routes three kinds of message by payload type: guild socket packets, the guild model broadcast
// and HTTP packets. As<> gives null for a payload of another type, and such a message is dropped
// without effect.
void UserController::OnMessage_Guild(MessageID msgID, MessageListener*, const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Response_Net_Guild:
        if (auto packet = data.As<Network::GuildPacket_Base>())
            OnGuildSocketReply(*packet);
        break;
    case MessageID::Event_Net_UpdateGuildData:
        // Only the name is taken over from the guild model. This is also how the name returns
        // after a leave or a deletion has cleared it.
        if (auto guild = data.As<Data_Guild>())
            _userData->SetGuildName(guild->Name);
        break;
    case MessageID::Response_Net_UserDataUpdate:
        if (auto packet = data.As<Network::Packet_Base>())
            OnGuildPacket(*packet);
        break;
    default:
        break;
    }
}

// A login and a creation end in the same counter step, a login only after its guild has been
// checked. Leaving and deleting clear the name, and other packet IDs change nothing here.
void UserController::OnGuildSocketReply(const Network::GuildPacket_Base& packet)
{
    using Network::GuildPacketID;
    switch (packet.PacketID)
    {
    case GuildPacketID::LogIn: {
        // Only a sign-in into a guild counts as joining it.
        const auto* login = dynamic_cast<const Network::GuildPacket_LogIn*>(&packet);
        const auto guild = login ? login->ResponseData()->Guild : nullptr;
        // An empty guild id counts as no guild. The break leaves the whole switch, so neither the
        // counters nor the notice message are touched.
        if (!guild || guild->guild_id.empty())
            break;
        // The fall into Create is intended, since both share the counter step. The braces around
        // this case end the scope of login and guild, because C++ does not let a later case label
        // jump past their initialisation.
        [[fallthrough]];
    }
    case GuildPacketID::Create:
        // Each accepted packet adds 1, with no check for a repeat: two logins into the same guild
        // raise both counters by 2.
        UpdateLocalAchievement(static_cast<int32_t>(Type_Achievement::GuildJoin), 1);
        UpdateLocalAchievement(static_cast<int32_t>(Type_Achievement::GuildVisit), 1);
        // Sent after both counters have been raised, so the notices are worked out from the new
        // values.
        SendMessage(MessageID::Call_ContentNotice_Update);
        break;
    case GuildPacketID::Leave:
    case GuildPacketID::Delete:
        _userData->SetGuildName({});
        break;
    default:
        break;
    }
}

void UserController::OnGuildPacket(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    GA& analytics = GA::Instance();
    switch (packet.PacketID)
    {
    case PacketID::GuildDailyMission:
        if (auto reply = ReplyOf<Network::Packet_GuildDailyMission>(packet))
        {
            // The activity record is stored before SetReward, so the reward step already runs
            // against the updated activity.
            _userData->SetActivityInfo(reply->activity);
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::GuildDaily);
            analytics.DesignEvent(GA::Event1::Guild, GA::Event2::DailyMisstion, "On");
        }
        break;
    case PacketID::GuildAttendance:
        if (auto reply = ReplyOf<Network::Packet_GuildAttendance>(packet))
        {
            _userData->SetActivityInfo(reply->activity);
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::GuildATDBox);
            analytics.DesignEvent(GA::Event1::Guild, GA::Event2::AttendReward, "On");
        }
        break;
    case PacketID::GuildMissionReward:
        if (auto reply = ReplyOf<Network::Packet_GuildMissionReward>(packet))
        {
            _userData->SetActivityInfo(reply->activity);
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::GuildDailyBox);
            analytics.DesignEvent(GA::Event1::Guild, GA::Event2::PersonReward, "On");
        }
        break;
    case PacketID::GuildDonation:
        if (auto reply = ReplyOf<Network::Packet_GuildDonation>(packet))
        {
            // Guild coin, cash and gold are totals that replace the old values. With 1 guild coin
            // held, a reply of 12 leaves 12, not 13.
            _userData->SetGuildCoin(reply->guild_coin);
            _userData->SetDiamond(reply->cash);
            _userData->SetGold(reply->gold);
            // A counter the model has not seen yet is created with the reply's values.
            for (const Network::AchievementInfo& achievement : reply->updated_achievements)
                if (auto counter = _userData->GetAchievementInfo(achievement.achievement_type))
                {
                    // The values are assigned, not added, and reach the user model through the
                    // returned pointer. A reply with lifetime 9 leaves the counter at 9 whatever
                    // it held before.
                    counter->lifetime = achievement.lifetime;
                    counter->daily = achievement.daily;
                    counter->weekly = achievement.weekly;
                }
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::GuildDonation);
        }
        break;
    case PacketID::GuildRaidBuffs:
        // Of this reply only the guild coin total is applied. It can be lower than the one held,
        // as after a purchase.
        if (auto reply = ReplyOf<Network::Packet_GuildRaidBuffs>(packet))
            _userData->SetGuildCoin(reply->guild_coin);
        break;
    case PacketID::GuildRaidDonation:
        if (auto reply = ReplyOf<Network::Packet_GuildRaidDonation>(packet))
            _userData->SetItems(reply->items, false);
        break;
    case PacketID::GuildRaidStagecomplete:
        if (auto reply = ReplyOf<Network::Packet_GuildRaidStagecomplete>(packet))
        {
            // Runs before SetReward, while the user model does not yet include this stage's
            // reward. Swapping the two lines would show it the state after the reward.
            SendPreBattleInfo(reply->updated_heroes);
            SetReward(*reply);
        }
        // The stage log goes whether the raid stage was cleared or not.
        UIStateInfoManager::Instance().Remove(UIStateInfoManager::Key::Log_StageInfo);
        // The value 0 still marks the key as set, which differs from an empty key. The explicit
        // int32_t matters because readers ask the payload for exactly that type.
        UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::GuildRaidStageComplete, int32_t{0});
        break;
    case PacketID::GuildRaidPointRewards:
        if (auto reply = ReplyOf<Network::Packet_GuildRaidPointRewards>(packet))
        {
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::GuildATDBox);
        }
        break;
    case PacketID::GuildRaidGuildPointRewards:
        if (auto reply = ReplyOf<Network::Packet_GuildRaidGuildPointRewards>(packet))
        {
            SetReward(*reply);
            analytics.AddResource_Reward(reply->rewards, GA::ResourceItemID::GuildATDBox);
        }
        break;
    default:
        break;
    }
}
