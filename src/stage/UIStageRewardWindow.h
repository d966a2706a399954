#pragma once
// A stage's first-clear rewards and its random rewards by grade, each grade with its share

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Type_SearchBuilding.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "stage/UIStageRewardLine.h"

class Data_Stage;
class UICommonRewardSlot;

namespace engine
{
class GameObject;
namespace ui
{
class ScrollRect;
class Text;
} // namespace ui
} // namespace engine

/// A stage's first-clear rewards and its random rewards by grade, each grade with its share
/// of the stage's summed chances. It fills itself whenever a stage's reward information
/// reaches it.
class UIStageRewardWindow : public UIBase
{
public:
    enum class RewardGrade : int32_t
    {
        FirstClearReward = 0,
        Finest = 1,
        Advanced = 2,
        Normal = 3,
    };

    std::array<engine::Ref<UIStageRewardLine>, 4> RewardLines;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetInfo(const Data_Stage& stageData);

    const std::vector<UIStageRewardLine::RewardInfo>& Rewards(RewardGrade grade) const
    {
        return _rewardDatas[static_cast<size_t>(grade)];
    }
    /// The percent text of a grade: its sum over all chances, whole, with "%"; empty for a
    /// grade without rows or a table whose chances sum to 0.
    std::string PercentText(RewardGrade grade) const;

protected:
    void AddMessageListener() override;

private:
    std::array<std::vector<UIStageRewardLine::RewardInfo>, 4> _rewardDatas;
    std::map<int32_t, int32_t> _totalPercentPerGrade;
    int32_t _totalPercent = 0;
};
