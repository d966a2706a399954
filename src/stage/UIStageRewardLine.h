#pragma once
// One grade's line of the reward window: its cells, its chance and the cleared mark.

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

/// One grade's line of the reward window: its cells, its chance and the cleared mark.
class UIStageRewardLine : public UIBase
{
public:
    class RewardInfo
    {
    public:
        int32_t RewardID = 0;
        int32_t ItemID = 0;
        int32_t Count = 0;
    };

    engine::Ref<engine::GameObject> Acquired;
    engine::Ref<engine::ui::Text> Percent;
    std::vector<engine::Ref<UICommonRewardSlot>> Cells;

    void Set(const std::vector<RewardInfo>& rewardInfos, const std::string& percent, bool acquired);
};
