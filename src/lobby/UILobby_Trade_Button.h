#pragma once
// An exchange button of the lobby: opens the popup of its kind (maze tickets open the common
// currency exchange instead).

#include "lobby/UILobby_TradePopup.h"
#include "ui/UIButtonBase.h"

/// An exchange button of the lobby: opens the popup of its kind (maze tickets open the common
/// currency exchange instead).
class UILobby_Trade_Button : public UIButtonBase
{
public:
    UILobby_TradePopup::PopupType Type = UILobby_TradePopup::PopupType::Meteor;

protected:
    void OnClickImpl() override;
};
