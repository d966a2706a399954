#pragma once
// The sign-in popup's Google button.

#include "lobby/UISingIn_PlatformButton.h"

class UISingIn_Button_Google : public UISingIn_PlatformButton
{
public:
    UISingIn_Button_Google();
};
