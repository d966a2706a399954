/*
 * Writes the number of keys held; first arrival and later updates share one path, and a missing
 * model or label leaves the text alone.
 */
#include "modes/UIAstroneDungeon_KeyCount.h"

#include "core/ID_Item.h"
#include "game/GameUtil.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"

void UIAstroneDungeon_KeyCount::SetUserData(std::shared_ptr<Data_User> userData)
{
    UpdateUserData(std::move(userData));
}

void UIAstroneDungeon_KeyCount::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    if (userData && TMP_Count)
        TMP_Count->SetText(GameUtil::NumberToText(userData->GetItemCount(ID_Item::Astron_TicketCharge)));
}
