/*
 * Posts the slot for release; the base class has already ruled out null.
 */
#include "team/UITeam_Button_CharacterRelease.h"

void UITeam_Button_CharacterRelease::OnClickSlot(const std::shared_ptr<SlotInfo>& slot)
{
    SendMessage(MessageID::Event_Team_Click_ReleaseFromTeam, engine::Payload(slot));
}
