#include "stage/UIReadyBattle_List_ItemReward.h"

#include <memory>

#include "ui/UICommonRewardSlot.h"

void UIReadyBattle_List_ItemReward::SetInfo(ItemIfo itemInfo)
{
    info = itemInfo;
    UpdateInfo();
}

void UIReadyBattle_List_ItemReward::UpdateInfo()
{
    if (auto record = _data.As<ItemIfo>())
        info = *record;
    if (!Slot)
        return;
    Slot->Set(info.ItemType, info.ItemID, 0, false, true);
    Slot->SetBack(true);
}
