#pragma once
// One reward cell of the ready panel, and the cell form the tower's reward cell shares.

#include <cstdint>

#include "engine/Ref.h"
#include "stage/RewardItem.h"
#include "ui/UIListItemBase.h"

class UICommonRewardSlot;

namespace ready_battle
{

/// Draws a reward cell: the reward slot with its background, the count only when not 0.
void DrawRewardCell(UICommonRewardSlot& slot, int32_t itemType, int32_t itemID, int32_t count);

/// A reward cell drawn from its record `Record` ({ItemID, ItemType} and, where the record has
/// one, ItemCount), given by SetInfo or by the list it belongs to.
template <class Record> class RewardCell : public UIListItemBase
{
public:
    using ItemIfo = Record;

    engine::Ref<UICommonRewardSlot> Slot;

    void SetInfo(Record itemInfo)
    {
        info = itemInfo;
        UpdateInfo();
    }
    void UpdateInfo() override
    {
        if (auto record = _data.As<Record>())
            info = *record;
        if (!Slot)
            return;
        int32_t count = 0;
        if constexpr (requires { info.ItemCount; })
            count = info.ItemCount;
        DrawRewardCell(*Slot, info.ItemType, info.ItemID, count);
    }

    const Record& Info() const { return info; }

private:
    Record info;
};

} // namespace ready_battle

/// One possible reward of a stage, drawn as a reward slot without its count.
class UIReadyBattle_List_ItemReward : public ready_battle::RewardCell<ready_battle::RewardItem>
{
};
