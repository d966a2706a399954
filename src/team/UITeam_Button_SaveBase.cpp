/*
 * Tracks in one flag whether there is something to save, and keeps the `Disable` object in step
 * with it. Selecting a team slot or receiving a team packet clears the flag, picked team data sets
 * it, and derived classes decide on the other messages through `Enables`.
 */
#include "team/UITeam_Button_SaveBase.h"

#include "analytics/GameAnalyticsManager.h"
#include "net/Packet_Base.h"

// The save buttons ----------------------------------------------------------------------------

void UITeam_Button_SaveBase::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Brings the `Disable` object in line with the flag, whatever state it was set up in.
    SetEnabled(false);
}

void UITeam_Button_SaveBase::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    // This is the shared set for the derived buttons: a message that `Enables` accepts has no
    // effect unless it is registered.
    for (MessageID id :
         {MessageID::Event_Team_SelectedTeamSlot, MessageID::Event_PvPTeam_SelectedTeamSlot,
          MessageID::Event_PvP3vs3Team_SelectedTeamSlot, MessageID::Response_Net_Packet,
          MessageID::Event_Team_SelectionAI, MessageID::Event_Team_SelectionPlaceCharacter,
          MessageID::Event_Team_SelectedLeader, MessageID::Call_Team_ReleaseFormTeam,
          MessageID::Event_Team_Click_CharacterAutoSelection, MessageID::Event_Team_SelectionFormation,
          MessageID::Event_TeamList_SelectedTeamData})
        AddListener(id);
}

void UITeam_Button_SaveBase::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Team_SelectedTeamSlot:
    case MessageID::Event_PvPTeam_SelectedTeamSlot:
    case MessageID::Event_PvP3vs3Team_SelectedTeamSlot: SetEnabled(false); break;
    case MessageID::Response_Net_Packet:
        if (auto packet = data.As<Network::Packet_Base>();
            packet && (packet->PacketID == Network::PacketID::Team || packet->PacketID == Network::PacketID::ArenaTeams))
            SetEnabled(false);
        break;
    case MessageID::Event_TeamList_SelectedTeamData: SetEnabled(true); break;
    default:
        if (Enables(msgID))
            SetEnabled(true);
        break;
    }
}

void UITeam_Button_SaveBase::SetEnabled(bool enabled)
{
    // Later changes to the flag go through here, so the flag and the `Disable` object cannot drift
    // apart.
    _enabled = enabled;
    if (auto* disable = Disable.Get())
        disable->SetActive(!enabled);
}

void UITeam_Button_SaveBase::OnClickImpl()
{
    // `Disable` is just an object being shown; this check is what stops the click.
    if (!_enabled)
        return;
    SendMessage(MessageID::Event_Team_Click_SaveButton);
    // Disabling at once, without waiting for the response, keeps a second click from posting the
    // same save again.
    SetEnabled(false);
}
