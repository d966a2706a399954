/*
 * Plays its own click sound, pops the current window through the message bus and lets other code
 * change its label's key.
 */
#include "ui/UIWindowBackButton.h"

#include <string>

#include "game/Audio.h"
#include "ui/UIString.h"

void UIWindowBackButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_WindowBackButton_ChangeTextKey);
}

void UIWindowBackButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // The label is optional: without one the message is ignored, and a payload that is not a
    // string leaves the key unchanged.
    if (msgID != MessageID::Call_WindowBackButton_ChangeTextKey || !ButtonName)
        return;
    if (const std::string* key = data.As<std::string>())
        ButtonName->SetName(*key);
}

void UIWindowBackButton::OnClickAudio()
{
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button_back));
}

void UIWindowBackButton::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    SendMessage(MessageID::Call_UI_Pop);
}
