#pragma once
// Closes the popup and starts the title's login road, on which the user-state controller
// signs in as a guest.

#include "ui/UIButtonBase.h"

/// Closes the popup and starts the title's login road, on which the user-state controller
/// signs in as a guest.
class UISingIn_Button_Guest : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
