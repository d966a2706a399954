/*
 * Keeps the vault list in step with the server through messages. Fetch sends a Packet_GetVaults
 * request, and OnMessage passes its answer to ShowVaults, which rebuilds the lines. Collecting an
 * entry sends Packet_Vaults; its answer goes to Collected, which asks for the list again and
 * raises the reward dialog. _pending carries rewards from Call_Event_Locker_Rewards over to that
 * answer and is emptied once the dialog message has gone out.
 */
#include "shop/UIShopWindow_List_Locker.h"

#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Packet_GetVaults.h"
#include "net/Packet_Vaults.h"
#include "resources/ResourceLoad.h"
#include "shop/GachaShared.h"
#include "shop/UIShopGoodsList.h"
#include "shop/UIShopWindow.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
} // namespace

void UIShopWindow_List_Locker::AwakeImpl()
{
    UIListVertical::AwakeImpl();
    Fetch();
}

void UIShopWindow_List_Locker::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    for (M id : {M::Response_Net_Packet, M::Event_Shop_Click_Tap, M::Call_Event_Locker_Rewards})
        AddListener(id);
}

void UIShopWindow_List_Locker::Fetch()
{
    SendMessage(M::Request_Net_Packet, engine::Payload(std::make_shared<Network::Packet_GetVaults>()));
}

void UIShopWindow_List_Locker::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Event_Shop_Click_Tap:
        if (shop_tab::Of(data) == UIShopWindowTap::Locker)
            Fetch();
        break;
    case M::Call_Event_Locker_Rewards:
        if (auto entry = data.As<Network::VaultInfo>())
        {
            // Boosters and amounts of 0 or less are left out. An entry with a booster and 100 of
            // another type keeps one reward; an entry with just a booster keeps none, and
            // Collected then reads the rewards from the reply if _pending is otherwise empty.
            for (const auto& reward : entry->rewards)
                if (reward.amount > 0 && reward.type != ID_Currency::Booster)
                    _pending.push_back({reward.type, reward.id, reward.amount});
            SendMessage(M::Request_Net_Packet, engine::Payload(std::make_shared<Network::Packet_Vaults>(entry->_id)));
        }
        break;
    // The payload's type tells the two answers apart, and a packet of another type is ignored. A
    // list answer without response data is shown as an empty vault.
    case M::Response_Net_Packet:
        if (auto listing = data.As<Network::Packet_GetVaults>())
            ShowVaults(listing->ResponseData() ? listing->ResponseData()->vaults : std::vector<Network::VaultInfo>{});
        else if (data.As<Network::Packet_Vaults>())
            Collected(data);
        break;
    default:
        break;
    }
}

// Gives every line its own copy of the vault, because the vector passed in is a temporary of the
// caller and is gone after the call.
void UIShopWindow_List_Locker::ShowVaults(const std::vector<Network::VaultInfo>& vaults)
{
    DataList data;
    for (const auto& vault : vaults)
        data.emplace_back(std::make_shared<Network::VaultInfo>(vault));
    kit::Show(Empty, vaults.empty());
    Reset();
    Set(525, -72.3f, 0, 127, 1, std::move(data));
}

void UIShopWindow_List_Locker::Collected(const engine::Payload& data)
{
    // The list refreshes after the dialog.
    SendMessage(M::Request_Net_Packet, engine::Payload(std::make_shared<Network::Packet_GetVaults>()));
    auto popup = std::make_shared<Msg_Popup_Reward>();
    // Kept rewards take precedence over those in the reply. With neither, the dialog is still
    // raised, with no reward lines.
    if (_pending.empty())
    {
        if (auto reply = data.As<Network::Packet_Vaults>(); reply && reply->ResponseData())
            for (const auto& reward : reply->ResponseData()->rewards)
                if (reward.type != ID_Currency::Booster)
                    popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    }
    else
        for (const auto& reward : _pending)
            popup->AddRewardInfo(reward.type, reward.id, reward.amount, true);
    SendMessageImmediate(M::Call_Popup_ShowDialog_Reward, engine::Payload(popup));
    // Cleared after the rewards have been added to the popup; left in place, they would be shown
    // again with the next entry collected.
    _pending.clear();
}
