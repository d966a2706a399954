#pragma once
// Reports a finished 1v1 fight.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/ArenaUserInfo.h"
#include "net/HeroInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/RewardInfo.h"
#include "net/UserInfoRewardRelated.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_ArenaBattleComplete_Request_ArenaBattleComplete(X) \
    X(std::optional<int32_t>, star, std::nullopt) \
    X(std::optional<int32_t>, playtime, std::nullopt) \
    X(std::string, token, "") \
    X(std::string, custom, "")

#define GC_MEMBERS_Packet_ArenaBattleComplete_Encrypted(X) \
    X(std::vector<RewardInfo>, rewards, {}) \
    X(std::optional<int32_t>, cash, std::nullopt) \
    X(std::optional<int32_t>, inc_rating, std::nullopt) \
    X(std::shared_ptr<ArenaUserInfo>, pvp_user, New<ArenaUserInfo>()) \
    GC_REWARD_gold(X) GC_REWARD_pcash(X) GC_REWARD_heart(X) GC_REWARD_heart_next_regen_seconds(X) \
    GC_REWARD_ticket(X) GC_REWARD_ticket2(X) GC_REWARD_updated_heroes(X) GC_REWARD_updated_items(X) \
    GC_REWARD_subscriptions(X) GC_REWARD_items(X) GC_REWARD_enchant_ids(X) GC_REWARD_hero_skin_ids(X) \
    GC_REWARD_wallpaper_ids(X) GC_REWARD_guild_coin(X) GC_REWARD_arena_coin(X) GC_REWARD_arena_coin2(X) \
    GC_REWARD_pendant(X)
// clang-format on

/// Reports a finished 1v1 fight (POST "/arena/battle/complete").
class Packet_ArenaBattleComplete : public Packet_Base
{
public:
    /// 1 for a won fight and 0 for a lost one, the length in seconds, the play token of the start
    /// reply, and the battle statistics JSON text, carried unchanged.
    struct Request_ArenaBattleComplete : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_ArenaBattleComplete,
                          GC_MEMBERS_Packet_ArenaBattleComplete_Request_ArenaBattleComplete);
    };

    /// What the fight gave, the diamonds, the rating change (none reads as 0), the arena state and
    /// the other reward members.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_ArenaBattleComplete_Encrypted);
    };

    Packet_ArenaBattleComplete();

    GC_PACKET_CLASS(ArenaBattleComplete, Encrypted);
};

} // namespace Network
