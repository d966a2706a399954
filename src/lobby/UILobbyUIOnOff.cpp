/*
 * Turns the lobby's hide and show messages into the opposite state of OnButton; without a button
 * both are ignored here after the base class has seen them.
 */
#include "lobby/UILobbyUIOnOff.h"

#include "engine/GameObject.h"

void UILobbyUIOnOff::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Lobby_HideUIAndMove);
    AddListener(MessageID::Call_Lobby_ShowUIAndMove);
}

void UILobbyUIOnOff::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (!OnButton)
        return;
    if (msgID == MessageID::Call_Lobby_HideUIAndMove)
        OnButton->SetActive(true);
    else if (msgID == MessageID::Call_Lobby_ShowUIAndMove)
        OnButton->SetActive(false);
}
