/*
 * Finds the free reward that follows the last one taken and scrolls its node into view, or shows a
 * toast if it cannot be taken yet. The node list and model come from SetListReward and must be
 * renewed when the nodes are rebuilt; the movement and its lock are inherited.
 */
#include "missions/UIAccountReward_Button_UnacquiredPoint.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "missions/UIAccountRewardParts.h"
#include "missions/UIAccountReward_Reward.h"
#include "model/Data_User.h"
#include "tables/Table_Account_reward.h"
#include "tables/Table_Manager.h"

namespace
{

using account_reward_detail::RewardHalf;
using account_reward_detail::RewardScrollInset;
using account_reward_detail::RewardToast;

using engine::ui::RectTransform;

} // namespace

void UIAccountReward_Button_UnacquiredPoint::SetListReward(std::vector<engine::Ref<UIAccountReward_Reward>> nodes,
                                                           std::shared_ptr<Data_User> userData)
{
    _listReward = std::move(nodes);
    if (userData)
        _userData = std::move(userData);
}

void UIAccountReward_Button_UnacquiredPoint::OnClickImpl()
{
    MoveUnacquiredPoint(false, nullptr);
}

void UIAccountReward_Button_UnacquiredPoint::MoveUnacquiredPoint(bool force, std::shared_ptr<Data_User> userData)
{
    if (userData)
        _userData = std::move(userData);
    // These cases end without a toast; the toast is kept for a search that found no node.
    if (_isMoving || _listReward.empty() || !_userData)
        return;
    const auto rows = Table_Manager::Instance().GetDataList<Table_Account_reward>();
    if (rows.empty())
        return;
    const int32_t taken = _userData->LevelReward();
    const auto at =
        std::find_if(rows.begin(), rows.end(), [taken](const auto& row) { return row && row->account_level == taken; });
    // An unknown taken level starts at the first row, and the last row is its own successor: of 5
    // and 10, 10 taken gives 10.
    const auto target = at == rows.end() ? rows.begin() : std::min(at + 1, rows.end() - 1);
    const int32_t targetLevel = (*target)->account_level;
    for (const auto& node : _listReward)
    {
        // With force on, a node above the user's level is accepted too.
        if (!node || node->GetRewardLevel() != targetLevel || (!force && _userData->Level() < targetLevel))
            continue;
        ScrollTo(static_cast<float>(engine::Application::ScreenWidth()) * RewardHalf -
                 RectTransform::Of(node->GameObject()).AnchoredPosition().x - RewardScrollInset);
        return;
    }
    RewardToast(*this, "ui_acquire_cant");
}
