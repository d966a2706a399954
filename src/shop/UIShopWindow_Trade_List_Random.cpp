/*
 * Shows the random shop's lineup and counts down to the next one. A lineup reply goes through
 * OnLineup, which sorts the entries, rebuilds the layout and restarts the countdown; a purchase
 * reply only refreshes the data in the order already on screen, kept in _shownIds. UpdateImpl
 * takes a second off _duration at a time and requests a new lineup once it falls below 0. The
 * lineup's end is also saved, so that UpdateUserData can notice that it has passed.
 */
#include "shop/UIShopWindow_Trade_List_Random.h"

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

bool RandomBoughtOut(const Item& item)
{
    return item.purchase >= item.stock;
}

// The random shop of a lineup or purchase reply, or null.
std::shared_ptr<Network::RandomShopInfo> RandomShopOf(const Network::Packet_Base& packet, bool purchase)
{
    if (purchase)
    {
        const auto* bought = dynamic_cast<const Network::Packet_ShopRandom*>(&packet);
        return bought && bought->ResponseData() ? bought->ResponseData()->random_shop : nullptr;
    }
    const auto* info = dynamic_cast<const Network::Packet_ShopRandomInfo*>(&packet);
    return info && info->ResponseData() ? info->ResponseData()->random_shop : nullptr;
}

std::vector<engine::Payload> RandomDataOf(const std::vector<Item>& items)
{
    std::vector<engine::Payload> data;
    for (const auto& item : items)
        data.emplace_back(std::make_shared<Item>(item));
    return data;
}
} // namespace

void UIShopWindow_Trade_List_Random::AddMessageListener()
{
    UIListHorizontal::AddMessageListener();
    AddListener(M::Response_Net_Packet);
}

void UIShopWindow_Trade_List_Random::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListHorizontal::OnMessage(msgID, sender, data);
    if (msgID != M::Response_Net_Packet)
        return;
    const auto packet = data.As<Network::Packet_Base>();
    if (!packet)
        return;
    // The lineup reply is tried first; a packet that is neither kind gives null twice and is
    // ignored.
    if (const auto shop = RandomShopOf(*packet, false))
        OnLineup(*shop);
    else if (const auto bought = RandomShopOf(*packet, true))
    {
        // The entries take the reply's items where they stand, so that no cell moves: no
        // regrouping, no new layout. The cells redraw themselves from the same reply.
        _listInfo = bought->items;
        // Walking the shown ids on the outside keeps the screen order whatever the reply's order:
        // with 7, 9, 4 shown and a reply of 4, 7, 9 the result is 7, 9, 4. An id missing from the
        // reply drops out.
        std::vector<Item> shown;
        for (const int32_t id : _shownIds)
            for (const auto& item : _listInfo)
                if (item.data_id == id)
                    shown.push_back(item);
        // Items whose ids were not shown before go to the end, in the reply's order, so none of
        // the reply is lost.
        for (const auto& item : _listInfo)
            if (std::find(_shownIds.begin(), _shownIds.end(), item.data_id) == _shownIds.end())
                shown.push_back(item);
        ShowInOrder(shown);
    }
}

void UIShopWindow_Trade_List_Random::ShowInOrder(const std::vector<Item>& items)
{
    _shownIds.clear();
    for (const auto& item : items)
        _shownIds.push_back(item.data_id);
    // SetSlots is used here in place of CreateSlots, whose Reset and Set would lay the list out
    // anew.
    SetSlots(RandomDataOf(items));
}

void UIShopWindow_Trade_List_Random::CreateSlots(std::vector<engine::Payload> entries)
{
    Reset();
    Set(144, -109, 250, 218, 2, std::move(entries));
}

void UIShopWindow_Trade_List_Random::OnLineup(const Network::RandomShopInfo& shop)
{
    _duration = shop.duration;
    _listInfo = shop.items;
    std::vector<Item> ordered = _listInfo;
    // The partition is stable, so both groups keep the server's order: A bought out, B open, C
    // open becomes B, C, A. It works on a copy, and _listInfo keeps the reply's own order.
    std::stable_partition(ordered.begin(), ordered.end(), [](const Item& item) { return !RandomBoughtOut(item); });
    _shownIds.clear();
    for (const auto& item : ordered)
        _shownIds.push_back(item.data_id);
    CreateSlots(RandomDataOf(ordered));
    ShowDuration();
    const std::string end = random_shop::EndText(std::chrono::seconds(_duration));
    // UpdateUserData reads this saved end back and compares it with the current time.
    SaveManager::SetString(SaveManager::Key::RandomShopNextOpenDate, end);
    // An open exchange popup keeps the end of the lineup it was opened from.
    auto& state = UIStateInfoManager::Instance();
    if (!state.ContainsKey(UIStateInfoManager::Key::RandomShopTradePopup))
        state.SetInfo(UIStateInfoManager::Key::RandomShopCheckNextOpenDate, engine::Payload(end));
}

void UIShopWindow_Trade_List_Random::ShowDuration()
{
    // _duration is in seconds: 125 is passed on as 2 and 5.
    if (TMP_Duration)
        TMP_Duration->SetText(shop_goods::Format("ui_random_shop_duration", _duration / 60, _duration % 60));
}

void UIShopWindow_Trade_List_Random::UpdateImpl()
{
    // Below 0 the request for the next lineup is already out; stopping here keeps it from being
    // sent again each second. OnLineup or UpdateUserData sets the countdown going again.
    if (_duration < 0)
        return;
    _deltaTime += engine::Time::DeltaTime();
    if (_deltaTime < 1.0f)
        return;
    --_duration;
    _deltaTime = 0;
    // 0 is still shown for a second, and the request goes out on the tick that reaches -1. As
    // _duration starts at 1, a list that gets no lineup asks for one on its second tick.
    if (_duration < 0)
        SendMessage(M::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(
                                               std::make_shared<Network::Packet_ShopRandomInfo>())));
    else
        ShowDuration();
}

void UIShopWindow_Trade_List_Random::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::UpdateUserData(std::move(userData));
    const std::string end = SaveManager::GetString(SaveManager::Key::RandomShopNextOpenDate);
    if (!end.empty() && random_shop::Passed(end, "UIShopWindow_Trade_List_Random"))
    {
        // The next frame's tick goes below 0 and asks for the next lineup.
        _duration = 0;
        // A full second is preset so that the tick need not wait; with _duration alone at 0 the
        // request could come up to a second later.
        _deltaTime = 1;
    }
}
