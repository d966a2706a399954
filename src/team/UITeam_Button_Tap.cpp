/*
 * Posts the index of a clicked tab button as the editor's tab.
 */
#include "team/UITeam_Button_Tap.h"

#include "team/UITeamTap.h"

void UITeam_Button_Tap::OnClickImpl()
{
    // The cast is unchecked, so Index must hold a UITeamTap::Tap value.
    SendMessage(MessageID::Event_Team_SelectionTap, static_cast<UITeamTap::Tap>(Index));
}
