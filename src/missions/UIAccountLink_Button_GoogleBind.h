#pragma once

#include "core/Type_Account.h"
#include "missions/UIAccountLink.h"

/// Google Play Games: shows itself on start.
class UIAccountLink_Button_GoogleBind : public UIAccountLink_BindButton
{
public:
    UIAccountLink_Button_GoogleBind() : UIAccountLink_BindButton(Type_Account::Google) {}

protected:
    void Start() override;
};
