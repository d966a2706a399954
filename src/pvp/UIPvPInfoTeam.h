#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Msg_BattlePvPDateInfo;
class UICommonRewardSlot;
class UIProgressBarBase;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// The player's standing: rank, attack power, grade and its icon, points towards the next
/// grade with the bar, the grade's rewards and the time left in the season; a tap opens the
/// ranking reward popup.
class UIPvPInfoTeam : public UIButtonBase
{
public:
    struct RewardItem
    {
        int32_t Type = 0;
        int32_t Id = 0;
        int32_t Count = 0;
    };

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Text> Rank;
    engine::Ref<engine::ui::Text> RankGrade;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Text> PvPPoint;
    engine::Ref<engine::ui::Text> RemainTime;
    std::vector<engine::Ref<UICommonRewardSlot>> MyRewards;
    engine::Ref<UIProgressBarBase> PointBar;
    engine::Ref<engine::GameObject> SeasonEndButton;

    std::shared_ptr<Msg_BattlePvPDateInfo> DateInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    const std::vector<RewardItem>& MyRewardList() const { return _myRewards; }
    /// The bar's value: (rating − current floor) ÷ (target − current floor); a grade without a
    /// next one, whose target is its own floor, shows the bar full.
    static float BarValue(int32_t rating, int32_t floor, int32_t target);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Refresh();
    void ShowRemainTime();

    std::vector<RewardItem> _myRewards;
};
