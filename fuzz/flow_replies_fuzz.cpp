// The replies of the paying and claiming calls (summon, shop, mail, missions, attendance,
// tower, maze, arena fights and sweeps, guild raid and stage results), as the request queue
// hands their deciphered text over. The first byte picks the reader. Whatever the text: a read
// that fails leaves no reply record; one that succeeds holds no negative count, and the sums the
// result screens take of its amounts stay in the int range.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "FuzzSupport.h"
#include "core/ClampedSum.h"
#include "net/Packet_ArenaBattleComplete.h"
#include "net/Packet_ArenaBattleQuick.h"
#include "net/Packet_ArenaBattleRevenge.h"
#include "net/Packet_DungeonComplete.h"
#include "net/Packet_Gacha.h"
#include "net/Packet_GiftList.h"
#include "net/Packet_GiftReceive.h"
#include "net/Packet_GuildRaidStagecomplete.h"
#include "net/Packet_ShopGeneral.h"
#include "net/Packet_StageComplete.h"
#include "net/Packet_StageQuick.h"
#include "net/Packet_TowerStageComplete.h"
#include "net/Packet_UserAttendancesDefault.h"
#include "net/Packet_UserDailyMission.h"

namespace
{

// Read calls this just for replies that derive from UserInfoRewardRelated. Zero passes; the first
// amount below zero ends the run.
void CheckCounts(const Network::UserInfoRewardRelated& reply)
{
    // These six are optional, and one the reply left out counts as 0, so absence passes while a
    // stored -1 traps.
    for (const auto* count : {&reply.gold, &reply.cash, &reply.pcash, &reply.heart, &reply.ticket, &reply.ticket2})
        if (count->value_or(0) < 0)
            fuzz::Fail();
    for (const auto* items : {&reply.items, &reply.updated_items})
        for (const Network::ItemInfo& item : *items)
            if (item.quantity < 0)
                fuzz::Fail();
    for (const Network::HeroInfo& hero : reply.updated_heroes)
        if (hero.avatar < 0 || hero.soul < 0 || hero.exp < 0)
            fuzz::Fail();
}

// The two overloads let CheckPoints treat an optional field and a plain one alike; an absent value
// reads as 0 and so passes its check.
int32_t ValueOf(std::optional<int32_t> value)
{
    return value.value_or(0);
}

int32_t ValueOf(int32_t value)
{
    return value;
}

/// The reply's own totals of event points, where it carries them.
template <class Reply> void CheckPoints(const Reply& reply)
{
    // A reply type without this member makes the requires expression false and the check is
    // dropped at compile time. Renaming the field in a packet would therefore remove the check
    // without a build error.
    if constexpr (requires { ValueOf(reply.point); })
        if (ValueOf(reply.point) < 0)
            fuzz::Fail();
    if constexpr (requires { ValueOf(reply.daily_point); })
        if (ValueOf(reply.daily_point) < 0)
            fuzz::Fail();
}

// One running sum crosses the whole list, as large amounts matter together: two rewards of
// 2,000,000,000 would already pass the int32_t limit of 2,147,483,647 in a plain addition. The
// total is dropped, since the addition itself is what is exercised.
void SumRewards(const std::vector<Network::RewardInfo>& rewards)
{
    int32_t sum = 0;
    for (const Network::RewardInfo& reward : rewards)
        ClampedAdd(sum, reward.amount);
    (void)sum;
}

// Takes a newly made packet for each input, so a reply found after a failed read cannot be left
// over from an earlier one.
template <class Packet> void Read(std::shared_ptr<Packet> packet, std::string_view text)
{
    const bool read = packet->SetResponseJsonText(text);
    const auto reply = packet->ResponseData();
    // The returned flag and the presence of a record must agree, in both directions. Empty text,
    // which a one-byte input produces, is exempt from this.
    if (read != (reply != nullptr) && !text.empty())
        fuzz::Fail();
    if (!reply)
        return;
    using Reply = typename Packet::ResponseRecord;
    if constexpr (std::is_base_of_v<Network::UserInfoRewardRelated, Reply>)
        CheckCounts(*reply);
    CheckPoints(*reply);
    if constexpr (requires { reply->rewards; })
        SumRewards(reply->rewards);
    // Two tests in turn: whether the reply type has the field at all, then whether this reply
    // filled it.
    if constexpr (requires { reply->stage_result; })
        if (const auto& result = reply->stage_result)
        {
            if (result->gold < 0 || result->extra_gold < 0 || result->hero_exp < 0 || result->extra_hero_exp < 0)
                fuzz::Fail();
            (void)ClampedSum(result->gold, result->extra_gold);
            (void)ClampedSum(result->hero_exp, result->extra_hero_exp);
            SumRewards(result->rewards);
        }
    if constexpr (requires { reply->tower_result; })
        if (const auto& result = reply->tower_result)
            (void)ClampedSum(result->hero_exp, result->extra_hero_exp);
    if constexpr (requires { reply->gifts; })
        for (const Network::GiftInfo& gift : reply->gifts)
            if (gift.expires < 0)
                fuzz::Fail();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    // Without a first byte there is no reader to pick, and size - 1 below would wrap around to a
    // huge length.
    if (size == 0)
        return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    // The modulus must equal the number of readers: remainders 0 to 12 have their cases and 13
    // falls to default. A first byte of 30 gives 2, the gift list; 27 gives 13, the quick stage. A
    // new reader needs a larger modulus as well as a case, and that changes which reader saved
    // inputs reach.
    switch (data[0] % 14)
    {
    case 0: Read(std::make_shared<Network::Packet_Gacha>(1), text); break;
    case 1: Read(std::make_shared<Network::Packet_ShopGeneral>(1), text); break;
    case 2: Read(std::make_shared<Network::Packet_GiftList>(), text); break;
    case 3: Read(std::make_shared<Network::Packet_GiftReceive>("a"), text); break;
    case 4: Read(std::make_shared<Network::Packet_UserDailyMission>(1), text); break;
    case 5: Read(std::make_shared<Network::Packet_UserAttendancesDefault>(), text); break;
    case 6: Read(std::make_shared<Network::Packet_TowerStageComplete>(1), text); break;
    case 7: Read(std::make_shared<Network::Packet_DungeonComplete>(), text); break;
    case 8: Read(std::make_shared<Network::Packet_ArenaBattleComplete>(), text); break;
    case 9: Read(std::make_shared<Network::Packet_ArenaBattleRevenge>(), text); break;
    case 10: Read(std::make_shared<Network::Packet_GuildRaidStagecomplete>(1), text); break;
    case 11: Read(std::make_shared<Network::Packet_StageComplete>(1), text); break;
    case 12: Read(std::make_shared<Network::Packet_ArenaBattleQuick>(), text); break;
    default: Read(std::make_shared<Network::Packet_StageQuick>(1), text); break;
    }
    return 0;
}
