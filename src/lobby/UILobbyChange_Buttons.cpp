/*
 * Turns clicks and the screen's transitions into messages; nothing is animated here, so showing
 * and hiding call their callbacks before they return.
 */
#include "lobby/UILobbyChange_Buttons.h"

#include "engine/GameObject.h"

void UILobbyChange_Button_Size::OnClickImpl()
{
    SendMessage(MessageID::Event_LobbyChange_ChangeCharacterSize, Size);
}

void UILobbyChange_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}

void UIDirection_LobbyChange::ShowImpl(std::function<void()> callback)
{
    SendMessage(MessageID::Event_LobbyChange_Show);
    if (callback)
        callback();
}

void UIDirection_LobbyChange::HideImpl(std::function<void()> callback)
{
    SendMessage(MessageID::Event_LobbyChange_Hide);
    // Deactivated before the callback, which therefore finds the screen already inactive.
    GameObject().SetActive(false);
    if (callback)
        callback();
}
