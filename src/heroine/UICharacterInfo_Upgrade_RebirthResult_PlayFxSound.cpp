/*
 * Sends the star sound effect each time PlaySound is called.
 */
#include "heroine/UICharacterInfo_Upgrade_RebirthResult_PlayFxSound.h"

#include <charconv>

#include "game/Audio.h"

void UICharacterInfo_Upgrade_RebirthResult_PlayFxSound::PlaySound()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_up_awaken_star);
}
