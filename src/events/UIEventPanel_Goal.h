#pragma once
// The goal event panel (tab 102): day tabs, the day's missions, the point bar and rewards.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "events/UIEventPanelBase.h"
#include "events/UIEventPanel_Goal_DayTab.h"
#include "events/UIEventPanel_Goal_PointReward.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Table_Goal_event;
class Table_Goal_event_reward;
class UICommonRewardSlot;
class UIProgressBarBase;
namespace Network
{
struct GoalUserInfo;
}
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One goal mission of the selected day, with its claim and shortcut buttons.
class UIEventPanel_Goal_List_ItemMission : public UIListItemBase
{
public:
    static constexpr int32_t AccountLevel = 27;
    static constexpr int32_t Visit = 28;

    /// Travels as a std::shared_ptr<MissionInfo>.
    struct MissionInfo : engine::PayloadObject
    {
        std::shared_ptr<const Table_Goal_event> MissionTable;
        /// The player's lifetime count of the row's achievement type.
        int32_t AchieveMentTypeCount = 0;
        /// The reward was taken.
        bool IsClear = false;
        /// The account level.
        int32_t Level = 0;
    };

    engine::Ref<engine::ui::Text> TMP_Points;
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_ClearCount;
    engine::Ref<UIProgressBarBase> ProgressBar;
    engine::Ref<UICommonRewardSlot> RewardSlot;
    engine::Ref<engine::GameObject> Reward;
    engine::Ref<engine::GameObject> Navigation;
    engine::Ref<engine::GameObject> Complete;

    /// Whether the goal counts as reached: the count at its target, a visit always, an account
    /// level goal at that level.
    static bool IsReached(const MissionInfo& info);

    void UpdateInfo() override;
    /// The claim button: plays the sound and takes the reward.
    void OnClickReward();
    /// The shortcut: plays the sound and goes where `navigation` says when it is a target
    /// number navigation knows.
    void OnClickNavigation();

    const std::shared_ptr<MissionInfo>& CurrentInfo() const { return _info; }

private:
    std::shared_ptr<MissionInfo> _info;
};

/// The panel: the goal state is its tab's data, refreshed through the event hub after every
/// change of the player model.
class UIEventPanel_Goal : public UIEventPanelBase
{
public:
    static constexpr int32_t LastDay = 7;

    engine::Ref<engine::ui::Text> TMP_Point;
    engine::Ref<UIListVertical> ListMission;
    engine::Ref<UIProgressBarBase> PointProgresss;
    std::vector<engine::Ref<UIEventPanel_Goal_PointReward>> Rewards;

    /// The bar's fill for `points` over the thresholds (in ascending order).
    static float BarFill(int32_t points, const std::vector<std::shared_ptr<const Table_Goal_event_reward>>& thresholds);
    /// The missions of `day` from `rows`, claimable first, each part in table order.
    static std::vector<std::shared_ptr<UIEventPanel_Goal_List_ItemMission::MissionInfo>>
    Missions(int32_t day, const std::vector<std::shared_ptr<const Table_Goal_event>>& rows,
             const Network::GoalUserInfo& goal, Data_User* user);

    void SetEventData(std::shared_ptr<Data_EventBase> data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    int32_t SelectedDay() const { return _selectedDay; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();

    std::vector<std::shared_ptr<const Table_Goal_event>> _rows;
    std::shared_ptr<Network::GoalUserInfo> _goal;
    int32_t _selectedDay = 1;
    bool _surplusWarned = false;
};
