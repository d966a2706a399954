/*
 * Feeds created monsters into the shared team base, resets its turn state when a stage phase ends
 * and hides the team between the two detail messages.
 */
#include "battle/BattleCharacterTeam_Monster.h"

namespace
{

using ID = MessageID;

} // namespace

void BattleCharacterTeam_Monster::AddMessageListener()
{
    BattleCharacterTeam::AddMessageListener();
    for (ID id : {ID::Event_Battle_CreatedMonster, ID::Call_BattleDetail_Stat, ID::Call_BattleDetail_StatExit})
        AddListener(id);
}

void BattleCharacterTeam_Monster::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    BattleCharacterTeam::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_CreatedMonster: AddCharacter(BattleCharacter::FromPayload(data)); break;
    case ID::Event_Battle_StagePhaseEnd:
        // Home spots are keyed by slot, so without this a later monster could be given the spot of
        // the finished phase's unit.
        _characterPosList.clear();
        _gamePlay = true;
        _turn = false;
        break;
    case ID::Call_BattleDetail_Stat: SetTeamRootActive(false); break;
    case ID::Call_BattleDetail_StatExit: SetTeamRootActive(true); break;
    default: break;
    }
}
