#pragma once
// The sign-in popup's Apple button, hidden when the popup starts.

#include "lobby/UISingIn_PlatformButton.h"

/// Hidden when the popup starts.
class UISingIn_Button_Apple : public UISingIn_PlatformButton
{
public:
    UISingIn_Button_Apple();

protected:
    void AwakeImpl() override;
};
