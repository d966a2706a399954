/*
 * Draws one entry of the random shop and keeps it current after a purchase. UpdateInfo takes the
 * item from the cell's payload, while OnMessage replaces it with the matching item of a purchase
 * reply; both end in Draw, which reads only _info. A tap hands the same item to the exchange
 * popup.
 */
#include "shop/UIShopWindow_Trade_List_ItemRandom.h"

#include <algorithm>
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_ShopRandom.h"
#include "net/Packet_ShopRandomInfo.h"
#include "shop/GachaShared.h"
#include "shop/RandomShopEnd.h"
#include "shop/ShopGoods.h"
#include "shop/UIShop_TradePopup.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using Item = Network::RandomShopInfo::Items;

// The random shop of a lineup or purchase reply, or null.
std::shared_ptr<Network::RandomShopInfo> RandomShopOf(const Network::Packet_Base& packet, bool purchase)
{
    if (purchase)
    {
        // The cast gives null for any other kind of packet, so the caller can pass in every
        // network reply and just test the result.
        const auto* bought = dynamic_cast<const Network::Packet_ShopRandom*>(&packet);
        return bought && bought->ResponseData() ? bought->ResponseData()->random_shop : nullptr;
    }
    const auto* info = dynamic_cast<const Network::Packet_ShopRandomInfo*>(&packet);
    return info && info->ResponseData() ? info->ResponseData()->random_shop : nullptr;
}
} // namespace

void UIShopWindow_Trade_List_ItemRandom::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(M::Response_Net_Packet);
}

void UIShopWindow_Trade_List_ItemRandom::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    // Lineup replies are not handled here: RandomShopOf is asked for purchase replies only, and a
    // new lineup reaches the cell through UpdateInfo.
    if (msgID != M::Response_Net_Packet || !_info)
        return;
    const auto packet = data.As<Network::Packet_Base>();
    const auto shop = packet ? RandomShopOf(*packet, true) : nullptr;
    if (!shop)
        return;
    for (const auto& item : shop->items)
        if (item.data_id == _info->data_id)
        {
            // A new object is made instead of writing into the old one, since a popup opened by
            // OnClickImpl shares the old pointer and would see its values change.
            _info = std::make_shared<Item>(item);
            Draw();
            return;
        }
}

void UIShopWindow_Trade_List_ItemRandom::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    _info = _data.As<Item>();
    Draw();
}

void UIShopWindow_Trade_List_ItemRandom::Draw()
{
    if (!_info)
        return;
    // An item without a reward is drawn from a default RewardInfo, so the lines below need no null
    // checks.
    const Network::RewardInfo reward = _info->reward ? *_info->reward : Network::RewardInfo{};
    if (TMP_Stock)
        TMP_Stock->SetText(shop_goods::Format("ui_purchaseable", _info->purchase, _info->stock));
    if (TMP_Cost)
        TMP_Cost->SetText(GameUtil::NumberToText(_info->gold));
    if (TMP_Name)
        TMP_Name->SetText(GameUtil::GetRewardName(reward.type, reward.id) + "x" + GameUtil::NumberToText(reward.amount));
    if (Slot_Prod)
        Slot_Prod->Set(reward.type, reward.id, reward.amount, false, true);
    // With a stock of 3, two purchases leave the entry open and the third closes it; a stock of 0
    // is closed from the start.
    const bool open = _info->purchase < _info->stock;
    SetButtonEnable(open);
    kit::Show(SoldOut, !open);
    kit::Show(SoldOutBack, !open);
}

void UIShopWindow_Trade_List_ItemRandom::OnClickImpl()
{
    UIListItemBase::OnClickImpl();
    if (!_info)
        return;
    auto record = std::make_shared<UIShop_TradePopup::ProductionInfo>();
    record->Type = UIShop_TradePopup::PopupType::Random;
    // The price is gold whatever the item, so no currency is read from it; the id is 0 because
    // gold is named by its type alone.
    record->CostType = ID_Currency::Gold;
    record->CostID = 0;
    record->ItemInfo = _info;
    UIShop_TradePopup::Push(*this, std::move(record));
}
