/*
 * Posts the end of the leader change, with no payload.
 */
#include "team/UITeam_Button_LeaderChangeClose.h"

void UITeam_Button_LeaderChangeClose::OnClickImpl()
{
    SendMessage(MessageID::Event_Team_EndLeaderChange);
}
