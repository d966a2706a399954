/*
 * Fixes the shared bind button to Facebook, as a real, guest-only button.
 */
#pragma once

#include "core/Type_Account.h"
#include "boot/UIOptionAccount.h"

class UIOptionAccount_Button_FacebookBind : public UIOptionAccount_BindButton
{
public:
    UIOptionAccount_Button_FacebookBind() : UIOptionAccount_BindButton(Type_Account::Facebook, false) {}
};
