/*
 * Posts the slot under the leader message, which the save buttons also watch.
 */
#include "team/UITeam_Button_LeaderChange.h"

void UITeam_Button_LeaderChange::OnClickSlot(const std::shared_ptr<SlotInfo>& slot)
{
    SendMessage(MessageID::Event_Team_SelectedLeader, engine::Payload(slot));
}
