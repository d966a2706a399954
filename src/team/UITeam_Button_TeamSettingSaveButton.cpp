/*
 * Names the messages that enable the team tab's save button; the click itself is left to the base
 * class.
 */
#include "team/UITeam_Button_TeamSettingSaveButton.h"

bool UITeam_Button_TeamSettingSaveButton::Enables(MessageID msgID) const
{
    // Any other message gives false.
    return msgID == MessageID::Event_Team_SelectionAI || msgID == MessageID::Event_Team_SelectionPlaceCharacter ||
           msgID == MessageID::Event_Team_SelectedLeader || msgID == MessageID::Call_Team_ReleaseFormTeam ||
           msgID == MessageID::Event_Team_Click_CharacterAutoSelection;
}
