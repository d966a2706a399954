/*
 * Shows how many charge items the player holds and turns an OK click into the use of one. The
 * click sends the item-use request and raises _requested; the matching reply lowers the flag,
 * closes the popup and shows a toast. Replies that come while the flag is down, or that concern
 * another item, change nothing here.
 */
#include "modes/UIAstroneDungeon_Popup.h"

#include <memory>

#include "core/ID_Item.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "ui/kit/Helpers.h"
#include "net/Packet_ItemUse.h"

void UIAstroneDungeon_Popup::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIAstroneDungeon_Popup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet || !_requested)
        return;
    const auto packet = data.As<Network::Packet_ItemUse>();
    // The response message also carries other packets, so both the packet type and the item id
    // have to match before the popup closes.
    if (!packet || packet->ItemId != ID_Item::Astron_TicketCharge)
        return;
    _requested = false;
    SendMessage(MessageID::Call_UI_Pop);
    SendMessageImmediate(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_astron_chargecomplete"));
}

void UIAstroneDungeon_Popup::SetUserData(std::shared_ptr<Data_User> userData)
{
    if (userData && TMP_Amount)
        TMP_Amount->SetText(
            kit::Format("ui_astrone_token", userData->GetItemCount(ID_Item::Astron_TicketCharge)));
}

void UIAstroneDungeon_Popup::OnClickOK()
{
    if (_requested)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button));
    auto packet = std::make_shared<Network::Packet_ItemUse>(ID_Item::Astron_TicketCharge);
    packet->RequestData()->quantity = 1;
    // Raised before the request goes out, so a second click stops at the check above even when
    // ButtonOK is not bound.
    _requested = true;
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(packet));
    if (ButtonOK)
        ButtonOK->SetInteractable(false);
}

void UIAstroneDungeon_Popup::OnClickCancel()
{
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button));
    SendMessage(MessageID::Call_UI_Pop);
}
