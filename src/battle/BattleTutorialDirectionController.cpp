/*
 * Stages the scripted battles through messages. The ready call or a phase number places the
 * monsters ahead and sets `_movePos`, the heroines walk to that point, and each step of the walk
 * records a position that Update makes the camera root follow while `_move` is set. The end of the
 * walk announces the encounter. Battle messages meanwhile settle `_playState`, which CheckResult
 * turns into a tutorial step or the final win when the current step's start key waits for it.
 * `_movePos` serves both placement and walk, so it has to be up to date before Walk is called.
 */
#include "battle/BattleTutorialDirectionController.h"

#include "battle/BattleStageDirectionController.h"
#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Tutorial.h"

using ID = MessageID;

namespace
{

const char* TrueFalse(bool value)
{
    return value ? "True" : "False";
}

// How far the first battle's monsters stand from the start, and how far each wave of the other
// battles stands beyond the last: the start effect's run at 8 units a second plus a gap.
constexpr float FirstBattleGap = 4.0f;
constexpr float WaveGap = 8.0f;
// Counted from the previous stop, which is 0 for the first wave: the text point is 8 there and
// 22.4 + 8 = 30.4 for the second wave of the later battles.
constexpr float StartTextOffset = 8.0f;
// Has to agree with WalkSecondsPerUnit, since 1 / 8 = 0.125. Distances are laid out with this
// value and the walk is timed with the other, so changing one alone moves the arrival away from
// the effect's duration.
constexpr float WalkSpeed = 8.0f;
// Where the heroines of the second and third battles enter from.
constexpr float WaveEntryX = -9.0f;

} // namespace

void BattleTutorialDirectionController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    _firstFxDuraiton = 1.8f;
    if (StartText)
        StartText->SetActive(false);
    _movePos = {0.0f, 0.0f, 0.0f};
    // Kept in world space because MoveCamera brings the root back here with a world-space move,
    // after the walks may have carried it elsewhere.
    if (CameraRoot)
        _cameraRootFirstPosX = CameraRoot->Transform().Position().x;
}

void BattleTutorialDirectionController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Tutorial_CurrentInfo, ID::Call_Battle_Tutorial_Ready,
                  ID::Call_Battle_Tutorial_EventMoveCamera, ID::Event_Battle_StagePhaseNumber,
                  ID::Event_Battle_BeginTurn, ID::Event_Battle_BeginTeamAction, ID::Event_Battle_EndTeamAction,
                  ID::Event_Battle_EndTurn, ID::Event_Battle_BeginFinishAction, ID::Event_Battle_EndFinishAction,
                  ID::Event_Battle_EnterLastPhase, ID::Event_Battle_AllMonsterDead, ID::Event_Battle_AllValkyrieDead,
                  ID::Event_Battle_AllMonsterAearDirectionEnd, ID::Event_Battle_BeginCardIssue})
        AddListener(id);
}

int32_t BattleTutorialDirectionController::TutorialID() const
{
    // The scene may be built after its step was announced: the running step stands in then.
    const auto& row = _currentTutorial ? _currentTutorial : TutorialDataManager::Instance().CurrentTutorial;
    return row ? row->tutorial_id : 0;
}

// Null means that no step is running. The pointer refers into the step's row, so read it at once
// and do not keep it across a change of step.
const std::string* BattleTutorialDirectionController::StartKey() const
{
    const auto& row = _currentTutorial ? _currentTutorial : TutorialDataManager::Instance().CurrentTutorial;
    return row ? &row->start_event_key : nullptr;
}

void BattleTutorialDirectionController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Tutorial_CurrentInfo:
        // A payload that yields no row leaves the last known step in place.
        if (auto row = data.As<const Table_Tutorial>())
            _currentTutorial = std::move(row);
        break;
    case ID::Call_Battle_Tutorial_Ready: OnReady(); break;
    case ID::Call_Battle_Tutorial_EventMoveCamera: MoveCamera(); break;
    case ID::Event_Battle_StagePhaseNumber: OnPhaseNumber(data.ValueOr<int32_t>(0)); break;
    case ID::Event_Battle_BeginTurn:
    // Ends the camera's follow only; the walk tween is not touched here.
    case ID::Event_Battle_BeginTeamAction: _move = false; break;
    case ID::Event_Battle_EndTeamAction:
    case ID::Event_Battle_EndTurn: CheckResult(); break;
    case ID::Event_Battle_BeginFinishAction: _finishActionBegin = true; break;
    case ID::Event_Battle_EndFinishAction:
        // Set before the check, which would otherwise still see an unfinished blow and return.
        _finishActionEnd = true;
        CheckResult();
        break;
    case ID::Event_Battle_EnterLastPhase: _lastPhase = true; break;
    case ID::Event_Battle_AllMonsterDead:
        // Clearing an earlier wave does not decide the battle, so the last phase has to be
        // announced before its monsters fall. Both outcomes require Play, so the first one stands.
        if (_playState == PlayState::Play && _lastPhase)
            _playState = PlayState::Success;
        break;
    case ID::Event_Battle_AllValkyrieDead:
        if (_playState == PlayState::Play)
            _playState = PlayState::Failure;
        break;
    case ID::Event_Battle_AllMonsterAearDirectionEnd: SendMessage(ID::Call_Battle_FirstCardIssue); break;
    default: break;
    }
}

void BattleTutorialDirectionController::OnReady()
{
    if (TutorialID() != 1)
        return;
    _showFxPosX = _movePos.x + StartTextOffset;
    // The text point is taken from the old position first, then the stop moves on: 0 + 1.8 * 8 + 4
    // = 18.4. WalkFirstBattle walks to this value without computing it, so the ready call has to
    // come before phase 1. The distance is added, so a repeated call would push the stop further
    // out.
    _movePos.x += _firstFxDuraiton * WalkSpeed + FirstBattleGap;
    if (MonsterTeam)
        MonsterTeam->Transform().SetLocalPosition(_movePos);
}

void BattleTutorialDirectionController::OnPhaseNumber(int32_t phase)
{
    switch (TutorialID())
    {
    case 1:
        if (phase == 1)
            WalkFirstBattle();
        else
            _move = false;
        break;
    case 2:
    case 5: WalkWave(phase); break;
    default: break;
    }
}

void BattleTutorialDirectionController::WalkFirstBattle()
{
    _move = true;
    SendMessage(ID::Event_Battle_Start);
    Walk(&BattleTutorialDirectionController::FollowFirstBattle);
}

void BattleTutorialDirectionController::WalkWave(int32_t phase)
{
    _move = true;
    if (phase == 1)
    {
        // Positions add up from wave to wave, so the first wave starts the count again at the
        // origin.
        _movePos = {0.0f, 0.0f, 0.0f};
        if (ValkyrieTeam)
            ValkyrieTeam->Transform().SetLocalPosition({WaveEntryX, 0.0f, 0.0f});
    }
    _showFxPosX = _movePos.x + StartTextOffset;
    // Phase 1 gives a text point of 8 and a stop at 22.4; phase 2 gives 30.4 and 44.8. The text
    // point has to be computed before this line moves the stop.
    _movePos.x += _firstFxDuraiton * WalkSpeed + WaveGap;
    if (MonsterTeam)
        MonsterTeam->Transform().SetLocalPosition(_movePos);
    // Sent once per battle, after both teams are in place and before the walk begins.
    if (phase == 1)
        SendMessage(ID::Event_Battle_Start);
    Walk(&BattleTutorialDirectionController::FollowWave);
}

void BattleTutorialDirectionController::Walk(void (BattleTutorialDirectionController::*step)())
{
    // Without the team there is no walk, and so no encounter is announced either.
    if (!ValkyrieTeam)
        return;
    engine::Transform& team = ValkyrieTeam->Transform();
    const float x = team.LocalPosition().x;
    engine::Ref<BattleTutorialDirectionController> self(this);
    // The duration follows from the distance left, which keeps the speed constant: from -9 to 22.4
    // is 31.4 units or 3.925 seconds, and a later wave's 22.4 units take 2.8. The callbacks test
    // `self` because the tween may outlast this object.
    _walk = engine::tween::LocalMoveX(team, _movePos.x, (_movePos.x - x) * WalkSecondsPerUnit)
                .SetEase(engine::tween::Ease::Linear)
                .OnUpdate([self, step] {
                    if (self)
                        (self.Get()->*step)();
                })
                .OnComplete([self] {
                    if (!self)
                        return;
                    self->SendMessage(ID::Event_Battle_Encounter);
                    self->SendMessage(ID::Event_Battle_MonsterTeamAppearance);
                });
}

void BattleTutorialDirectionController::FollowFirstBattle()
{
    if (!ValkyrieTeam)
        return;
    const engine::Vector3 local = ValkyrieTeam->Transform().LocalPosition();
    _cameraMovePos = local;
    if (!_startDirection && local.x >= 0.0f && local.x < _showFxPosX)
        _startDirection = true;
}

// Runs on every step of the walk, so the two flags keep the displays from repeating. They are not
// cleared between waves: once shown in the first wave, neither display returns in later ones.
void BattleTutorialDirectionController::FollowWave()
{
    if (!ValkyrieTeam)
        return;
    const engine::Vector3 local = ValkyrieTeam->Transform().LocalPosition();
    if (local.x >= _showFxPosX)
    {
        if (!_startTextDirection && StartText)
            BattleStageDirectionController::ShowFor(*StartText, _firstFxDuraiton);
        _startTextDirection = true;
    }
    else if (local.x >= 0.0f && !_startDirection)
    {
        _startDirection = true;
        SendMessage(ID::Call_Battle_ActionReadyLeaderSkill);
        SendMessage(ID::Call_Battle_ActionLeaderSkill);
        SendMessage(ID::Call_Battle_RandomShowMegaphone);
        SendMessage(ID::Event_Battle_ValkyrieTeamAppearance);
    }
    _cameraMovePos = local;
}

void BattleTutorialDirectionController::Update()
{
    MessageListener::Update();
    // Following goes on after the walk has ended, toward the last recorded position, until `_move`
    // is cleared.
    if (_move && CameraRoot)
        BattleStageDirectionController::FollowX(*CameraRoot, _cameraMovePos.x);
}

// Two chained moves: one second to the monsters, a second's wait, one second back to the root's
// position at awake. The tutorial advances only after the return, about three seconds in all.
void BattleTutorialDirectionController::MoveCamera()
{
    if (!CameraRoot)
        return;
    const float target = MonsterTeam ? MonsterTeam->Transform().Position().x : 0.0f;
    engine::Ref<BattleTutorialDirectionController> self(this);
    _pan = engine::tween::MoveX(CameraRoot->Transform(), target, EventCameraMoveDuration)
               .SetEase(engine::tween::Ease::OutQuad)
               .OnComplete([self] {
                   if (!self || !self->CameraRoot)
                       return;
                   self->_pan = engine::tween::MoveX(self->CameraRoot->Transform(), self->_cameraRootFirstPosX,
                                                     EventCameraMoveDuration)
                                    .SetEase(engine::tween::Ease::OutQuad)
                                    .SetDelay(EventCameraMoveEndDelay)
                                    .OnComplete([self] {
                                        if (self)
                                            self->SendMessage(ID::Call_Tutorial_Next);
                                    });
               });
}

void BattleTutorialDirectionController::CheckResult()
{
    LogManager::Instance().GameLog(LogManager::Tag::INFO,
                                   std::string("CheckResult:") + std::string(EnumToString(_playState)) + "/" +
                                       TrueFalse(_finishActionBegin) + "/" + TrueFalse(_finishActionEnd));
    // A battle decided during the finishing blow waits here; the message that ends the blow runs
    // the check again, so the result is not lost.
    if (_finishActionBegin && !_finishActionEnd)
        return;
    if (_playState != PlayState::Success && _playState != PlayState::Failure)
        return;
    const std::string* key = StartKey();
    if (key == nullptr)
        return;
    if (*key == "stage2_attack2")
    {
        // The state stays decided under this step, so further checks reach this line; `_advance`
        // stops them from skipping steps.
        if (_advance.First(_currentTutorial ? _currentTutorial : TutorialDataManager::Instance().CurrentTutorial))
            SendMessage(ID::Call_Tutorial_Next);
    }
    else if (*key == "stage3_attack2")
    {
        // Leaving the decided states makes later checks return above, so the delayed win is sent
        // only once.
        _playState = PlayState::End;
        SendMessageDelay(ID::Event_Battle_GameResult_Success, {}, EndDirectionDuration);
    }
}
