#include "lobby/UISingIn.h"

#include "core/LogManager.h"
#include "engine/GameObject.h"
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
    if (auto packet = data.As<Network::Packet_Base>(); packet && packet->PacketID == _reply)
        SendMessage(MessageID::Call_UI_Pop);
}

void UISingIn_PlatformButton::OnClickImpl()
{
    SendMessage(_call);
}

UISingIn_Button_Google::UISingIn_Button_Google()
    : UISingIn_PlatformButton(MessageID::Call_GameService_GoogleLogin, Network::PacketID::AccountGoogle)
{
}

UISingIn_Button_Apple::UISingIn_Button_Apple()
    : UISingIn_PlatformButton(MessageID::Call_GameService_AppleLogin, Network::PacketID::AccountApple)
{
}

void UISingIn_Button_Apple::AwakeImpl()
{
    UISingIn_PlatformButton::AwakeImpl();
    GameObject().SetActive(false);
}

UISingIn_Button_Facebook::UISingIn_Button_Facebook()
    : UISingIn_PlatformButton(MessageID::Call_GameService_FacebookLogin, Network::PacketID::AccountFacebook)
{
}

void UISingIn_Button_Guest::OnClickImpl()
{
    LogManager::Log("UISingIn: guest sign-in");
    SendMessage(MessageID::Call_UI_Pop);
    MessageManager::SendMessage(MessageID::Event_Intro_OnClick_TouchToStart);
}

void UISingIn_Button_Close::OnClickImpl()
{
    SendMessageImmediate(MessageID::Call_PopupDialog_Exit);
}
