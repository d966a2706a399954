#pragma once
// Opens the profile popup with the account ranking on top of it.

#include "ui/UIButtonBase.h"

/// Opens the profile popup with the account ranking on top of it.
class UILobby_Button_AccountRankReward : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
