#pragma once
// A button that jumps to a fixed content.

#include "core/Type_Navigation.h"
#include "ui/UIButtonBase.h"

/// Sends Call_Navigation_Goto with its target at once.
class UICommonNaviation_Button : public UIButtonBase
{
public:
    Type_Navigation Navigation = Type_Navigation::Shop;

protected:
    void OnClickImpl() override;
};
