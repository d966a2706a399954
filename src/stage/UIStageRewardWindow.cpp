/*
 * Turns a stage's reward rows into four reward lines when Event_StageReward_StageInfo arrives.
 * SetInfo sorts the table rows into lists, with slot 0 for first-clear rewards and slots 1 to 3
 * for the random grades, and sums the chances as it goes. PercentText then reads those sums, so it
 * gives the right shares only after the whole table has been walked.
 */
#include "stage/UIStageRewardWindow.h"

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
    std::set<std::tuple<int32_t, int32_t, int32_t>> counted;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage_reward>())
    {
        // There is no continue here: a row whose id matches both reward ids goes into the
        // first-clear list and its grade's list.
        if (row->id == stageData.FirstRewardTableID)
            _rewardDatas[0].push_back({row->reward_type, row->reward_id, 0});
        // The grade doubles as an index into the four-slot array, so the 1 to 3 check also keeps
        // the access below in bounds.
        if (row->id != stageData.RewardTableID || row->reward_grade < 1 || row->reward_grade > 3)
            continue;
        // Only the first row of each grade, type and id counts, for the cells and the chances.
        if (!counted.insert({row->reward_grade, row->reward_type, row->reward_id}).second)
            continue;
        _rewardDatas[static_cast<size_t>(row->reward_grade)].push_back({row->reward_type, row->reward_id, 0});
        _totalPercentPerGrade[row->reward_grade] += row->reward_percent;
        _totalPercent += row->reward_percent;
    }
    if (RewardLines[0])
        RewardLines[0]->Set(_rewardDatas[0], "", stageData.IsCleared());
    for (int32_t grade = 1; grade <= 3; ++grade)
        if (RewardLines[static_cast<size_t>(grade)])
            RewardLines[static_cast<size_t>(grade)]->Set(_rewardDatas[static_cast<size_t>(grade)],
                                                         PercentText(static_cast<RewardGrade>(grade)), false);
}

std::string UIStageRewardWindow::PercentText(RewardGrade grade) const
{
    const auto it = _totalPercentPerGrade.find(static_cast<int32_t>(grade));
    // A grade without rows, or chances that sum to nothing, has no share to show.
    if (it == _totalPercentPerGrade.end() || _totalPercent <= 0)
        return "";
    // Dividing as doubles keeps the fraction: chances of 1, 1 and 6 give 12.5, 12.5 and 75, shown
    // as 13%, 13% and 75%, so the texts need not add up to 100.
    const double share = static_cast<double>(it->second) / static_cast<double>(_totalPercent) * 100.0;
    // Whole numbers, halves away from zero.
    return fmt::format("{}%", std::llround(share));
}
