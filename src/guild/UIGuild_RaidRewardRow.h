#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIListItemBase.h"
#include "core/Msg_RewardInfo.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// What both reward rows have: the strip of reward slots, the threshold, and the status
/// redrawn on every raid update.
class UIGuild_RaidRewardRow : public UIListItemBase
{
public:
    static constexpr int32_t _maxScrollEnable = 5;

    engine::Ref<engine::GameObject> ContentWindow;
    std::string SlotObj;
    engine::Ref<engine::ui::Text> ScoreText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Reached (personal points, or guild points for a guild row).
    bool IsActiveButton() const { return _IsActiveButton; }
    bool IsComplete() const { return _IsComplete; }

protected:
    void AddMessageListener() override;
    /// One slot per reward column with a count, and the threshold.
    void ShowRow(const std::vector<Msg_RewardInfo::Reward>& columns, int32_t target);
    virtual void UpdateStatus() = 0;

    bool _IsActiveButton = false;
    bool _IsComplete = false;
};
