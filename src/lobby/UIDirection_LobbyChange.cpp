/*
 * Tells the bus about each transition and runs the callback within the same call; hiding switches
 * the object off first.
 */
#include "lobby/UIDirection_LobbyChange.h"

void UIDirection_LobbyChange::ShowImpl(std::function<void()> callback)
{
    SendMessage(MessageID::Event_LobbyChange_Show);
    if (callback)
        callback();
}

void UIDirection_LobbyChange::HideImpl(std::function<void()> callback)
{
    SendMessage(MessageID::Event_LobbyChange_Hide);
    GameObject().SetActive(false);
    if (callback)
        callback();
}
