/*
 * Requests the lobby scene from two places, OnClick and the Event_Login_SyncEnd branch of
 * OnMessage; only the click plays a sound.
 */
#include "lobby/UILoginTouchToStartButton.h"

#include "core/SceneName.h"
#include "game/Audio.h"

void UILoginTouchToStartButton::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Login_SyncEnd);
}

void UILoginTouchToStartButton::Start()
{
    // An inactive object can't be clicked, so OnClick has no effect for the player until something
    // activates it.
    GameObject().SetActive(false);
}

void UILoginTouchToStartButton::OnClick()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Call_Scene_Load, SceneName::LobbyScene);
}

void UILoginTouchToStartButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Login_SyncEnd)
        SendMessage(MessageID::Call_Scene_Load, SceneName::LobbyScene);
}
