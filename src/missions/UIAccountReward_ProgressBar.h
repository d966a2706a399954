#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "missions/UIAccountReward_Reward.h"
#include "ui/UIBase.h"

namespace engine
{
namespace ui
{
class RectTransform;
class ScrollRect;
} // namespace ui
} // namespace engine

class UIAccountReward_Button_UnacquiredPoint;

/// The track: one node per level with a reward, placed `IntervalReward` apart on the filled
/// bar, whose width shows the levels reached. It rebuilds itself on the claim replies.
class UIAccountReward_ProgressBar : public UIBase
{
public:
    float IntervalReward = 160.0f;
    std::string PrefebReward;
    /// The filled bar, also the nodes' parent.
    engine::Ref<engine::ui::RectTransform> ProgressbarFront;
    engine::Ref<engine::ui::ScrollRect> ProgressScrollView;
    engine::Ref<UIAccountReward_Button_UnacquiredPoint> BtnUnacquire;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> /*userData*/) override {}
    void SetRewardList(std::shared_ptr<Data_User> userData);
    void SetRewardData(std::shared_ptr<Data_User> userData);
    void SetUpScrollPos() {}
    const std::vector<engine::Ref<UIAccountReward_Reward>>& Nodes() const { return _nodes; }
    /// The track's entries in order: the free rows, then the package rows merged by level.
    static std::vector<UIAccountReward_Reward::RewardInfo> BuildEntries();

protected:
    void AddMessageListener() override;

private:
    std::vector<engine::Ref<UIAccountReward_Reward>> _nodes;
};
