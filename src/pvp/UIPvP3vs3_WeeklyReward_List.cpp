#include "pvp/UIPvP3vs3_WeeklyReward_List.h"

#include "pvp/UIPvP3vs3RewardsParts.h"
#include "tables/Table_Pvp_TtT_reward.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

using pvp3_rewards_parts::Rows;

void UIPvP3vs3_WeeklyReward_List::AwakeImpl()
{
    // The list's own start, not the 1v1 board's, which would lay out the 1v1 grades first.
    UIListVertical::AwakeImpl();
    DataList rows;
    for (const auto& row : Rows<Table_Pvp_TtT_reward>())
        rows.emplace_back(row);
    CreateSlots(std::move(rows));
}
