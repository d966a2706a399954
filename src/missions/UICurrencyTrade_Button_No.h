#pragma once

#include "ui/UIButtonBase.h"

/// The popup's cancel button: posts Event_CurrencyTrade_No.
class UICurrencyTrade_Button_No : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
