/*
 * Plays the PvP opponent's hand from bus messages, after the base class has handled each one. The
 * ready message stores the name of the attack graph, a joining unit binds it, and a turn of the
 * hand's own group enables the cards and starts the selection. The end of a team turn, whichever
 * side's, deactivates the graph again.
 */
#include "battle/cards/UIBattleCardController_Enemy.h"

#include "battle/BattleCharacter.h"
#include "game/GameDefine.h"

void UIBattleCardController_Enemy::AwakeImpl()
{
    UIBattleCardController::AwakeImpl();
    _onlyCardBack = false;
    SetRowPositions(315.0f, -CardSpace, CardSpace);
    // Never played by hand: automatic from the start, choosing from the first team turn on.
    SetEnableAutoPlay(true);
}

void UIBattleCardController_Enemy::AddMessageListener()
{
    UIBattleCardController::AddMessageListener();
    AddListener(MessageID::Event_Battle_CreatedEnemy);
    AddListener(MessageID::Event_Battle_EndTeamTurn);
}

void UIBattleCardController_Enemy::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBattleCardController::OnMessage(msgID, sender, data);
    // Payloads without an int32_t, such as a unit, give -1, which matches no side.
    const int32_t group = data.ValueOr<int32_t>(-1);
    switch (msgID)
    {
    case MessageID::Call_PvPBattle_Ready:
        _aiFileName = std::string(GameDefine::InGame_AutoPlay_MacroFileName_Attack);
        break;
    case MessageID::Event_Battle_CreatedEnemy:
        AddCharacter(BattleCharacter::FromPayload(data));
        // The name must be stored before a unit joins. While no graph is bound, each further unit
        // tries again.
        if (!_aiMacro)
            SetAIMacro(_aiFileName);
        break;
    case MessageID::Event_Battle_BeginTeamTurn:
        if (group == _groupID)
        {
            SetEnableCardList(true);
            _autoPlaying = true;
            StartAutoSelect();
        }
        else
        {
            SetEnableCardList(false);
        }
        break;
    case MessageID::Event_Battle_EndTeamTurn:
        DeactivateAIMacro();
        break;
    case MessageID::Event_Battle_EndedCardIssue:
        AskNextTurnAfterDeal(group);
        break;
    default:
        break;
    }
}

void UIBattleCardController_Enemy::SetEnableAutoPlayImpl(bool enable)
{
    if (enable && !_autoPlaying && !_turnAction)
        StartAutoSelect();
}
