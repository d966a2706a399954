/*
 * Fixes the shared bind button to Google, as a real, guest-only button.
 */
#pragma once

#include "core/Type_Account.h"
#include "boot/UIOptionAccount.h"

class UIOptionAccount_Button_GoogleBind : public UIOptionAccount_BindButton
{
public:
    UIOptionAccount_Button_GoogleBind() : UIOptionAccount_BindButton(Type_Account::Google, false) {}
};
