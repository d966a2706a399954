#pragma once
// Part of the two pay buttons of the workshop reset: paid diamonds and one reset ticket.

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "workshop/UIWorkshop_ResetButtons.h"
#include "workshop/UIWorkshop_ResetToCash_Button.h"

class UIMaterialString;

namespace engine
{
class GameObject;
}

/// Pays `hero_refund_pcash` paid diamonds.
class UIWorkshop_ResetToCash_Button : public UIWorkshop_ResetPay_Button
{
protected:
    int32_t Price() const override;
    int32_t Held() const override;
    int32_t CurrencyID() const override;
    MessageID ConfirmMessage() const override { return MessageID::Event_Workshop_Reset_OnClick_ResetToDia; }
};
