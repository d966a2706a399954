#pragma once
// The lobby screen's plain buttons: each opens one screen or sends one message.

#include "ui/UIButtonBase.h"
#include "lobby/UILobby_Button_AccountRankReward.h"
#include "lobby/UILobby_Button_ChangeBack.h"
#include "lobby/UILobby_Button_Event.h"
#include "lobby/UILobby_Button_HideUI.h"
#include "lobby/UILobby_Button_Promotion.h"
#include "lobby/UILobby_Button_ShowUI.h"
#include "lobby/UILobby_Button_UserInfo.h"

/// Opens the options window (the lobby's settings button).
class UILobby_Button_Setting : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the mega menu.
class UILobby_Button_MegaMenu : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
