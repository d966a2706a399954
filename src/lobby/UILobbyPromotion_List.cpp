/*
 * Builds and refreshes the promotion popup's subscription rows and turns a claim reply into a
 * reward dialog. SetUserData rebuilds _listSubsInfo from the user's subscriptions and vault,
 * joined to table rows, and hands it to the base list as slot data. UpdateUserData then puts newer
 * records into those same shared entries and passes them on again. OnMessage works apart from the
 * list and reads the rewards straight from the reply packet.
 */
#include "lobby/UILobbyPromotion_List.h"

#include <chrono>

#include "core/LogManager.h"
#include "engine/ui/Button.h"
#include "core/Msg_Popup_Reward.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "net/Packet_UserSubscriptions.h"
#include "resources/BundleAsset.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"

namespace
{

// Linear search by id; null makes the callers leave the entry out, so a subscription or shop
// product without a goods row gets no slot.
std::shared_ptr<const Table_Repeat_goods> GoodsOf(int32_t id)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Repeat_goods>())
        if (row->id == id)
            return row;
    return nullptr;
}

} // namespace

// The list ------------------------------------------------------------------------------------

void UILobbyPromotion_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UILobbyPromotion_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(userData);
    _listSubsInfo.clear();
    if (!userData)
        return;
    const auto& subscriptions = userData->SubscriptionInfos();
    // Run twice with opposite flags, around the vault entries, to get the three groups in order; a
    // record whose expires is 0 or less is dropped in both passes.
    const auto addSubscriptions = [&](bool hasReward) {
        for (const auto& subscription : subscriptions)
            if (subscription.has_reward == hasReward && subscription.expires > 0)
                if (auto goods = GoodsOf(subscription.subscription_id))
                    _listSubsInfo.push_back(std::make_shared<SubscriptionInfo>(SubscriptionInfo{goods, subscription, false}));
    };
    addSubscriptions(true);
    if (const auto& vault = userData->VaultData())
        for (const auto& entry : vault->Vaults())
            for (const auto& shop : Table_Manager::Instance().GetDataList<Table_Shop>())
                if (shop->product_id == entry.product_id)
                {
                    if (auto goods = GoodsOf(shop->goods1_id))
                        _listSubsInfo.push_back(
                            std::make_shared<SubscriptionInfo>(SubscriptionInfo{goods, std::nullopt, true}));
                    // Stops at the first shop row with this product, even if its goods row is
                    // missing, so a vault entry adds at most one slot.
                    break;
                }
    addSubscriptions(false);
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine,
        DataList(_listSubsInfo.begin(), _listSubsInfo.end()));
}

void UILobbyPromotion_List::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::UpdateUserData(userData);
    // Before the first model the list is not built yet.
    if (!userData || !IsSet())
        return;
    // Vault entries have no SubsInfo and are skipped; a subscription absent from the new model
    // keeps its old record. Nothing is regrouped, so an entry whose has_reward turns false stays
    // in its place until SetUserData runs again.
    for (const auto& entry : _listSubsInfo)
        if (entry->SubsInfo)
            for (const auto& subscription : userData->SubscriptionInfos())
                if (subscription.subscription_id == entry->SubsInfo->subscription_id)
                {
                    entry->SubsInfo = subscription;
                    break;
                }
    SetSlots(DataList(_listSubsInfo.begin(), _listSubsInfo.end()));
}

void UILobbyPromotion_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    // Replies of other types share this message id; the cast gives null for them.
    const auto packet = std::dynamic_pointer_cast<Network::Packet_UserSubscriptions>(data.As<Network::Packet_Base>());
    if (!packet || !packet->ResponseData())
        return;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : packet->ResponseData()->rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
}
