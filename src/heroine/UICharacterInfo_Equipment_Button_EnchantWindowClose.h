#pragma once

#include "ui/UIButtonBase.h"

/// Closes the enchantment popup.
class UICharacterInfo_Equipment_Button_EnchantWindowClose : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
