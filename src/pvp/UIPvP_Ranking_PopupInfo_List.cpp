/*
 * Builds the reward list at start from the whole reward table, ordered by descending index.
 */
#include "pvp/UIPvP_Ranking_PopupInfo_List.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "tables/Table_Manager.h"
#include "tables/Table_Pvp_reward.h"

void UIPvP_Ranking_PopupInfo_List::Start()
{
    UIListVertical::Start();
    const auto table = Table_Manager::Instance().GetDataList<Table_Pvp_reward>();
    // The fetched list is const, so its pointers are copied into a vector that can be sorted.
    std::vector<std::shared_ptr<const Table_Pvp_reward>> rows(table.begin(), table.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->index > b->index; });
    DataList list;
    for (const auto& row : rows)
        list.emplace_back(row);
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(list));
}
