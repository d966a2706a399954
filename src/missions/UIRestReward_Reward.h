#pragma once

#include <cstdint>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "missions/UIRestReward.h"

class UICommonRewardSlot;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

/// One reward of the popup: its slot and name; a click sends its tag unless it is marked taken.
class UIRestReward_Reward : public MessageListener
{
public:
    engine::Ref<engine::ui::Button> ButtonReward; // may be absent
    engine::Ref<UICommonRewardSlot> Slot;
    engine::Ref<engine::ui::Text> TMP_RewardName;
    engine::Ref<engine::GameObject> Disable; // may be absent

    void Set(UIRestReward::RewardTag tag, int32_t amount);
    void OnClickReward();
    UIRestReward::RewardTag Tag() const { return _tag; }
    /// The reward type and id of `tag`.
    static std::pair<int32_t, int32_t> RewardOf(UIRestReward::RewardTag tag);

protected:
    void AwakeImpl() override;

private:
    UIRestReward::RewardTag _tag = UIRestReward::RewardTag::Active;
};
