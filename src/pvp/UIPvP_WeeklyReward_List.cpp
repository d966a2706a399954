/*
 * Fills a vertical list on waking with the non-null rows of a reward table, in the order the table
 * manager returns them.
 */
#include "pvp/UIPvP_WeeklyReward_List.h"

#include "model/Data_Character_Valkyrie.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Pvp_reward.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

namespace
{

UIListBase::DataList GradeRows()
{
    UIListBase::DataList rows;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Pvp_reward>())
        if (row)
            rows.emplace_back(row);
    return rows;
}

} // namespace

void UIPvP_WeeklyReward_List::AwakeImpl()
{
    UIListVertical::AwakeImpl();
    CreateSlots(GradeRows());
}

void UIPvP_WeeklyReward_List::CreateSlots(DataList list)
{
    // Resetting first makes a second call replace the rows instead of building on the old ones.
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(list));
}
