/*
 * Turns a tap on an arrow into the left or right stage message, chosen by Stage_ButtonType, and
 * changes nothing itself.
 */
#include "guild/UIGuildRaid_Button_StageLeft.h"

#include <charconv>

#include "guild/UIGuild_CooperativeParts.h"

using guild_raid::ID;

void UIGuildRaid_Button_StageLeft::OnClickImpl()
{
    if (Stage_ButtonType == Button_Type::Left)
        SendMessage(ID::Event_Call_RaidStageInfo_Left);
    else if (Stage_ButtonType == Button_Type::Right)
        SendMessage(ID::Event_Call_RaidStageInfo_Right);
}
