#pragma once
// The exit question; the popup stays.

#include "ui/UIButtonBase.h"

/// The exit question; the popup stays.
class UISingIn_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
