/*
 * Test button, hidden on start, that sends the Apple success value on yes.
 */
#pragma once

#include "core/Type_Account.h"
#include "boot/UIOptionAccount.h"

class UIOptionAccount_Button_TestApple : public UIOptionAccount_BindButton
{
public:
    UIOptionAccount_Button_TestApple() : UIOptionAccount_BindButton(Type_Account::Test_Apple_Succeed, true) {}
};
