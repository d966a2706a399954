/*
 * Turns the player's stored teams into list items, one per team. Both the first user data and each
 * later update end in CreateSlots, which rebuilds the whole list.
 */
#include "team/UITeam_List_List.h"

#include "analytics/GameAnalyticsManager.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"

// The team list popup -------------------------------------------------------------------------

void UITeam_List_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(userData);
    UpdateUserData(userData);
}

void UITeam_List_List::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::UpdateUserData(userData);
    // Without user data the items shown so far stay.
    if (userData)
        CreateSlots(userData->ValkyrieTeamList());
}

void UITeam_List_List::CreateSlots(const std::vector<std::shared_ptr<Data_Team_Valkyrie>>& infoList)
{
    DataList items;
    for (const auto& team : infoList)
        if (team)
            items.emplace_back(team);
    // The old items go first, so an update replaces the list instead of adding to it.
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(items));
}
