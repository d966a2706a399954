/*
 * Draws the reward slot for both kinds of reward cell, content first, then background.
 */
#include "stage/UIReadyBattle_List_ItemReward.h"

#include "ui/UICommonRewardSlot.h"

void ready_battle::DrawRewardCell(UICommonRewardSlot& slot, int32_t itemType, int32_t itemID, int32_t count)
{
    slot.Set(itemType, itemID, count, false, true);
    slot.SetBack(true);
}
