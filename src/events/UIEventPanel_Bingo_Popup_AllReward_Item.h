/*
 * Declares an item with three complete sets of objects, one for each state. SetReward picks the
 * set from the numbers in Info, so nothing has to be carried over between calls.
 */
#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// One all-bingo reward: ahead, next or claimed.
class UIEventPanel_Bingo_Popup_AllReward_Item : public UIBase
{
public:
    struct Info
    {
        // Compared with `index` to choose the face; it is the board's completed count.
        int32_t clearCount = 0;
        // Zero-based position in the reward table; the label shows it plus one, so index 0 reads
        // as number 1.
        int32_t index = 0;
        int32_t rewardType = 0;
        int32_t rewardID = 0;
        int32_t rewardCount = 0;
    };

    engine::Ref<engine::GameObject> Basic;
    engine::Ref<engine::GameObject> Clear;
    engine::Ref<engine::GameObject> Select;
    engine::Ref<UICommonRewardSlot> Basic_RewardItemImg;
    engine::Ref<UICommonRewardSlot> Clear_RewardItemImg;
    engine::Ref<UICommonRewardSlot> Select_RewardItemImg;
    engine::Ref<engine::ui::Text> Basic_RewardText;
    engine::Ref<engine::ui::Text> Clear_RewardText;
    engine::Ref<engine::ui::Text> Select_RewardText;
    engine::Ref<engine::ui::Text> Basic_RewardCount;
    engine::Ref<engine::ui::Text> Clear_RewardCount;
    engine::Ref<engine::ui::Text> Select_RewardCount;

    void SetReward(const Info& info);
};
