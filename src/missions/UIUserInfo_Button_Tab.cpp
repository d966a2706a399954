/*
 * Plays the tab sound for a click and announces the button's own Index as the chosen tab.
 */
#include "missions/UIUserInfo_Button_Tab.h"

#include "game/Audio.h"

void UIUserInfo_Button_Tab::OnClickAudio()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button_tab);
}

void UIUserInfo_Button_Tab::OnClickImpl()
{
    SendMessage(MessageID::Event_UserInfo_ChangedTap, Index);
}
