#pragma once

#include <memory>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "net/VeltraPassContentInfo.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

class UIVeltraPassReward_ListItem_Button_Reward;

/// One step of the track.
class UIVeltraPassReward_ListItem : public UIListItemBase
{
public:
    /// One entry; travels as a std::shared_ptr<Info>.
    struct Info : engine::PayloadObject
    {
        bool PremiumEnable = false;
        Network::VeltraPassContentInfo::Contents RewardContents;
        bool RewardEanble = false; // taken, or the points reach the threshold
        bool Rewarded = false;
        bool PremiumRewarded = false;
    };

    engine::Ref<UIVeltraPassReward_ListItem_Button_Reward> Reward;
    engine::Ref<UIVeltraPassReward_ListItem_Button_Reward> PremiumReward;
    engine::Ref<engine::ui::Text> PointValue;
    engine::Ref<engine::GameObject> CheckOn;
    engine::Ref<engine::GameObject> CheckComplete;

    void UpdateInfo() override;
    const std::shared_ptr<Info>& CurrentInfo() const { return _info; }

private:
    std::shared_ptr<Info> _info;
};
