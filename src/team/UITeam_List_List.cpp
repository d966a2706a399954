#include "team/UITeam_List_List.h"

#include "ui/kit/Helpers.h"

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "ui/UICommonTeamInfo.h"

// The team list popup -------------------------------------------------------------------------

void UITeam_List_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(userData);
    UpdateUserData(userData);
}

void UITeam_List_List::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::UpdateUserData(userData);
    if (userData)
        CreateSlots(userData->ValkyrieTeamList());
}

void UITeam_List_List::CreateSlots(const std::vector<std::shared_ptr<Data_Team_Valkyrie>>& infoList)
{
    DataList items;
    for (const auto& team : infoList)
        if (team)
            items.emplace_back(team);
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(items));
}
