/*
 * Hands the item, count and currency kind of one refund entry, as built by the preview, to the
 * reward slot that draws it.
 */
#include "workshop/UIWorkshop_Reset_Reward_ListItem.h"

#include "workshop/UIWorkshop_Reset_ChoiceCharacter.h"
#include <string>
#include "core/ID_Currency.h"
#include "core/Msg_Workshop_Reset.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_Skill_Valkyrie.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "workshop/UIWorkshop_ResetCharacter_ListItem.h"

void UIWorkshop_Reset_Reward_ListItem::UpdateInfo()
{
    const auto info = _data.As<ItemInfo>();
    // An entry of another type, or none, leaves the slot showing what it had.
    if (!info)
        return;
    if (auto* slot = rewardSlot.Get())
        slot->Set(info->currecyID, info->itemID, info->count, false, true);
}
