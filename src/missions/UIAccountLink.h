#pragma once
// The shared base of the account link buttons of the popup "Popup_AccountLinkage".

#include "core/Type_Account.h"
#include "ui/UIButtonBase.h"

/// Asks whether to bind the account to the button's sign-in service and, on yes, hands the
/// binding to the sign-in glue (Request_GameService_Bind), which binds only a guest account.
class UIAccountLink_BindButton : public UIButtonBase
{
public:
    static constexpr const char* PopupName = "Popup_AccountLinkage";

    Type_Account Account() const { return _account; }

protected:
    explicit UIAccountLink_BindButton(Type_Account account) : _account(account) {}
    void OnClickImpl() override;

private:
    Type_Account _account;
};
