/*
 * Test button, hidden on start, that sends the Google failure value on yes.
 */
#pragma once

#include "core/Type_Account.h"
#include "boot/UIOptionAccount.h"

class UIOptionAccount_Button_TestFailBtn : public UIOptionAccount_BindButton
{
public:
    UIOptionAccount_Button_TestFailBtn() : UIOptionAccount_BindButton(Type_Account::Test_Google_Failed, true) {}
};
