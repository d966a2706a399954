#pragma once
// The joined guild window's shop button.

#include "ui/UIButtonBase.h"

/// The guild shop button: asks the joined window to open the guild exchange shop.
class UIGuild_Button_GuildShop : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
