/*
 * Keeps a changed mark for the edited team and lets a save request through only while it is set.
 * Edits set the mark; sending a save or receiving a team reply clears it.
 */
#include "team/UITeamSaveContorller.h"

#include "net/Packet_Base.h"

void UITeamSaveContorller::AddMessageListener()
{
    for (MessageID id : {MessageID::Event_Team_SelectionFormation, MessageID::Event_Team_SelectionAI,
                         MessageID::Event_Team_SelectionPlaceCharacter, MessageID::Event_Team_SelectedLeader,
                         MessageID::Event_TeamList_SelectedTeamData, MessageID::Call_Team_ReleaseFormTeam,
                         MessageID::Event_Team_Click_CharacterAutoSelection, MessageID::Request_Team_Save,
                         MessageID::Response_Net_Packet})
        AddListener(id);
}

void UITeamSaveContorller::OnMessage(MessageID msgID, MessageListener* /*sender*/,
                                     const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Request_Team_Save:
        CallSave();
        break;
    case MessageID::Response_Net_Packet:
        if (auto packet = data.As<Network::Packet_Base>();
            packet && (packet->PacketID == Network::PacketID::Team ||
                       packet->PacketID == Network::PacketID::ArenaTeams))
            _enableSave = false;
        break;
    // Any id registered above without its own case counts as an edit, so a newly added one sets
    // the mark too.
    default:
        _enableSave = true;
        break;
    }
}

void UITeamSaveContorller::CallSave()
{
    if (!_enableSave)
        return;
    // Cleared before the immediate send, so an edit message raised while the save is handled sets
    // the mark again and is not lost.
    _enableSave = false;
    SendMessageImmediate(MessageID::Call_Team_Save);
}
