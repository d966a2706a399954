/*
 * Posts the end of character editing, on which slot-menu buttons drop their slot.
 */
#include "team/UITeam_Button_CharacterEditEnd.h"

void UITeam_Button_CharacterEditEnd::OnClickImpl()
{
    SendMessage(MessageID::Event_Team_Click_EndCharacterEdit);
}
