#pragma once

#include "core/MessageListener.h"

/// The star sound of the rebirth result, called by the result template.
class UICharacterInfo_Upgrade_RebirthResult_PlayFxSound : public MessageListener
{
public:
    void PlaySound();
};
