#pragma once
// The back button of a scene.

#include "ui/UIButtonBase.h"

/// Goes back one scene (posts Call_Scene_Back) with the back sound.
class UISceneBackButton : public UIButtonBase
{
protected:
    void OnClickAudio() override;
    void OnClickImpl() override;
};
