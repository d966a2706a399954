/*
 * Slides both teams to x 0 when an arena battle is ready, and later announces its result. The
 * messages that a side is dead only record the outcome in the play state. The result goes out at
 * the next end of a turn, team action or finish action, and a finish action under way holds it
 * back until it ends.
 */
#include "battle/BattlePvPDirectionController.h"

#include <cmath>
#include <string>

#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"

using ID = MessageID;

namespace
{

const char* BoolName(bool value)
{
    return value ? "True" : "False";
}

engine::tween::Tween MoveToZero(engine::Transform& team)
{
    // The time grows with the distance, so teams that start at different offsets move at the same
    // speed. The offset can be negative, hence the absolute value.
    const float x = team.LocalPosition().x;
    return engine::tween::LocalMoveX(team, 0.0f, std::fabs(x) * BattlePvPDirectionController::MoveSecondsPerUnit)
        .SetEase(engine::tween::Ease::Linear)
        .SetDelay(BattlePvPDirectionController::MoveDelay);
}

} // namespace

void BattlePvPDirectionController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_PvPBattle_Ready, ID::Event_Battle_AllValkyrieDead, ID::Event_Battle_AllEnemyDead,
                  ID::Event_Battle_BeginFinishAction, ID::Event_Battle_EndFinishAction, ID::Event_Battle_EndTurn,
                  ID::Event_Battle_EndTeamAction})
        AddListener(id);
}

void BattlePvPDirectionController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_PvPBattle_Ready: OpeningMove(); break;
    case ID::Event_Battle_AllValkyrieDead:
        // The first side to fall decides the battle; once the state has left Play, the other
        // side's fall changes nothing.
        if (_playState == PlayState::Play)
            _playState = PlayState::Failure;
        break;
    case ID::Event_Battle_AllEnemyDead:
        if (_playState == PlayState::Play)
            _playState = PlayState::Success;
        break;
    case ID::Event_Battle_BeginFinishAction: _finishActionBegin = true; break;
    case ID::Event_Battle_EndFinishAction:
        _finishActionEnd = true;
        CheckResult();
        break;
    case ID::Event_Battle_EndTurn:
    case ID::Event_Battle_EndTeamAction: CheckResult(); break;
    default: break;
    }
}

void BattlePvPDirectionController::OpeningMove()
{
    engine::Ref<BattlePvPDirectionController> self(this);
    // Only the ally move reports its end, so the first UI direction is asked for once rather than
    // per team. The callback holds a Ref because the tween may finish after this object is gone.
    if (AllyTeam)
        _allyMove = MoveToZero(AllyTeam->Transform()).OnComplete([self] {
            if (self)
                self->SendMessage(ID::Call_PvPBattle_FirstUIDirection);
        });
    if (EnemyTeam)
        _enemyMove = MoveToZero(EnemyTeam->Transform());
}

void BattlePvPDirectionController::CheckResult()
{
    LogManager::Log("CheckResult:" + std::string(EnumToString(_playState)) + "/" + BoolName(_finishActionBegin) + "/" +
                    BoolName(_finishActionEnd));
    // A battle without a finish action has both flags false and passes straight through.
    if (_finishActionBegin && !_finishActionEnd)
        return;
    if (_playState == PlayState::Failure)
    {
        LogManager::Log("PvP:Event_Battle_GameResult_Failure");
        // Set before the delayed send, so that further checks during the delay do not announce the
        // result again.
        _playState = PlayState::End;
        SendMessageDelay(ID::Event_Battle_GameResult_Failure, {}, ResultDelay);
    }
    else if (_playState == PlayState::Success)
    {
        LogManager::Log("PvP:Event_Battle_GameResult_Success");
        _playState = PlayState::End;
        SendMessageDelay(ID::Event_Battle_GameResult_Success, {}, ResultDelay);
    }
}
