/*
 * Turns a tab press into two messages, its click sound and the filter change.
 */
#include "story/UIStory_Button_Tab.h"

#include "game/Audio.h"

void UIStory_Button_Tab::OnClickAudio()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button_tab);
}

void UIStory_Button_Tab::OnClickImpl()
{
    SendMessage(MessageID::Event_Story_FilterChange, Type);
}
