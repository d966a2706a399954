/*
 * Maps battle messages onto calls of the shared team base, which holds all the state: units join,
 * home spots are stored, and the team runs, stands or is hidden.
 */
#include "battle/BattleCharacterTeam_Enemy.h"

namespace
{

using ID = MessageID;
using State = BattleCharacter::State;

} // namespace

void BattleCharacterTeam_Enemy::AddMessageListener()
{
    BattleCharacterTeam::AddMessageListener();
    for (ID id : {ID::Event_Battle_CreatedEnemy, ID::Event_PvPBattle_PhaseNumber, ID::Event_Battle_Start,
                  ID::Call_PvPBattle_FirstUIDirection, ID::Call_BattleDetail_Stat, ID::Call_BattleDetail_StatExit})
        AddListener(id);
}

void BattleCharacterTeam_Enemy::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    BattleCharacterTeam::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_CreatedEnemy: AddCharacter(BattleCharacter::FromPayload(data)); break;
    case ID::Event_Battle_Encounter:
    case ID::Call_PvPBattle_FirstUIDirection: StoreHomeSpots(); break;
    case ID::Event_PvPBattle_PhaseNumber: ChangeStateAll(State::Run); break;
    case ID::Event_Battle_EndTeamTurn:
        // The payload names the group whose turn ended, so a team with group 4 ignores a 2 and
        // leaves its units as they are. A payload that holds no int32_t is ignored too.
        if (const auto group = data.As<int32_t>(); group && *group == _groupID)
            StandLivingUnits();
        break;
    case ID::Call_BattleDetail_Stat: SetTeamRootActive(false); break;
    case ID::Call_BattleDetail_StatExit: SetTeamRootActive(true); break;
    default: break;
    }
}
