/*
 * Draws a stage's reward popups from the stage reward table and runs the free building reward
 * button. In the reward window a stage message leads to SetInfo, which sorts table rows into one
 * first-clear group and three grade groups, sums the chances, and passes each group to its line.
 * The free button works from the user model instead: each model change re-evaluates its
 * visibility, and a click requests the building's video.
 */
#include "stage/UIStageReward.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "core/ID_RewardVideo.h"
#include "core/Type_Stage.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "stage/StageWidgets.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage_reward.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"



namespace
{

constexpr const char* FirstClearTitle = "ui_first_clear_reward";
constexpr const char* TowerClearBonusTitle = "tower_of_illusion_clearbonus";

/// A building's video reward id and the call that plays its video.
struct BuildingVideo
{
    int32_t rewardID;
    MessageID call;
};

// Ties a building to both its reward id and its video call, so the check in UpdateButton and the
// message from OnClickImpl refer to the same video. Any building without its own case is treated
// as the mine.
BuildingVideo VideoOf(Type_SearchBuilding building)
{
    switch (building)
    {
    case Type_SearchBuilding::Key: return {ID_RewardVideo::research_ruins_id, MessageID::Call_RewardVideo_ResearchRuins};
    case Type_SearchBuilding::Factory:
        return {ID_RewardVideo::research_hangar_id, MessageID::Call_RewardVideo_ResearchHangar};
    case Type_SearchBuilding::Energy:
        return {ID_RewardVideo::research_fountain_id, MessageID::Call_RewardVideo_ResearchFountain};
    case Type_SearchBuilding::Mine:
    default: return {ID_RewardVideo::research_goldmine_id, MessageID::Call_RewardVideo_ResearchGoldMine};
    }
}

} // namespace

// First-clear list -------------------------------------------------------------------------------

void UIStageFirstReward::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_StageReward_StageInfo);
    AddListener(MessageID::Event_Tower_FirstRewardInfo);
}

void UIStageFirstReward::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    const auto stage = data.As<Data_Stage>();
    if (!stage)
        return;
    if (msgID == MessageID::Event_StageReward_StageInfo)
        Show(*stage);
    else if (msgID == MessageID::Event_Tower_FirstRewardInfo)
        ShowTowerInfo(*stage);
}

void UIStageFirstReward::Show(const Data_Stage& data)
{
    Fill(data.FirstRewardTableID, data.StageType == Type_Stage::Tower ? TowerClearBonusTitle : FirstClearTitle);
}

void UIStageFirstReward::ShowTowerInfo(const Data_Stage& towerdata)
{
    Fill(towerdata.RewardTableID, FirstClearTitle);
}

void UIStageFirstReward::Fill(int32_t rewardTableID, const std::string& titleKey)
{
    kit::SetText(TMP_Title, TextManager::Instance().GetText(titleKey));
    // Cells are removed from the highest index down, which keeps the lower indices valid while
    // children disappear.
    if (Items)
        for (size_t i = Items->ChildCount(); i-- > 0;)
            engine::GameObject::Destroy(Items->GetChild(i));
    _rows = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage_reward>())
    {
        if (row->id != rewardTableID)
            continue;
        // The count covers matching table rows, including those for which no cell could be
        // instantiated.
        ++_rows;
        if (!Items)
            continue;
        engine::GameObject* cell = engine::Templates::Instantiate(Slot, Items.Get());
        if (!cell)
            continue;
        cell->Transform().SetLocalScale({1, 1, 1});
        cell->Transform().SetLocalPosition({0, 0, 0});
        if (auto* slot = cell->GetComponentInChildren<UICommonRewardSlot>(true))
            slot->Set(row->reward_type, row->reward_id, row->reward_count, false, true);
    }
    if (ScrollView)
        ScrollView->SetVertical(_rows > ScrollLockCount);
}

// Reward window ----------------------------------------------------------------------------------

void UIStageRewardLine::Set(const std::vector<RewardInfo>& rewardInfos, const std::string& percent, bool acquired)
{
    // Cells and rewards are matched by index: surplus cells are hidden, surplus rewards are not
    // drawn.
    for (size_t i = 0; i < Cells.size(); ++i)
    {
        UICommonRewardSlot* cell = Cells[i].Get();
        if (!cell)
            continue;
        cell->GameObject().SetActive(i < rewardInfos.size());
        if (i < rewardInfos.size())
            cell->Set(rewardInfos[i].RewardID, rewardInfos[i].ItemID, rewardInfos[i].Count, false, true);
    }
    kit::SetText(Percent, percent);
    kit::Show(Acquired, acquired);
}

void UIStageRewardWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_StageReward_StageInfo);
}

void UIStageRewardWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_StageReward_StageInfo)
        if (const auto stage = data.As<Data_Stage>())
            SetInfo(*stage);
}

void UIStageRewardWindow::SetInfo(const Data_Stage& stageData)
{
    // Holds the grade, type and id combinations already taken. The same item may therefore count
    // once in grade 1 and once again in grade 2.
    std::set<std::tuple<int32_t, int32_t, int32_t>> counted;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage_reward>())
    {
        // Group 0 holds the first-clear rewards. There is no skip afterwards, so when both table
        // ids are equal a row can also join its grade group. In each record RewardID receives the
        // reward type and ItemID the reward's id; the count is 0 because this window lists what
        // can drop, not how many.
        if (row->id == stageData.FirstRewardTableID)
            _rewardDatas[0].push_back({row->reward_type, row->reward_id, 0});
        // The grade is used below as an index into the groups, where 0 is taken by the first-clear
        // rewards, so only grades 1 to 3 may pass.
        if (row->id != stageData.RewardTableID || row->reward_grade < 1 || row->reward_grade > 3)
            continue;
        // Only the first row of each grade, type and id counts, for the cells and the chances.
        if (!counted.insert({row->reward_grade, row->reward_type, row->reward_id}).second)
            continue;
        _rewardDatas[static_cast<size_t>(row->reward_grade)].push_back({row->reward_type, row->reward_id, 0});
        // Sums per grade and overall grow together, so the grade sums always add up to the divisor
        // used in PercentText.
        _totalPercentPerGrade[row->reward_grade] += row->reward_percent;
        _totalPercent += row->reward_percent;
    }
    // The first-clear line has no chance text, and it alone can carry the cleared mark.
    if (RewardLines[0])
        RewardLines[0]->Set(_rewardDatas[0], "", stageData.IsCleared());
    // The lines are drawn after the whole table has been read, since each share depends on the
    // total over all grades.
    for (int32_t grade = 1; grade <= 3; ++grade)
        if (RewardLines[static_cast<size_t>(grade)])
            RewardLines[static_cast<size_t>(grade)]->Set(_rewardDatas[static_cast<size_t>(grade)],
                                                         PercentText(static_cast<RewardGrade>(grade)), false);
}

// Gives a grade's share of all chances as text. Table values need not add up to 100: sums of 600,
// 300 and 100 give 60%, 30% and 10%.
std::string UIStageRewardWindow::PercentText(RewardGrade grade) const
{
    const auto it = _totalPercentPerGrade.find(static_cast<int32_t>(grade));
    // A grade without rows, or chances that sum to nothing, has no share to show.
    if (it == _totalPercentPerGrade.end() || _totalPercent <= 0)
        return "";
    // Converting to double first avoids integer division, which would turn any share below the
    // total into 0.
    const double share = static_cast<double>(it->second) / static_cast<double>(_totalPercent) * 100.0;
    // Whole numbers, halves away from zero.
    return fmt::format("{}%", std::llround(share));
}

void UIStageReward_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}

// Free building reward ---------------------------------------------------------------------------

// The base keeps the model before either hook runs.
void UIStageReward_Button_Free::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(std::move(userData));
    UpdateButton();
}

void UIStageReward_Button_Free::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(std::move(userData));
    UpdateButton();
}

void UIStageReward_Button_Free::UpdateButton()
{
    // Until a user model has arrived, visibility is left alone.
    if (!_userData)
        return;
    const auto& taken = _userData->AdsRewardIDs();
    const bool videoTaken =
        std::find(taken.begin(), taken.end(), VideoOf(Building).rewardID) != taken.end();
    // The button appears only when the model does not report the building's reward as enabled and
    // this building's video id is not among the rewards already taken. Either condition failing
    // hides it.
    GameObject().SetActive(!_userData->IsEnableBuildingReward(static_cast<int32_t>(Building)) && !videoTaken);
}

void UIStageReward_Button_Free::OnClickImpl()
{
    SendMessage(VideoOf(Building).call);
}
