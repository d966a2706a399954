#pragma once
// The terms of use page.

#include "ui/UIButtonBase.h"

/// The terms of use page.
class UITermsOfService_Button_Terms1 : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
