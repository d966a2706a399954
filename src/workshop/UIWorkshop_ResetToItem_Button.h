#pragma once
// Part of the two pay buttons of the workshop reset: paid diamonds and one reset ticket.

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "workshop/UIWorkshop_ResetButtons.h"
#include "workshop/UIWorkshop_ResetToItem_Button.h"

class UIMaterialString;

namespace engine
{
class GameObject;
}

/// Pays one reset ticket (item 10004).
class UIWorkshop_ResetToItem_Button : public UIWorkshop_ResetPay_Button
{
public:
    static constexpr int32_t ItemCost = 1;

protected:
    int32_t Price() const override { return ItemCost; }
    int32_t Held() const override;
    int32_t CurrencyID() const override;
    int32_t ItemID() const override;
    MessageID ConfirmMessage() const override { return MessageID::Event_Workshop_Reset_OnClick_ResetToItem; }
};
