/*
 * Of the messages the base class leaves to `Enables`, a formation choice alone counts.
 */
#include "team/UITeam_Button_FormationSettingSaveButton.h"

bool UITeam_Button_FormationSettingSaveButton::Enables(MessageID msgID) const
{
    return msgID == MessageID::Event_Team_SelectionFormation;
}
