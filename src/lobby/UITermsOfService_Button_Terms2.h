#pragma once
// The page of the terms for the collection of personal information.

#include "ui/UIButtonBase.h"

/// The page of the terms for the collection of personal information.
class UITermsOfService_Button_Terms2 : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
