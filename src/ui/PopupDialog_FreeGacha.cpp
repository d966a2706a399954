/*
 * Turns the two button clicks and the end of the video into messages, and keeps no state of its
 * own. Ok leaves the window open: closing waits for Event_RewardVideo_FreeGacha2End, which reaches
 * OnMessage because AddMessageListener registers for it.
 */
#include "ui/PopupDialog_FreeGacha.h"

#include "game/Audio.h"

void PopupDialog_FreeGacha::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_RewardVideo_FreeGacha2End);
}

void PopupDialog_FreeGacha::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_RewardVideo_FreeGacha2End)
        return;
    SendMessage(MessageID::Call_UI_Pop);
    SendMessage(MessageID::Call_UI_Pop);
}

void PopupDialog_FreeGacha::OnClick_Ok()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Call_RewardVideo_FreeGacha2);
}

void PopupDialog_FreeGacha::OnClick_Cancel()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Call_UI_Pop);
}
