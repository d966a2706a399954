#pragma once

#include <vector>

#include "engine/Ref.h"
#include "events/UIEventPanel_Bingo_Popup_Basic_Item.h"
#include "ui/UIListHorizontal.h"

namespace engine
{
namespace ui
{
class Text;
}
} // namespace engine

/// The box rewards of table "Bingo", rows of one kind of goods merged into one entry.
class UIEventPanel_Bingo_Popup_BasicReward : public UIListHorizontal
{
public:
    static constexpr float SlotStart_X = 75;
    static constexpr float SlotStart_Y = -85;
    static constexpr float SlotSpace_X = 146;
    static constexpr float SlotSpace_Y = 180;
    static constexpr int ListLine = 2;

    engine::Ref<engine::ui::Text> PopupTitle;
    engine::Ref<engine::ui::Text> Explanation;

    /// The entries of table "Bingo" in table order.
    static std::vector<UIEventPanel_Bingo_Popup_Basic_Item::BasicItemInfo> MergedRows();
    void SetBasicRewardItemData();
    void CreateSlots(const std::vector<UIEventPanel_Bingo_Popup_Basic_Item::BasicItemInfo>& infoList);
    void InitText();
};
