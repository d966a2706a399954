// The shop applier of the user-state controller: purchases, exchanges, conversions of paid
// diamonds, heroine sales, subscription rewards and the vault.

#include <optional>
#include <string>

#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Currency.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "model/ReminingTimeChecker.h"
#include "net/Packet_EventMissions.h"
#include "net/Packet_GetVaults.h"
#include "net/Packet_HeroesSell.h"
#include "net/Packet_ShopExchange.h"
#include "net/Packet_ShopExchangeItem.h"
#include "net/Packet_ShopGeneral.h"
#include "net/Packet_ShopPCashToCash.h"
#include "net/Packet_ShopPCashToGold.h"
#include "net/Packet_ShopPCashToHeart.h"
#include "net/Packet_ShopRandom.h"
#include "net/Packet_UserSubscriptions.h"
#include "net/Packet_Vaults.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"
#include "user/PacketReply.h"
#include "user/UserController.h"

namespace
{

using GA = GameAnalyticsManager;
using user_detail::ReplyOf;

// The heroine sale uses this id twice, for the count held before and to find the new quantity
// among the updated items.
constexpr int32_t CommonTokenItemID = 5001;
constexpr int32_t MakeKitItemID = 4000;
constexpr int32_t PeriodPackagePlace = 7;

/// The currency a purchase reports for a reward entry; none for entries it does not report.
std::optional<GA::Currency> PurchaseCurrency(const Network::RewardInfo& reward)
{
    // The game and the analytics name the same balances differently: Diamond is reported as Meteor
    // and CashDiamond as Comet. The conversion cases below follow the same pairing, so a change
    // here has to be matched there.
    switch (reward.type)
    {
    case ID_Currency::Diamond:
        return GA::Currency::Meteor;
    case ID_Currency::Gold:
        return GA::Currency::Gold;
    case ID_Currency::Heart:
        return GA::Currency::Stamina;
    case ID_Currency::CashDiamond:
        return GA::Currency::Comet;
    // Items share one reward type, so the id decides: 4000 is reported as MakeKit, while 5001
    // yields no currency and is skipped.
    case ID_Currency::Item:
        if (reward.id == MakeKitItemID)
            return GA::Currency::MakeKit;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

/// One purchase source per reported entry.
void AddPurchaseRewards(const std::vector<Network::RewardInfo>& rewards, GA::ResourceItemID itemID)
{
    // Amounts come from the reply's entries, not from a change in balance. Two gold entries of 100
    // and 50 give two events, not one of 150.
    for (const Network::RewardInfo& reward : rewards)
        if (const auto currency = PurchaseCurrency(reward))
            GA::Instance().AddResource(*currency, reward.amount, GA::ResourceItemType::Purchase, itemID);
}

/// The vault entry just taken, by the shop row of its store product: a period package reports
/// each entry as a period purchase, a single entry as goods, anything else as a package.
void ReportVaultTaken(const Data_User& user, const std::vector<Network::RewardInfo>& rewards)
{
    GA& analytics = GA::Instance();
    // The id is looked up in the user's vault list. Without vault data or a matching entry the
    // function returns before clearing the id, so it stays pending.
    const Network::VaultInfo* entry =
        user.VaultData() ? user.VaultData()->GetVaultInfoByID(analytics.Request_VaultID) : nullptr;
    if (entry == nullptr)
        return;
    const std::string productID = entry->product_id;
    // The id is used up as soon as its entry is found, before the shop row is known. A product
    // without a shop row therefore reports nothing but still clears it.
    analytics.Request_VaultID.clear();
    std::shared_ptr<const Table_Shop> row;
    // The loop has no break, so the last row with this product wins. With rows of place 3 and then
    // place 7 for one product, the place 7 row is kept.
    for (const auto& shop : Table_Manager::Instance().GetDataList<Table_Shop>())
        if (shop->product_id == productID)
            row = shop;
    if (!row)
        return;
    // The place is tested before the size, so a period package with one entry is still Period. The
    // size counts unreported entries too: one gold entry plus one unreported item makes a Package
    // with a single event.
    if (row->place_type == PeriodPackagePlace)
        AddPurchaseRewards(rewards, GA::ResourceItemID::Period);
    else if (rewards.size() == 1)
        AddPurchaseRewards(rewards, GA::ResourceItemID::Goods);
    else
        AddPurchaseRewards(rewards, GA::ResourceItemID::Package);
}

} // namespace

// Routes a reply by its packet id and changes the user only when ReplyOf yields a reply of the
// matching type; other ids are ignored. _userData must be set, as it is dereferenced first. Cases
// that report a change in balance take the old value before applying the reply, because the user
// is modified in place.
void UserController::OnPacket_Shop(const Network::Packet_Base& packet)
{
    using Network::PacketID;
    Data_User& user = *_userData;
    GA& analytics = GA::Instance();
    switch (packet.PacketID)
    {
    case PacketID::HeroesSell:
        if (auto reply = ReplyOf<Network::Packet_HeroesSell>(packet))
        {
            // Read before SetItems overwrites the count; read afterwards, the gain would always
            // come out as zero.
            const int32_t before = user.GetItemCount(CommonTokenItemID);
            // Stays 0 when the reply does not list the token, so the comparison below fails and
            // nothing is reported. The listed quantity is the new total: 2 held and 7 listed gives
            // a gain of 5.
            int32_t after = 0;
            for (const auto& item : reply->updated_items)
                if (item.item_id == CommonTokenItemID)
                {
                    after = item.quantity;
                    break;
                }
            user.SetItems(reply->updated_items, true);
            user.SetValkyrieInfos(reply->updated_heroes, true);
            if (after > before)
                analytics.AddResource(GA::Currency::CommonToken, after - before, GA::ResourceItemType::PurchaseNormal,
                                      GA::ResourceItemID::Exchange);
        }
        return;
    case PacketID::UserSubscriptions:
        if (auto reply = ReplyOf<Network::Packet_UserSubscriptions>(packet))
        {
            SetReward(*reply);
            AddPurchaseRewards(reply->rewards, GA::ResourceItemID::Period);
        }
        return;
    case PacketID::GetVaults:
        if (auto reply = ReplyOf<Network::Packet_GetVaults>(packet))
        {
            // Only storing the list depends on vault data; the next login step is requested either
            // way.
            if (user.VaultData())
                user.VaultData()->SetInfos(reply->vaults);
            SendLoginStep(std::make_shared<Network::Packet_EventMissions>());
        }
        return;
    case PacketID::Vaults:
        if (auto reply = ReplyOf<Network::Packet_Vaults>(packet))
        {
            // The count is lowered first, and the report below still has to find the taken entry
            // by its id, so MinusCount must not drop that entry.
            if (user.VaultData())
                user.VaultData()->MinusCount();
            SetReward(*reply);
            ReportVaultTaken(user, reply->rewards);
        }
        return;
    case PacketID::ShopGeneral:
        if (auto reply = ReplyOf<Network::Packet_ShopGeneral>(packet))
        {
            // The snapshot has to precede SetReward. Gold going from 1000 to 800 reports 200
            // spent, and a balance that rises gives a negative amount, for which no event is sent.
            const auto before = user.Copy();
            user.SetActivityInfo(reply->activity);
            SetReward(*reply);
            analytics.RemoveResource(GA::Currency::Meteor, before->Diamond() - user.Diamond(),
                                     GA::ResourceItemType::PurchaseNormal, GA::ResourceItemID::Goods);
            analytics.RemoveResource(GA::Currency::Gold, before->Gold() - user.Gold(),
                                     GA::ResourceItemType::PurchaseNormal, GA::ResourceItemID::Goods);
        }
        return;
    case PacketID::ShopExchangeItem:
        if (auto reply = ReplyOf<Network::Packet_ShopExchangeItem>(packet))
            user.SetItems(reply->items, false);
        return;
    case PacketID::ShopExchange:
        if (auto reply = ReplyOf<Network::Packet_ShopExchange>(packet))
        {
            const auto before = user.Copy();
            user.SetActivityInfo(reply->activity);
            SetReward(*reply);
            // Only the coins given up are reported here; what the exchange grants is applied by
            // SetReward without a source event.
            analytics.RemoveResource(GA::Currency::GuildCoin, before->GuildCoin() - user.GuildCoin(),
                                     GA::ResourceItemType::PurchaseNormal, GA::ResourceItemID::Exchange);
            analytics.RemoveResource(GA::Currency::ArenaCoin, before->PvPCoin() - user.PvPCoin(),
                                     GA::ResourceItemType::PurchaseNormal, GA::ResourceItemID::Exchange);
        }
        return;
    case PacketID::ShopRandom:
        if (auto reply = ReplyOf<Network::Packet_ShopRandom>(packet))
            SetReward(*reply);
        return;
    case PacketID::ShopPCashToCash:
        if (auto reply = ReplyOf<Network::Packet_ShopPCashToCash>(packet))
        {
            const auto before = user.Copy();
            // The reply carries new totals, not differences, so both sides of the conversion are
            // worked out from the snapshot. If PDiamond goes from 100 to 70 and Diamond from 50 to
            // 80, the sink is 30 Comet and the source 30 Meteor.
            user.SetDiamond(reply->cash);
            user.SetPDiamond(reply->pcash);
            analytics.RemoveResource(GA::Currency::Comet, before->PDiamond() - user.PDiamond(),
                                     GA::ResourceItemType::Purchase, GA::ResourceItemID::Meteor);
            analytics.AddResource(GA::Currency::Meteor, user.Diamond() - before->Diamond(),
                                  GA::ResourceItemType::Purchase, GA::ResourceItemID::CometExchange);
        }
        return;
    case PacketID::ShopPCashToGold:
        if (auto reply = ReplyOf<Network::Packet_ShopPCashToGold>(packet))
        {
            user.SetGold(reply->gold);
            user.SetPDiamond(reply->pcash);
        }
        return;
    case PacketID::ShopPCashToHeart:
        if (auto reply = ReplyOf<Network::Packet_ShopPCashToHeart>(packet))
        {
            const auto before = user.Copy();
            user.SetHeartInfo(reply->heart, reply->heart_next_regen_seconds);
            user.SetPDiamond(reply->pcash);
            analytics.RemoveResource(GA::Currency::Comet, before->PDiamond() - user.PDiamond(),
                                     GA::ResourceItemType::Purchase, GA::ResourceItemID::Stamina);
            // Heart may be null on either side and then counts as 0, so a first heart value is
            // reported as gained in full.
            const int32_t staminaBefore = before->Heart() ? before->Heart()->Value() : 0;
            const int32_t staminaAfter = user.Heart() ? user.Heart()->Value() : 0;
            analytics.AddResource(GA::Currency::Stamina, staminaAfter - staminaBefore, GA::ResourceItemType::Purchase,
                                  GA::ResourceItemID::CometExchange);
        }
        return;
    default:
        return;
    }
}
