#pragma once

#include "ui/UIButtonBase.h"

/// The joined window's request button: the request stages at the first entry.
class UIGuild_Button_Request : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
