/*
 * Replaces the click sound with the back sound and asks for the previous scene by message.
 */
#include "ui/UISceneBackButton.h"

#include "game/Audio.h"

void UISceneBackButton::OnClickAudio()
{
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button_back));
}

void UISceneBackButton::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    SendMessage(MessageID::Call_Scene_Back);
}
