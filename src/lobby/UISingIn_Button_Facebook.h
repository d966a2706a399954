#pragma once
// The sign-in popup's Facebook button.

#include "lobby/UISingIn_PlatformButton.h"

class UISingIn_Button_Facebook : public UISingIn_PlatformButton
{
public:
    UISingIn_Button_Facebook();
};
