#pragma once
// The use button of the wallpaper presentation popup: opens the customisation screen over
// the lobby, so that the wallpaper just received can be put on.

#include "ui/UIButtonBase.h"

/// The use button of the wallpaper presentation popup: opens the customisation screen over
/// the lobby, so that the wallpaper just received can be put on.
class UILobbyBackgroundRewardPopup_Button_Use : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
