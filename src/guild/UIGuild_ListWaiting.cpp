/*
 * Turns a guild's applicants into list rows and shows how many there are. Without a guild the list
 * is empty and the count is zero.
 */
#include "guild/UIGuild_ListWaiting.h"

#include "game/GameDefine.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Guild.h"

void UIGuild_ListWaiting::SetWaitingList(const std::shared_ptr<Data_Guild>& guild)
{
    DataList rows;
    if (guild)
        for (const auto& waiting : guild->WaitingMembers)
            if (waiting)
                rows.emplace_back(waiting);
    // The size is read before the move below; three applicants read "3/30".
    kit::SetText(WaitingCount,
                      std::to_string(rows.size()) + "/" + std::to_string(GameDefine::Guild_Max_People));
    CreateSlots(std::move(rows));
}

void UIGuild_ListWaiting::CreateSlots(DataList dataList)
{
    _listInfo = dataList;
    Reset();
    Set(225.0f, -81.0f, 0.0f, 149.0f, 1, std::move(dataList));
}
