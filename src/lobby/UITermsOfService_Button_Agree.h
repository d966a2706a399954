#pragma once
// Records the agreement before the popup closes, so a player who quits afterwards is not
// asked again; then the touch prompt when an account kind is stored, else the sign-in popup.

#include "ui/UIButtonBase.h"

/// Records the agreement before the popup closes, so a player who quits afterwards is not
/// asked again; then the touch prompt when an account kind is stored, else the sign-in popup.
class UITermsOfService_Button_Agree : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
