/*
 * Test button, hidden on start, that sends the Apple failure value on yes.
 */
#pragma once

#include "core/Type_Account.h"
#include "boot/UIOptionAccount.h"

class UIOptionAccount_Button_TestFailBtn_Apple : public UIOptionAccount_BindButton
{
public:
    UIOptionAccount_Button_TestFailBtn_Apple() : UIOptionAccount_BindButton(Type_Account::Test_Apple_Failed, true) {}
};
