// The summon applier of the user-state controller: the paid summon of one or ten, the daily
// free summon and the one a rewarded video pays for, with the summon analytics that read what
// the summon screen left in the hand-over store.

#include <optional>

#include "analytics/GameAnalyticsManager.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_Gacha.h"
#include "net/Packet_GachaFree.h"
#include "net/Packet_GachaFree2.h"
#include "user/PacketReply.h"
#include "user/UserController.h"

namespace
{

using GA = GameAnalyticsManager;
using Key = UIStateInfoManager::Key;
using user_detail::PresentRecord;
using user_detail::ReplyOf;
using user_detail::RequestOf;

constexpr int32_t ChainCount = 10;
// The banners reported as limited summons.
constexpr int32_t LimitedBanners[] = {2, 5};

/// A boxed integer the summon screen stored; none when the key holds none. The applier only
/// reads the store: the screen owns these keys.
std::optional<int32_t> Stored(Key key)
{
    const engine::Payload value = UIStateInfoManager::Instance().GetInfo(key);
    if (const int32_t* stored = value.As<int32_t>())
        return *stored;
    return std::nullopt;
}

/// The summon events of a paid summon, by what the summon screen stored.
void ReportSummonKind(int32_t count, bool ten)
{
    GA& analytics = GA::Instance();
    const auto type = Stored(Key::GachaType);
    if (!type)
        return;
    analytics.DesignEvent_Gacha(*type, count);
    const auto banner = Stored(Key::GachaID);
    if (Stored(Key::Gacha_AD) == 1)
    {
        analytics.DesignEvent_ADGacha(*type, count);
        analytics.DesignEvent(GA::Event1::Scout, GA::Event2::Free, "On");
    }
    else if (banner && (*banner == LimitedBanners[0] || *banner == LimitedBanners[1]))
        analytics.DesignEvent(GA::Event1::Scout, GA::Event2::Limit, "On");
    else
        analytics.DesignEvent(GA::Event1::Scout, ten ? GA::Event2::NormalTen : GA::Event2::NormalOne, "On");
}

} // namespace

void UserController::OnPacket_Gacha(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    Data_User& user = *_userData;
    GA& analytics = GA::Instance();
    switch (packet.PacketID)
    {
    case PacketID::Gacha:
        if (auto reply = ReplyOf<Network::Packet_Gacha>(packet))
        {
            const auto before = user.Copy();
            // The whole inventory; a reply that left `items` out keeps the one the model holds.
            if (reply->Has(&Network::Packet_Gacha::ResponseRecord::items))
                user.SetItems(reply->items, false);
            SetReward(*reply);
            const auto request = RequestOf<Network::Packet_Gacha>(packet);
            const std::optional<int32_t> count = request ? request->count : std::nullopt;
            const bool ten = count == ChainCount;
            const int32_t spent = before->Diamond() - user.Diamond();
            if (spent >= 1)
            {
                if (analytics.Gach_Custom)
                {
                    analytics.RemoveResource(GA::Currency::Meteor, spent, GA::ResourceItemType::Scout,
                                             ten ? GA::ResourceItemID::CustomTen : GA::ResourceItemID::CustomOne);
                    analytics.DesignEvent(GA::Event1::Scout, ten ? GA::Event2::CustomTen : GA::Event2::CustomOne,
                                          "On");
                    analytics.Gach_Custom = false;
                }
                else
                    analytics.RemoveResource(GA::Currency::Meteor, spent, GA::ResourceItemType::Scout,
                                             ten ? GA::ResourceItemID::BasicTen : GA::ResourceItemID::BasicOne);
            }
            ReportSummonKind(count.value_or(0), ten);
        }
        return;
    case PacketID::GachaFree:
        if (auto reply = ReplyOf<Network::Packet_GachaFree>(packet))
        {
            user.SetValkyrieInfos(reply->updated_heroes, true);
            if (auto activity = PresentRecord(*reply, &Network::Packet_GachaFree::ResponseRecord::activity))
                user.SetActivityInfo(activity);
        }
        return;
    case PacketID::GachaFree2:
        if (auto reply = ReplyOf<Network::Packet_GachaFree2>(packet))
        {
            user.SetValkyrieInfos(reply->updated_heroes, true);
            user.SetAdsRewardIDs(reply->ads_reward_ids);
        }
        return;
    default:
        return;
    }
}
