/*
 * Supplies the Facebook account type to the shared bind button and overrides nothing.
 */
#pragma once

#include "core/Type_Account.h"
#include "missions/UIAccountLink.h"

/// Facebook Login.
class UIAccountLink_Button_FacebookBind : public UIAccountLink_BindButton
{
public:
    UIAccountLink_Button_FacebookBind() : UIAccountLink_BindButton(Type_Account::Facebook) {}
};
