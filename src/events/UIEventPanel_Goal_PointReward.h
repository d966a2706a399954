/*
 * Declares a reward button that keeps its last info by value: Set replaces and draws it, and a
 * click claims from it.
 */
#pragma once
// A point threshold's reward of the goal event panel.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Table_Goal_event_reward;
class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One point threshold's reward.
class UIEventPanel_Goal_PointReward : public UIButtonBase
{
public:
    // The panel fills this with a braced list, so the member order (row, taken, current points)
    // must stay.
    struct RewardInfo
    {
        std::shared_ptr<const Table_Goal_event_reward> Table;
        bool IsGet = false;
        int32_t CurPoint = 0;
    };

    engine::Ref<UICommonRewardSlot> RewardSlot;
    engine::Ref<engine::ui::Text> TMP_Point;
    engine::Ref<engine::ui::Text> TMP_Count;
    engine::Ref<engine::ui::Image> Image_Reward;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    engine::Ref<engine::GameObject> Check;
    engine::Ref<engine::GameObject> Fx_Reward;

    void Set(RewardInfo info);
    const RewardInfo& Info() const { return _info; }

protected:
    // Left empty because OnClickImpl plays the sound itself, once a claim really goes out.
    void OnClickAudio() override {}
    void OnClickImpl() override;

private:
    RewardInfo _info;
};
