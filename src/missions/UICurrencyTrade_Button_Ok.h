#pragma once

#include "ui/UIButtonBase.h"

/// The popup's OK button: posts Event_CurrencyTrade_Ok.
class UICurrencyTrade_Button_Ok : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
