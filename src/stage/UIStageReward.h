#pragma once
// A stage's reward popups: the first-clear list "UIStageFirstReward" and the reward window
// with one line per grade.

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

/// Lists a stage's first-clear rewards (a tower stage's as its clear bonus), or a tower floor's
/// ordinary rewards; the list scrolls only past `ScrollLockCount` rows.
class UIStageFirstReward : public UIBase
{
public:
    static constexpr const char* WindowName = "UIStageFirstReward";
    static constexpr int ScrollLockCount = 18;

    engine::Ref<engine::ui::ScrollRect> ScrollView;
    engine::Ref<engine::GameObject> Items;
    engine::Ref<engine::ui::Text> TMP_Title;
    /// The template of a row's cell (it carries a UICommonRewardSlot).
    std::string Slot = "UI/CommonUI/UICommonRewardSlot";

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Show(const Data_Stage& data);
    void ShowTowerInfo(const Data_Stage& towerdata);

    int RowCount() const { return _rows; }

protected:
    void AddMessageListener() override;

private:
    void Fill(int32_t rewardTableID, const std::string& titleKey);

    int _rows = 0;
};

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

/// The reward popups' yes and close buttons: close the popup.
class UIStageReward_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Offers a search building's extra reward for a rewarded video: shown only once the
/// building's ordinary reward has been taken and its video reward has not; a click asks the
/// rewarded-video service for that building's video.
class UIStageReward_Button_Free : public UIButtonBase
{
public:
    Type_SearchBuilding Building = Type_SearchBuilding::Mine;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateButton();

protected:
    void OnClickImpl() override;
};
