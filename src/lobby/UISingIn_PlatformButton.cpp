/*
 * A click sends one message, and one packet id is waited for, both fixed at construction. The two
 * are not linked: no pending click is remembered, so a matching reply is enough.
 */
#include "lobby/UISingIn_PlatformButton.h"

#include "net/Packet_Base.h"

void UISingIn_PlatformButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UISingIn_PlatformButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    // A payload that is not a packet gives null and is passed over.
    if (auto packet = data.As<Network::Packet_Base>(); packet && packet->PacketID == _reply)
        SendMessage(MessageID::Call_UI_Pop);
}

void UISingIn_PlatformButton::OnClickImpl()
{
    SendMessage(_call);
}
