/*
 * Connects the mission list to the user model and turns claim replies into a reward dialog.
 * SetUserDataPanel passes the model on to the list, and OnMessage picks the claim replies out of
 * the net packet messages.
 */
#include "events/UIEventPanel_PumpkinMission.h"

#include "events/EventPanelHelpers.h"
#include "net/Packet_EventMission.h"
#include "net/Packet_EventMissionAllReceive.h"

// Panel ---------------------------------------------------------------------------------------

void UIEventPanel_PumpkinMission::AddMessageListener()
{
    UIEventPanelBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIEventPanel_PumpkinMission::SetUserDataPanel(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::SetUserDataPanel(userData);
    if (List)
        List->Set(std::move(userData));
}

void UIEventPanel_PumpkinMission::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIEventPanelBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    // The single claim is tried first and the claim of all only if that gave no dialog; when
    // neither does, nothing is shown.
    auto popup = event_detail::ClaimDialog<Network::Packet_EventMission>(data);
    if (!popup)
        popup = event_detail::ClaimDialog<Network::Packet_EventMissionAllReceive>(data);
    if (popup)
        SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
}
