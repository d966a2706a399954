#pragma once
// The shop button of the skin popup.

#include "ui/UIButtonBase.h"

/// Goes to the package shop, where skins are sold.
class UICharacterInfo_Button_SkinPurchase : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
