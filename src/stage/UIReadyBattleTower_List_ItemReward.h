#pragma once
// One reward cell of a tower floor on the ready panel.

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

class UICommonRewardSlot;

/// One reward of a tower floor, drawn as a reward slot with its count.
class UIReadyBattleTower_List_ItemReward : public UIListItemBase
{
public:
    struct ItemIfo
    {
        int32_t ItemID = 0;
        int32_t ItemType = 0;
        int32_t ItemCount = 0;
    };

    engine::Ref<UICommonRewardSlot> Slot;

    void SetInfo(ItemIfo itemInfo);
    void UpdateInfo() override;

    const ItemIfo& Info() const { return info; }

private:
    ItemIfo info;
};
