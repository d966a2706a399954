/*
 * Supplies the ticket side of the shared pay button: the count held, the item currency kind and
 * the ticket's item ID.
 */
#include "workshop/UIWorkshop_ResetToItem_Button.h"

#include "workshop/UIWorkshop_ResetButtons.h"
#include <memory>
#include "game/GameDefine.h"
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Msg_Popup.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "ui/UIMaterialString.h"

int32_t UIWorkshop_ResetToItem_Button::Held() const
{
    // Without user data the count is 0, which is below the price of 1.
    return _userData ? _userData->GetItemCount(ItemID()) : 0;
}

int32_t UIWorkshop_ResetToItem_Button::CurrencyID() const
{
    return static_cast<int32_t>(ID_Currency::Item);
}

int32_t UIWorkshop_ResetToItem_Button::ItemID() const
{
    return static_cast<int32_t>(ID_Item::ValkyrieResetTicket);
}
