/*
 * Carries one heroine reset from the choice in the list to the result toast, driven by messages.
 * The choice is held until a pay button's confirmed message turns it into a refund request. The
 * response opens the reward dialog, announces the completed reset and clears the choice, and
 * closing that dialog brings up the toast. The steps share the chosen heroine and the toast flag,
 * so they must come in this order.
 */
#include "workshop/UIWorkshop_Reset.h"

#include <string>

#include "core/Msg_Popup_Reward.h"
#include "core/Msg_Workshop_Reset.h"
#include "model/Data_Character_Valkyrie.h"
#include "net/Packet_HeroesRefund.h"
#include "ui/kit/Helpers.h"
#include "workshop/UIWorkshop_ResetCharacter_ListItem.h"

void UIWorkshop_Reset::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Workshop_Reset_OnClick_Character, MessageID::Event_Workshop_Reset_ChangeSorting,
                         MessageID::Event_Workshop_Reset_OnClick_ResetToDia, MessageID::Event_Workshop_Reset_OnClick_ResetToItem,
                         MessageID::Response_Net_Packet, MessageID::Event_Popup_CloseRewardDialog})
        AddListener(id);
}

void UIWorkshop_Reset::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Workshop_Reset_OnClick_Character:
        if (const auto message = data.As<Msg_Workshop_Reset>())
        {
            _selectCharacter = message->valkyrie;
            _selectCharacterItem = message->Item;
        }
        break;
    case MessageID::Event_Workshop_Reset_ChangeSorting:
        // A new sort or filter rebuilds the list, so the choice is dropped and a later pay message
        // finds nothing to send.
        _selectCharacter.reset();
        _selectCharacterItem = nullptr;
        break;
    case MessageID::Event_Workshop_Reset_OnClick_ResetToDia:
        Request(false);
        break;
    case MessageID::Event_Workshop_Reset_OnClick_ResetToItem:
        Request(true);
        break;
    case MessageID::Response_Net_Packet:
        OnReset(data);
        break;
    case MessageID::Event_Popup_CloseRewardDialog:
        // The close event does not say whose rewards were shown. The flag, set in OnReset and
        // cleared here, gives one toast per reset and none for other reward dialogs.
        if (_isShowToast)
        {
            _isShowToast = false;
            SendMessageImmediate(MessageID::Call_Popup_ShowToast, kit::Text("popup_msg_tavrin_reset_result"));
        }
        break;
    default:
        break;
    }
}

void UIWorkshop_Reset::Request(bool useTicket)
{
    if (!_selectCharacter)
        return;
    auto packet = std::make_shared<Network::Packet_HeroesRefund>(_selectCharacter->ID());
    if (auto request = packet->RequestData())
        request->use_ticket = useTicket;
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
}

void UIWorkshop_Reset::OnReset(const engine::Payload& data)
{
    // Responses to other packets arrive under the same message; they give no refund packet here
    // and end at the check below.
    const auto packet = data.As<Network::Packet_HeroesRefund>();
    const auto response = packet ? packet->ResponseData() : nullptr;
    if (!response)
        return;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : response->rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(popup));
    SendMessage(MessageID::Call_Workshop_Reset_Complete);
    // With the choice gone, Request sends nothing until a heroine is picked again.
    _selectCharacter.reset();
    _selectCharacterItem = nullptr;
    _isShowToast = true;
}
