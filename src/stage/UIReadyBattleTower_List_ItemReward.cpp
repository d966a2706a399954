/*
 * Shows one reward in a slot, taking the row's attached record when there is one and otherwise the
 * info given to SetInfo.
 */
#include "stage/UIReadyBattleTower_List_ItemReward.h"

#include "ui/UICommonRewardSlot.h"

void UIReadyBattleTower_List_ItemReward::SetInfo(ItemIfo itemInfo)
{
    info = itemInfo;
    UpdateInfo();
}

void UIReadyBattleTower_List_ItemReward::UpdateInfo()
{
    if (auto record = _data.As<ItemIfo>())
        info = *record;
    if (!Slot)
        return;
    Slot->Set(info.ItemType, info.ItemID, info.ItemCount, false, true);
    Slot->SetBack(true);
}
