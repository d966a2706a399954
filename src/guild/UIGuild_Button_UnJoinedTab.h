#pragma once

#include "ui/UIButtonBase.h"

/// The unjoined window's create button: opens "UIGuild_Create".
class UIGuild_Button_UnJoinedTab : public UIButtonBase
{
public:
    static constexpr const char* CreatePopupName = "UIGuild_Create";

protected:
    void OnClickImpl() override;
};
