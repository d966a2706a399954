/*
 * Scrolls the player's team to each new phase's monsters, lets the camera follow, and later posts
 * the battle's result. A phase number starts a tween whose updates call Follow, which stores the
 * camera position that Update applies; its completion posts the encounter. Separately, wipe
 * messages only set the play state, and CheckResult turns that state into a delayed result when a
 * turn, team action or finish action ends. The stage type has to be known before the first phase
 * number, since it selects the kind of scroll.
 */
#include "battle/BattleStageDirectionController.h"

#include <cmath>

#include "records/Msg_BattleStageReady.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Stage.h"

using ID = MessageID;

void BattleStageDirectionController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    _movePos = {0.0f, 0.0f, 0.0f};
    // Serves twice: as the seconds the start text stays visible and as a factor in the length of
    // each scroll in OnPhaseNumber.
    _firstFxDuraiton = 1.8f;
    if (StartText)
        StartText->SetActive(false);
}

void BattleStageDirectionController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_Stage_Ready, ID::Event_Battle_StagePhaseNumber, ID::Event_Battle_EnterLastPhase,
                  ID::Event_Battle_AllMonsterDead, ID::Event_Battle_AllValkyrieDead, ID::Event_Battle_BeginTeamAction,
                  ID::Event_Battle_EndTeamAction, ID::Event_Battle_EndTurn, ID::Event_Battle_BeginFinishAction,
                  ID::Event_Battle_EndFinishAction, ID::Event_Battle_AllMonsterAearDirectionEnd,
                  ID::Event_Battle_GameResult_Success, ID::Event_Battle_GameResult_Failure})
        AddListener(id);
}

void BattleStageDirectionController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_Stage_Ready:
        if (const auto ready = data.As<Msg_BattleStageReady>(); ready && ready->StageData)
            StageType = ready->StageData->StageType;
        break;
    case ID::Event_Battle_StagePhaseNumber: OnPhaseNumber(data.ValueOr<int32_t>(0)); break;
    case ID::Event_Battle_EnterLastPhase: _lastPhase = true; break;
    case ID::Event_Battle_AllMonsterDead:
        // Only the Play state can change, so the first decision stands: if the heroines fall after
        // the last monsters, it is still a success. A wipe before the last phase decides nothing.
        if (_playState == PlayState::Play && _lastPhase)
            _playState = PlayState::Success;
        break;
    case ID::Event_Battle_AllValkyrieDead:
        if (_playState == PlayState::Play)
            _playState = PlayState::Failure;
        break;
    case ID::Event_Battle_BeginTeamAction: _move = false; break;
    case ID::Event_Battle_BeginFinishAction: _finishActionBegin = true; break;
    case ID::Event_Battle_EndFinishAction:
        _finishActionEnd = true;
        CheckResult();
        break;
    case ID::Event_Battle_EndTurn:
    case ID::Event_Battle_EndTeamAction: CheckResult(); break;
    case ID::Event_Battle_AllMonsterAearDirectionEnd: SendMessage(ID::Call_Battle_FirstCardIssue); break;
    case ID::Event_Battle_GameResult_Success:
    case ID::Event_Battle_GameResult_Failure:
        if (ValkyrieTeam)
            engine::tween::KillTarget(engine::tween::Target(ValkyrieTeam.Get()));
        break;
    default: break;
    }
}

// Computes the scroll's target and duration. The duration is the distance times
// ScrollSecondsPerUnit with linear easing, so the team moves at the same speed whatever the
// distance. Without a team object nothing scrolls and no encounter is posted.
void BattleStageDirectionController::OnPhaseNumber(int32_t phase)
{
    _move = true;
    if (!ValkyrieTeam)
        return;
    engine::Transform& team = ValkyrieTeam->Transform();
    const float x = team.LocalPosition().x;
    engine::Ref<BattleStageDirectionController> self(this);
    // Shared by both kinds of scroll. The Ref is tested because the tween can finish after this
    // controller is destroyed.
    const auto arrive = [self] {
        if (!self)
            return;
        self->SendMessage(ID::Event_Battle_Encounter);
        self->SendMessage(ID::Event_Battle_MonsterTeamAppearance);
    };
    // In the tower the monsters stand at the origin and the team walks to x = 0, from either side,
    // hence the absolute distance. The accumulated target in _movePos is not touched.
    if (StageType == Type_Stage::Tower)
    {
        if (MonsterTeam)
            MonsterTeam->Transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        _scroll = engine::tween::LocalMoveX(team, 0.0f, std::fabs(0.0f - x) * ScrollSecondsPerUnit)
                      .SetEase(engine::tween::Ease::Linear)
                      .OnUpdate([self] {
                          if (self)
                              self->Follow(false);
                      })
                      .OnComplete(arrive);
        return;
    }
    // Targets add up from phase to phase. Phase 1 gives a text position of 8 and a target of 1.8 *
    // 8 + 8 = 22.4; phase 2 gives 30.4 and 44.8. The text position must be taken before _movePos
    // moves on.
    _showFxPosX = _movePos.x + 8.0f;
    _movePos.x += _firstFxDuraiton * 8.0f + 8.0f;
    if (MonsterTeam)
        MonsterTeam->Transform().SetLocalPosition(_movePos);
    if (phase == 1)
        SendMessage(ID::Event_Battle_Start);
    _scroll = engine::tween::LocalMoveX(team, _movePos.x, (_movePos.x - x) * ScrollSecondsPerUnit)
                  .SetEase(engine::tween::Ease::Linear)
                  .OnUpdate([self] {
                      if (self)
                          self->Follow(true);
                  })
                  .OnComplete(arrive);
}

// Runs on each tween update. Below x = 0 it returns early and the camera position stays as it was;
// the first update from 0 up to the text position triggers the team's appearance. The two flags
// keep the appearance and the start text from repeating in later phases.
void BattleStageDirectionController::Follow(bool withBanner)
{
    if (!ValkyrieTeam)
        return;
    const engine::Vector3 local = ValkyrieTeam->Transform().LocalPosition();
    if (withBanner && local.x >= _showFxPosX)
    {
        if (!_startTextDirection && StartText)
        {
            ShowFor(*StartText, _firstFxDuraiton);
            _startTextDirection = true;
        }
    }
    else if (local.x < 0.0f)
    {
        return;
    }
    else if (!_startDirection)
    {
        TeamAppearance();
        _startDirection = true;
    }
    _cameraMovePos = local;
}

void BattleStageDirectionController::TeamAppearance()
{
    SendMessage(ID::Call_Battle_ActionReadyLeaderSkill);
    SendMessage(ID::Call_Battle_ActionLeaderSkill);
    SendMessage(ID::Call_Battle_RandomShowMegaphone);
    SendMessage(ID::Event_Battle_ValkyrieTeamAppearance);
}

void BattleStageDirectionController::Update()
{
    MessageListener::Update();
    // Following lasts from a phase number until the next team action begins; in between, the
    // stored x is applied each frame.
    if (_move && CameraTarget)
        FollowX(*CameraTarget, _cameraMovePos.x);
}

void BattleStageDirectionController::ShowFor(engine::GameObject& object, float seconds)
{
    object.SetActive(true);
    // Held as a Ref because the object may be destroyed before the delay is over.
    engine::Ref<engine::GameObject> shown(&object);
    engine::tween::DelayedCall(seconds, [shown] {
        if (shown)
            shown->SetActive(false);
    });
}

void BattleStageDirectionController::FollowX(engine::GameObject& cameraRoot, float x)
{
    engine::Transform& camera = cameraRoot.Transform();
    const engine::Vector3 at = camera.Position();
    if (x != at.x)
        camera.SetPosition({x, at.y, at.z});
}

// Posts the result once: moving to End first makes later calls do nothing. After a last-phase
// wipe, for example, Event_Battle_EndTeamAction posts the success and a following
// Event_Battle_EndTurn finds End. While a finish action runs the state is kept, and
// Event_Battle_EndFinishAction calls this again.
void BattleStageDirectionController::CheckResult()
{
    if (_finishActionBegin && !_finishActionEnd)
        return;
    if (_playState == PlayState::Success)
    {
        _playState = PlayState::End;
        SendMessageDelay(ID::Event_Battle_GameResult_Success, {}, ResultDelay);
    }
    else if (_playState == PlayState::Failure)
    {
        _playState = PlayState::End;
        SendMessageDelay(FailureResult, {}, ResultDelay);
    }
}
