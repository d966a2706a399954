#pragma once

#include "core/Type_Account.h"
#include "missions/UIAccountLink.h"

/// Sign in with Apple: hides itself on start (no desktop offers it).
class UIAccountLink_Buton_AppleBind : public UIAccountLink_BindButton
{
public:
    UIAccountLink_Buton_AppleBind() : UIAccountLink_BindButton(Type_Account::Apple) {}

protected:
    void Start() override;
};
