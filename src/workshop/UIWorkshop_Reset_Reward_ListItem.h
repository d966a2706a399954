#pragma once
// Part of the workshop reset's refund preview.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "tables/HeroineRefund.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Data_Character_Valkyrie;
class UICommonCharacterSlot;
class UICommonRewardSlot;
class UIWorkshop_ResetCharacter_ListItem;

/// One refunded item of the preview.
class UIWorkshop_Reset_Reward_ListItem : public UIListItemBase
{
public:
    /// Travels in the preview's data as a std::shared_ptr<ItemInfo>.
    struct ItemInfo
    {
        int32_t currecyID = 0;
        int32_t itemID = 0;
        int32_t count = 0;
    };

    engine::Ref<UICommonRewardSlot> rewardSlot;

protected:
    void UpdateInfo() override;
};
