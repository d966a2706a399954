#pragma once
// One reward cell of the ready panel.

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

class UICommonRewardSlot;

/// One possible reward of a stage, drawn as a reward slot without its count.
class UIReadyBattle_List_ItemReward : public UIListItemBase
{
public:
    struct ItemIfo
    {
        int32_t ItemID = 0;
        int32_t ItemType = 0;
    };

    engine::Ref<UICommonRewardSlot> Slot;

    void SetInfo(ItemIfo itemInfo);
    void UpdateInfo() override;

    const ItemIfo& Info() const { return info; }

private:
    ItemIfo info;
};
