#pragma once
// Posts its preset (Event_LobbyChange_ChangeCharacterSize).

#include "lobby/UILobbyChange_Manager.h"
#include "ui/UIButtonBase.h"

/// Posts its preset (Event_LobbyChange_ChangeCharacterSize).
class UILobbyChange_Button_Size : public UIButtonBase
{
public:
    using Type_Size = Type_LobbyChangeSize;
    Type_Size Size = Type_Size::Mediume;

protected:
    void OnClickImpl() override;
};
