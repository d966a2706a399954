#pragma once
// Turns the favourites filter of the heroine list on and off.

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

/// Turns the favourites filter of the heroine list on and off.
class UILobbyChange_Button_Favourit : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;
};
