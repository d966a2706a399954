/*
 * Fixes the shared bind button to Apple, as a real, guest-only button.
 */
#pragma once

#include "core/Type_Account.h"
#include "boot/UIOptionAccount.h"

class UIOptionAccount_Button_AppleBind : public UIOptionAccount_BindButton
{
public:
    UIOptionAccount_Button_AppleBind() : UIOptionAccount_BindButton(Type_Account::Apple, false) {}
};
