#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

class UICommonRewardSlot;
namespace engine
{
namespace ui
{
class Text;
}
} // namespace engine

/// One entry of the box reward list: the goods of its first row and how many rows it stands for.
class UIEventPanel_Bingo_Popup_Basic_Item : public UIListItemBase
{
public:
    struct BasicItemInfo
    {
        int32_t itemType = 0;
        int32_t itemID = 0;
        int32_t itemCount = 0;
        int32_t itemDefaltCount = 0;
    };

    engine::Ref<UICommonRewardSlot> RewardSlot;
    engine::Ref<engine::ui::Text> ItemCountText;
    BasicItemInfo ItemInfo;

    void UpdateInfo() override;
};
