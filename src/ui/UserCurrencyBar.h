#pragma once
// The announcing part of a screen's currency bar.

#include "core/MessageListener.h"

/// Put on a currency bar's object: tells the currency bar stack when the bar first becomes
/// active (Event_UserCurrency_Showed) and when it is destroyed (Event_UserCurrency_Hidden),
/// each with the bar's object. The bar's contents are the screens' own.
class UserCurrencyBar : public MessageListener
{
protected:
    void OnEnable() override;
    void OnDestroyImpl() override;

private:
    bool _showed = false;
};
