#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "model/Data_User.h"

class Table_Account_reward;
class Table_Package_account_reward;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One node of the track: a level with its free reward, its package reward or both. The free
/// reward is claimed in table order, one at a time; the package reward once a held unlock
/// item covers its level.
class UIAccountReward_Reward : public MessageListener
{
public:
    /// The unlock item of the first package; the other two follow it.
    static constexpr int32_t _levelCharmID = 10000;

    struct RewardInfo
    {
        int32_t RewardLevel = 0;
        std::shared_ptr<const Table_Account_reward> TableReward;
        std::shared_ptr<const Table_Package_account_reward> TablePackageReward;
    };

    engine::Ref<engine::ui::Text> Text_rewardLevel;
    engine::Ref<engine::GameObject> NormalReward;
    engine::Ref<engine::ui::Text> Text_rewardCount;
    engine::Ref<engine::ui::Image> Image_rewardIcon;
    engine::Ref<engine::ui::Button> Reward;
    engine::Ref<engine::GameObject> PackageReward;
    engine::Ref<engine::ui::Text> Text_PackageCount;
    engine::Ref<engine::ui::Image> Image_PackageIcon;
    engine::Ref<engine::ui::Button> Button_PackageReward;
    engine::Ref<engine::GameObject> RewardFX;
    engine::Ref<engine::GameObject> SpRewardFX;
    engine::Ref<engine::GameObject> GetBadge;
    engine::Ref<engine::GameObject> PackageGetBadge;
    /// The first entry is the dim tint of a reward out of reach.
    std::vector<engine::Color> EnableColor;
    bool IsGetLevel = false;

    void SetRewardData(const RewardInfo& info, std::shared_ptr<Data_User> userData);
    /// The level of the node's free row; 0 without one.
    int32_t GetRewardLevel() const;
    bool HasFreeReward() const { return _rewardData.TableReward != nullptr; }
    const RewardInfo& Info() const { return _rewardData; }
    void GetReward();
    void OnClickPackageReward();

protected:
    void AwakeImpl() override;

private:
    void AcquirableCheck();
    RewardInfo _rewardData;
    std::shared_ptr<Data_User> _userData;
};
