#pragma once
// The lobby screen's plain buttons: each opens one screen or sends one message.

#include "ui/UIButtonBase.h"

/// Opens the profile popup.
class UILobby_Button_UserInfo : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the profile popup with the account ranking on top of it.
class UILobby_Button_AccountRankReward : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the lobby customisation.
class UILobby_Button_ChangeBack : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the event window.
class UILobby_Button_Event : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the promotion list.
class UILobby_Button_Promotion : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Hides the HUD so that the heroine can be looked at.
class UILobby_Button_HideUI : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Brings the HUD back.
class UILobby_Button_ShowUI : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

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
